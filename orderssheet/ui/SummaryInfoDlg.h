#pragma once
// One side's summary in an orders-sheet window: two groups, each a caption, a heading and three
// labelled numbers (count, value, average value per order): the side's totals and the figures of its
// price level. Side 0 is the supply ("Podaż", price level in group A), side 1 the demand
// ("Popyt", price level in group B). Colours come from the sheet's style. Main thread only.

#include <QColor>
#include <QFont>
#include <QWidget>

#include <array>

class OrdersSheetSettings;
class QLabel;
class TransparentGroupBoxCtrl;

class SummaryInfoDlg : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kGroupA = 0;
    static constexpr int kGroupB = 1;
    static constexpr int kPriceLevelGroupKind = 1;
    static constexpr int kTotalsGroupKind = 2;

    SummaryInfoDlg(int side, QWidget* owner, const OrdersSheetSettings* settings, QWidget* parent = nullptr);

    // The group a kind of figures goes to on this side.
    static int GroupForKind(int side, int groupKind);
    void SetGroupTexts(int groupKind, const QString& heading, const QString& count, const QString& value,
                       const QString& average);
    void ShowGroup(int group, bool show);
    void UpdateVisibility();
    // Gives the texts the style's colours where they show others: the style can change under the
    // window (a theme loads, a style is edited), and the window paints from it.
    void ApplyStyle();
    void SetShowPriceLevel(bool show) { m_showPriceLevel = show; }
    // Which groups the pane shows whole: a group it would cut stays hidden, its place kept.
    void SetGroupsInView(bool groupA, bool groupB);
    // The group's place in the summary, shown or not.
    QRect GroupRect(int group) const;

    QString GroupCaption(int group) const;
    // The heading (0) and the three numbers (1..3) of a group.
    QString GroupText(int group, int line) const;
    // The label beside number 1..3 of a group.
    QString NumberLabel(int group, int line) const;
    // The height with both groups shown, whether they show yet or not.
    int FullHeight() const;
    // The width a number may take beside its label.
    int NumberWidth() const;
    bool IsGroupShown(int group) const;
    // The numbers just written were formatted for the summary as it stands, its number width and
    // font; false: for no width, as when it is out of sight.
    void NumbersWritten(bool forPresentWidth);

signals:
    // The numbers stand written for another width or font than the summary has now (it was shown,
    // resized, its font or look changed): they are to be written again before they are drawn.
    void NumbersOutOfPlace();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Group
    {
        TransparentGroupBoxCtrl* box = nullptr;
        std::array<QLabel*, 4> lines{};
        std::array<QLabel*, 4> labels{};
    };

    QColor StyleColour(int parameter, const QColor& fallback) const;

    const int m_side;
    QWidget* const m_owner;
    const OrdersSheetSettings* const m_settings;
    bool m_showPriceLevel = true;
    bool m_updated = false;
    // What the numbers were written for: -1 for no width.
    int m_numbersWidth = -1;
    QFont m_numbersFont;
    std::array<bool, 2> m_inView{true, true};
    std::array<Group, 2> m_groups;
};
