/*
 * Keeps a combo box's items in a vector together with the current index and the edit text, and
 * calls Changed after each mutation that alters state. Selecting an item copies its caption into
 * the edit text, while clearing the selection leaves the text as it is. ChooseItem and CommitText
 * are the editor's paths in: each sets the state and then calls OnExecute.
 */
#include "platform/toolkit/RibbonComboBoxControl.h"

#include <algorithm>

RibbonComboBoxControl::RibbonComboBoxControl(std::uint32_t id)
    : RibbonControl(RibbonControlComboBox, id)
{
}

int RibbonComboBoxControl::AddItem(const QString& caption, std::intptr_t data)
{
    m_items.push_back({caption, data});
    Changed();
    // Duplicates are kept; with two items already, this returns 2.
    return GetCount() - 1;
}

void RibbonComboBoxControl::ResetContent()
{
    m_items.clear();
    // The edit text stays as it was.
    m_current = -1;
    Changed();
}

void RibbonComboBoxControl::SetCurSel(int index)
{
    // The caption is copied even when the index is unchanged, so reselecting the current item
    // restores text typed over it, without calling Changed.
    const int current = index >= 0 && index < GetCount() ? index : -1;
    if (current >= 0)
        m_editText = m_items[static_cast<std::size_t>(current)].caption;
    if (m_current == current)
        return;
    m_current = current;
    Changed();
}

int RibbonComboBoxControl::FindItemData(std::intptr_t data) const
{
    // Returns the first match.
    for (int index = 0; index < GetCount(); ++index)
    {
        if (m_items[static_cast<std::size_t>(index)].data == data)
            return index;
    }
    return -1;
}

void RibbonComboBoxControl::SetDropDownList(bool dropDownList)
{
    m_dropDownList = dropDownList;
    Changed();
}

void RibbonComboBoxControl::SetEditText(const QString& text)
{
    if (m_editText == text)
        return;
    m_editText = text;
    Changed();
}

void RibbonComboBoxControl::ChooseItem(int index)
{
    SetCurSel(index);
    OnExecute();
}

void RibbonComboBoxControl::CommitText(const QString& text)
{
    // A typed text that names an item chooses that item, as picking it from the list does.
    const auto named =
        std::find_if(m_items.begin(), m_items.end(), [&text](const Item& item) { return item.caption == text; });
    // With duplicate captions the first match wins; m_current is set directly, so only a changed
    // text calls Changed.
    m_current = named == m_items.end() ? -1 : static_cast<int>(named - m_items.begin());
    SetEditText(text);
    OnExecute();
}
