#pragma once
// A tab bar whose captions never show a bare part of themselves: a caption that does not fit its
// tab ends in "…", and a tab cut by the bar's edge or hidden in part under the scroll buttons
// of a narrow bar is drawn in the part on view, its caption fitted to that part. Horizontal
// tabs only. Main thread only.

#include <QTabBar>

class FittedTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit FittedTabBar(QWidget* parent = nullptr);

protected:
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override;

private:
    // The bar's part left of its scroll buttons, or the whole bar when they do not show.
    QRect ViewRect() const;
};
