/*
 * Implements the program's ribbon bar over RibbonBarBase with its own tab control, so every tab
 * item it adds goes through QuorvantaRibbonControlTab. AddTab reads a tab's texts from the string
 * table and splits them with SplitTabText. The mouse handlers pass through TakesClickAt while the
 * bar is locked, and a left click records the clicked tab's level.
 */
#include "ribbon/QuorvantaRibbonBar.h"

#include "platform/toolkit/IRibbonBarSite.h"
#include "platform/ui/StringTable.h"
#include "ribbon/QuorvantaRibbonControlTab.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonLog.h"

QuorvantaRibbonBar::QuorvantaRibbonBar()
{
    // Must happen before any tab is added, since TabControl casts the tab control to this type.
    ReplaceTabControl(std::make_unique<QuorvantaRibbonControlTab>(*this));
}

QuorvantaRibbonBar::TabTexts QuorvantaRibbonBar::SplitTabText(const QString& text)
{
    if (!text.contains(QLatin1Char('\n')))
        return {QString(), text, QString()};
    // Part 0 is skipped, and QStringList::value gives an empty string for a missing index. For
    // example, "x\nTip\n\nK" gives the tooltip "Tip", the caption "Tip" (its own part is empty)
    // and the key tip "K".
    const QStringList parts = text.split(QLatin1Char('\n'));
    const QString tooltip = parts.value(1);
    const QString caption = parts.value(2);
    return {tooltip, caption.isEmpty() ? tooltip : caption, parts.value(3)};
}

QuorvantaTab* QuorvantaRibbonBar::AddTab(std::uint32_t stringId, std::unique_ptr<QuorvantaTab> tab)
{
    const QString text = StringTable::Instance().Get(stringId);
    // A missing text is only logged; the tab is still added, with an empty caption.
    if (text.isEmpty())
        qCWarning(lcRibbon) << "QuorvantaRibbonBar: no text for tab" << stringId;
    QuorvantaTab* added = AddTabItem(GetTabCount(), text, stringId, std::move(tab));
    // Without a line break, the whole text is already the caption; otherwise the full entry is
    // replaced by its parts.
    if (added == nullptr || !text.contains(QLatin1Char('\n')))
        return added;
    const TabTexts texts = SplitTabText(text);
    added->SetTooltip(texts.tooltip);
    added->SetCaption(texts.caption);
    added->SetKeyboardTip(texts.keyboardTip);
    return added;
}

QuorvantaTab* QuorvantaRibbonBar::AddTabItem(int index, const QString& caption, std::uint32_t id,
                                             std::unique_ptr<QuorvantaTab> tab)
{
    return TabControl().AddQuorvantaTabItem(index, caption, id, std::move(tab));
}

QuorvantaTab* QuorvantaRibbonBar::GetSelectedQuorvantaTab() const
{
    // Null when no tab is selected or the selected tab is not a QuorvantaTab.
    return dynamic_cast<QuorvantaTab*>(GetSelectedTab());
}

void QuorvantaRibbonBar::RememberTabLevel(ERibbonTabLevel level)
{
    m_rememberedLevel = level;
    QuorvantaTab* selected = GetSelectedQuorvantaTab();
    // A selected tab of another level clears the remembered tab, so the remembered tab is never of
    // a different level than the remembered level.
    m_rememberedTab = selected && selected->GetLevel() == level ? selected : nullptr;
}

void QuorvantaRibbonBar::OnLButtonDown(const QPoint& point)
{
    if (!TakesClickAt(point))
        return;
    // The base handler runs first, so RememberTabLevel reads the selection as it stands after the
    // click.
    RibbonBarBase::OnLButtonDown(point);
    if (GetSite() == nullptr)
        return;
    const RibbonHit hit = GetSite()->HitTest(point);
    // A hit without a tab falls back to the first tab of the hit header.
    RibbonTabBase* clicked = hit.tab ? hit.tab : hit.headerFirstTab;
    if (auto* tab = dynamic_cast<QuorvantaTab*>(clicked))
        RememberTabLevel(tab->GetLevel());
}

void QuorvantaRibbonBar::OnLButtonDblClk(const QPoint& point)
{
    if (TakesClickAt(point))
        RibbonBarBase::OnLButtonDblClk(point);
}

void QuorvantaRibbonBar::SetLocked(bool locked)
{
    // Setting the same state again sends no notification.
    if (m_locked == locked)
        return;
    m_locked = locked;
    // The view disables or enables its edits and combo boxes.
    NotifyChanged();
}

void QuorvantaRibbonBar::OnMouseMove(const QPoint& point)
{
    // While locked, mouse moves are dropped everywhere, even over the caption.
    if (!m_locked)
        RibbonBarBase::OnMouseMove(point);
}

void QuorvantaRibbonBar::OnRButtonUp(const QPoint& point)
{
    // The context menu runs commands too.
    if (TakesClickAt(point))
        RibbonBarBase::OnRButtonUp(point);
}

QuorvantaRibbonControlTab& QuorvantaRibbonBar::TabControl() const
{
    return static_cast<QuorvantaRibbonControlTab&>(GetTabControl());
}

bool QuorvantaRibbonBar::TakesClickAt(const QPoint& point) const
{
    if (!m_locked)
        return true;
    // With no site nothing can be hit, so a locked bar then takes no click.
    const int code = GetSite() ? GetSite()->HitTest(point).code : RibbonHitNowhere;
    return code == RibbonHitCaption || code == RibbonHitSystemMenu;
}
