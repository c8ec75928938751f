/*
 * Keeps an item's value text, its edit path, its read-only and mask flags, and its tree of
 * children. Changes that alter what is shown call NotifyChanged, which reaches the grid's
 * OnItemChanged. A user's edit also calls NotifyValueChanged, which reaches OnItemValueChanged.
 * Both do nothing while no grid is attached, and AttachGrid passes the grid down through every
 * child.
 */
#include "platform/toolkit/PropertyGridItem.h"

#include "platform/toolkit/PropertyGrid.h"
#include "platform/toolkit/PropertyGridStrings.h"
#include "platform/ui/StringTable.h"

#include <utility>

PropertyGridItem::PropertyGridItem(QString caption, QString value)
    : m_caption(std::move(caption)), m_value(std::move(value))
{
}

PropertyGridItem::~PropertyGridItem() = default;

QString PropertyGridItem::GetViewValue() const
{
    // The mask keeps the value's length visible. A unit is added only to a non-empty value: "5"
    // with unit "s" shows "5 s", and an empty value stays empty.
    if (IsPassword())
        return QString(m_value.size(), m_passwordMask);
    if (m_unit.isEmpty() || m_value.isEmpty())
        return m_value;
    return m_value + QLatin1Char(' ') + m_unit;
}

void PropertyGridItem::SetValue(const QString& value)
{
    SetValueText(value);
}

// A refused edit leaves the value alone. An edit equal to the current value succeeds without
// telling the grid, so only real changes reach OnItemValueChanged.
bool PropertyGridItem::EditValue(const QString& text, QString* errorText)
{
    if (!CheckEditable(errorText))
        return false;
    if (text == m_value)
        return true;
    SetValueText(text);
    NotifyValueChanged();
    return true;
}

void PropertyGridItem::SetReadOnly(bool readOnly)
{
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    NotifyChanged();
}

void PropertyGridItem::SetPasswordMask(QChar mask)
{
    m_passwordMask = mask;
    NotifyChanged();
}

// A null child is refused with null. The child takes this item as parent and this item's grid,
// down through its own children. The grid is told the content changed only when one is attached.
PropertyGridItem* PropertyGridItem::AddChildItem(std::unique_ptr<PropertyGridItem> child)
{
    if (!child)
        return nullptr;
    child->m_parent = this;
    child->AttachGrid(m_grid);
    m_children.push_back(std::move(child));
    if (m_grid)
        m_grid->OnContentChanged();
    return m_children.back().get();
}

PropertyGridItem* PropertyGridItem::GetChild(int index) const
{
    if (index < 0 || index >= GetChildCount())
        return nullptr;
    return m_children[static_cast<std::size_t>(index)].get();
}

bool PropertyGridItem::CheckEditable(QString* errorText) const
{
    if (!IsReadOnly())
        return true;
    if (errorText)
        *errorText = StringTable::Instance().Get(PropertyGridStrings::kReadOnly);
    return false;
}

void PropertyGridItem::SetValueText(const QString& text)
{
    if (text == m_value)
        return;
    m_value = text;
    NotifyChanged();
}

void PropertyGridItem::NotifyValueChanged()
{
    if (m_grid)
        m_grid->OnItemValueChanged(this);
}

void PropertyGridItem::SetExpanded(bool expanded)
{
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    NotifyChanged();
}

void PropertyGridItem::AttachGrid(PropertyGrid* grid)
{
    m_grid = grid;
    for (const auto& child : m_children)
        child->AttachGrid(grid);
}

void PropertyGridItem::NotifyChanged()
{
    if (m_grid)
        m_grid->OnItemChanged(this);
}
