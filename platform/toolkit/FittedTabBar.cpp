/*
 * Narrows the drawn rectangle and caption of a horizontal tab that sticks out of the bar's visible
 * part, leaving the rest of tab painting to QTabBar.
 */
#include "platform/toolkit/FittedTabBar.h"

#include "platform/base/FittedText.h"

#include <QStyleOptionTab>
#include <QToolButton>

#include <algorithm>

FittedTabBar::FittedTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setElideMode(Qt::ElideRight);
}

QRect FittedTabBar::ViewRect() const
{
    QRect view = rect();
    // Only visible direct QToolButton children count; the view ends one pixel left of the leftmost
    // one.
    for (const QToolButton* button : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
    {
        if (button->isVisible())
            view.setRight(std::min(view.right(), button->x() - 1));
    }
    return view;
}

void FittedTabBar::initStyleOption(QStyleOptionTab* option, int tabIndex) const
{
    QTabBar::initStyleOption(option, tabIndex);
    const bool horizontal = shape() == RoundedNorth || shape() == RoundedSouth || shape() == TriangularNorth ||
                            shape() == TriangularSouth;
    const QRect view = ViewRect();
    // A vertical bar, or a tab wholly inside the view, keeps the option Qt filled in.
    if (!horizontal || (option->rect.left() >= view.left() && option->rect.right() <= view.right()))
        return;
    const QRect shown = FittedText::OnView(option->rect, view);
    // Wholly under the buttons: they cover it.
    if (shown.isEmpty())
        return;
    option->rect = shown;
    // The text rect is taken after the tab rect is narrowed, so the caption is fitted to the shown
    // part.
    const QRect text = style()->subElementRect(QStyle::SE_TabBarTabText, option, this);
    option->text = FittedText::Fit(fontMetrics(), tabText(tabIndex), text.width());
}
