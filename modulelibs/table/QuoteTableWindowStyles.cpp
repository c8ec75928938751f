// The table's display styles: the one it shows, a gallery's preview, the edit mode's and the
// theme's.

#include "modulelibs/table/QuoteTableWindow.h"

#include "styles/engine/StyleTable.h"
#include "styles/engine/StylesContainer.h"

void QuoteTableWindow::ShowEditedStyle(const std::shared_ptr<StyleBase>& style)
{
    if (!style || !style->IsKindOf(StyleTable::Type))
        return;
    m_style = style;
    m_model.SetStyle(style);
    update();
}

void QuoteTableWindow::EnterEditStyleMode()
{
    // A gallery preview still running is not the table's style.
    m_styleBeforeEdit = m_styleBeforePreview ? m_styleBeforePreview : m_style;
}

void QuoteTableWindow::DiscardEditedStyle()
{
    if (!m_styleBeforeEdit)
        return;
    m_styleBeforePreview.reset();
    m_style = std::move(m_styleBeforeEdit);
    m_model.SetStyle(m_style);
    InvalidateHeights();
}

void QuoteTableWindow::LeaveEditStyleMode()
{
    m_styleBeforeEdit.reset();
}

void QuoteTableWindow::PreviewStyle(const std::shared_ptr<StyleBase>& style)
{
    if (!m_styleBeforePreview)
        m_styleBeforePreview = m_style;
    const std::shared_ptr<StyleBase> shown = style && style->IsKindOf(StyleTable::Type) ? style : m_styleBeforePreview;
    m_style = shown;
    m_model.SetStyle(shown);
    InvalidateHeights();
}

void QuoteTableWindow::CancelStylePreview()
{
    if (!m_styleBeforePreview)
        return;
    m_style = std::move(m_styleBeforePreview);
    m_styleBeforePreview.reset();
    m_model.SetStyle(m_style);
    InvalidateHeights();
}

void QuoteTableWindow::ApplyStylePreview()
{
    // A stored style picked in the gallery is the user's choice, also the one the theme shows.
    const bool stored = m_style && StylesContainer::Instance().FindStyle(m_style->GetId(), StyleTable::Type) == m_style;
    if (m_styleBeforePreview && (m_styleBeforePreview != m_style || stored))
        m_followsTheme = false;
    m_styleBeforePreview.reset();
}

void QuoteTableWindow::FollowTheme(const std::shared_ptr<StyleBase>& style)
{
    if (!m_followsTheme || !style || !style->IsKindOf(StyleTable::Type))
        return;
    // A gallery preview in progress ends on the theme's style instead of the one it started from.
    if (m_styleBeforePreview)
    {
        m_styleBeforePreview = style;
        return;
    }
    m_style = style;
    m_model.SetStyle(style);
    InvalidateHeights();
}
