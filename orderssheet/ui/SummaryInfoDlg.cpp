/*
 * Builds and keeps one side's summary widget. The constructor lays out two group boxes, each with
 * a bold heading line and three right-aligned numbers beside labels, and hides both. SetGroupTexts
 * maps a kind of figures to group A or B by side and writes its four lines. Once any text has been
 * written, UpdateVisibility shows a group only while it is in view, and the price-level group also
 * only while enabled. Colours are read from the sheet's style on every paint. The widget remembers
 * the width and font its numbers were formatted for. It emits NumbersOutOfPlace from show, resize,
 * font, style or paint events when either of them differs.
 */
#include "orderssheet/ui/SummaryInfoDlg.h"

#include "orderssheet/settings/OrdersSheetSettings.h"
#include "platform/base/ColorRef.h"
#include "platform/ui/StringTable.h"
#include "ribbon/controls/TransparentGroupBoxCtrl.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// Fallback for the background and frame colours when there are no settings or the style gives no
// colour.
const QColor kNoStyleColour(0x64, 0x64, 0x64);

constexpr int kMargin = 3;
constexpr int kGroupMargin = 4;
constexpr int kLabelSpacing = 4;

// What each of a group's three numbers is.
const QString kNumberLabels[] = {QStringLiteral("Liczba"), QStringLiteral("Wartość"), QStringLiteral("Średnia")};

// Captions of groups A and B by side.
constexpr std::uint32_t kCaptionIds[2][2] = {{391, 392}, {397, 393}};

// True when the colour had to be set.
bool SetTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    // Comparing first keeps the palette, and the repaint it brings, untouched when the colour is
    // already set. The result tells ApplyStyle whether anything changed.
    if (palette.color(QPalette::WindowText) == colour)
        return false;
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
    return true;
}
}

SummaryInfoDlg::SummaryInfoDlg(int side, QWidget* owner, const OrdersSheetSettings* settings, QWidget* parent)
    : QWidget(parent)
    , m_side(side)
    , m_owner(owner)
    , m_settings(settings)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(2);
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    // Group A is index 0 and group B index 1 of m_groups.
    for (int group = kGroupA; group <= kGroupB; ++group)
    {
        Group& controls = m_groups[std::size_t(group)];
        controls.box =
            new TransparentGroupBoxCtrl(StringTable::Instance().Get(kCaptionIds[m_side == 0 ? 0 : 1][group]), this);
        controls.box->InitTheme();
        auto* lines = new QGridLayout(controls.box);
        lines->setContentsMargins(kGroupMargin, 2, kGroupMargin, 2);
        lines->setHorizontalSpacing(kLabelSpacing);
        lines->setVerticalSpacing(0);
        lines->setColumnStretch(1, 1);
        for (std::size_t line = 0; line < controls.lines.size(); ++line)
        {
            controls.lines[line] = new QLabel(controls.box);
            if (line == 0)
            {
                controls.lines[line]->setFont(bold);
                // As tall before its first heading as after: the summary's height is known at once.
                controls.lines[line]->setMinimumHeight(QFontMetrics(bold).height());
                lines->addWidget(controls.lines[line], 0, 0, 1, 2);
                continue;
            }
            controls.labels[line] = new QLabel(kNumberLabels[line - 1], controls.box);
            controls.lines[line]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A number is written to fit the width left beside its label, never the other way round.
            controls.lines[line]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            lines->addWidget(controls.labels[line], int(line), 0);
            lines->addWidget(controls.lines[line], int(line), 1);
        }
        // A group the pane cannot show whole is hidden where it stands: the other keeps its place.
        QSizePolicy policy = controls.box->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        controls.box->setSizePolicy(policy);
        layout->addWidget(controls.box);
        // Groups start hidden. They appear only after SetGroupTexts has set m_updated and
        // UpdateVisibility has run.
        controls.box->hide();
    }
    // Colours are applied once here and again at every paint.
    ApplyStyle();
}

int SummaryInfoDlg::GroupForKind(int side, int groupKind)
{
    // Any kind other than the price level counts as totals. Side 0 puts the price level in A and
    // totals in B, and other sides the reverse. For example, GroupForKind(1, kTotalsGroupKind)
    // gives kGroupA.
    const bool priceLevel = groupKind == kPriceLevelGroupKind;
    if (side == 0)
        return priceLevel ? kGroupA : kGroupB;
    return priceLevel ? kGroupB : kGroupA;
}

void SummaryInfoDlg::SetGroupTexts(int groupKind, const QString& heading, const QString& count, const QString& value,
                                   const QString& average)
{
    // Each call overwrites all four lines of one group: texts[0] is the heading, texts[1..3] the
    // numbers.
    Group& group = m_groups[std::size_t(GroupForKind(m_side, groupKind))];
    const QString texts[] = {heading, count, value, average};
    for (std::size_t line = 0; line < group.lines.size(); ++line)
        group.lines[line]->setText(texts[line]);
    // From now on UpdateVisibility may show groups.
    m_updated = true;
    UpdateVisibility();
}

void SummaryInfoDlg::ShowGroup(int group, bool show)
{
    QWidget* box = m_groups[std::size_t(group)].box;
    // isVisibleTo(this) reads the box's own state relative to the summary, even while the summary
    // is off screen. The box is touched only when that state differs.
    if (box->isVisibleTo(this) != show)
        box->setVisible(show);
}

void SummaryInfoDlg::UpdateVisibility()
{
    // Until a text has been written, the groups stay hidden whatever is in view.
    if (!m_updated)
        return;
    const int priceLevelGroup = GroupForKind(m_side, kPriceLevelGroupKind);
    // The totals group is the other index and ignores m_showPriceLevel.
    const int totalsGroup = priceLevelGroup == kGroupA ? kGroupB : kGroupA;
    ShowGroup(priceLevelGroup, m_showPriceLevel && m_inView[std::size_t(priceLevelGroup)]);
    ShowGroup(totalsGroup, m_inView[std::size_t(totalsGroup)]);
}

void SummaryInfoDlg::SetGroupsInView(bool groupA, bool groupB)
{
    // Takes effect at once, but only after texts have been written.
    m_inView = {groupA, groupB};
    UpdateVisibility();
}

QRect SummaryInfoDlg::GroupRect(int group) const
{
    // Activating the layout first makes the geometry current. A hidden box keeps its size, so its
    // place is known even when not shown.
    layout()->activate();
    return m_groups[std::size_t(group)].box->geometry();
}

QColor SummaryInfoDlg::StyleColour(int parameter, const QColor& fallback) const
{
    // Without settings, every colour is the fallback.
    if (!m_settings)
        return fallback;
    // The style value is read as a colour reference and converted with the fallback.
    return ColorRef(quint32(m_settings->GetStyle()->GetValue(parameter))).ToQColor(fallback);
}

void SummaryInfoDlg::ApplyStyle()
{
    const QColor text = StyleColour(StyleOrdersSheet::ParamChartSummWindowTextColor, Qt::black);
    // Side 0 takes the sell-value colour and any other side the buy-value colour. Headings and
    // labels take the text colour.
    const QColor values = StyleColour(m_side == 0 ? StyleOrdersSheet::ParamChartSummWindowRealSellValColor
                                                  : StyleOrdersSheet::ParamChartSummWindowRealBuyValColor,
                                      Qt::black);
    // Each text is checked, not the colours given last: Qt gives a label back an older palette
    // when the application's look is set again.
    bool changed = false;
    for (Group& group : m_groups)
    {
        if (group.box->TextColor() != text)
        {
            group.box->SetTextColor(text);
            changed = true;
        }
        for (std::size_t line = 0; line < group.lines.size(); ++line)
        {
            changed |= SetTextColour(*group.lines[line], line == 0 ? text : values);
            if (group.labels[line])
                changed |= SetTextColour(*group.labels[line], text);
        }
    }
    // Repaints only on a change. Since paintEvent calls this, a change found during a paint
    // schedules one more paint, which then finds nothing new.
    if (changed)
        update();
}

QString SummaryInfoDlg::GroupCaption(int group) const
{
    return m_groups[std::size_t(group)].box->title();
}

QString SummaryInfoDlg::GroupText(int group, int line) const
{
    return m_groups[std::size_t(group)].lines[std::size_t(line)]->text();
}

QString SummaryInfoDlg::NumberLabel(int group, int line) const
{
    // Lines outside 1..3 have no label and give an empty string.
    const QLabel* label = line >= 1 && line <= 3 ? m_groups[std::size_t(group)].labels[std::size_t(line)] : nullptr;
    return label ? label->text() : QString();
}

int SummaryInfoDlg::FullHeight() const
{
    const QMargins margins = layout()->contentsMargins();
    // Two boxes in the vertical layout have a single gap between them, so one spacing is counted.
    // sizeHint counts hidden boxes too.
    int height = margins.top() + margins.bottom() + layout()->spacing();
    for (const Group& group : m_groups)
        height += group.box->sizeHint().height();
    return height;
}

int SummaryInfoDlg::NumberWidth() const
{
    int labels = 0;
    for (const QString& label : kNumberLabels)
        labels = std::max(labels, fontMetrics().horizontalAdvance(label));
    // Inside the group's frame: its margins and the space between a label and its number.
    const QGroupBox& box = *m_groups[0].box;
    // Before the box has been laid out its width is 0, so the width is taken from the summary
    // itself less its margins.
    const int inside = box.width() > 0 ? box.contentsRect().width() : width() - 2 * kMargin;
    // For example, 150 pixels inside, 2×4 of group margins, 4 of spacing and labels 50 wide leave
    // 88. A negative result becomes 0.
    return std::max(0, inside - 2 * kGroupMargin - kLabelSpacing - labels);
}

bool SummaryInfoDlg::IsGroupShown(int group) const
{
    return m_groups[std::size_t(group)].box->isVisibleTo(this);
}

void SummaryInfoDlg::NumbersWritten(bool forPresentWidth)
{
    // NumberWidth is never below 0, so -1 makes the next qualifying event report the numbers out
    // of place.
    m_numbersWidth = forPresentWidth ? NumberWidth() : -1;
    m_numbersFont = font();
}

bool SummaryInfoDlg::event(QEvent* event)
{
    switch (event->type())
    {
    // Each comes before the numbers are drawn in a new place: a number written for another width
    // would run under its label or lose decimals it has room for. Paint is the last of them.
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Paint:
        // Emitted before QWidget::event handles the event, so a connected slot can rewrite the
        // numbers before this paint draws them.
        if (NumberWidth() != m_numbersWidth || font() != m_numbersFont)
            emit NumbersOutOfPlace();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void SummaryInfoDlg::paintEvent(QPaintEvent*)
{
    // Reapplying on each paint picks up a style changed under the window without any separate
    // notice.
    ApplyStyle();
    QPainter painter(this);
    painter.fillRect(rect(), StyleColour(StyleOrdersSheet::ParamChartSummWindowBkgColor, kNoStyleColour));
    painter.setPen(StyleColour(StyleOrdersSheet::ParamChartSummWindowFrameColor, kNoStyleColour));
    // Shrunk by one so the frame's right and bottom edges fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SummaryInfoDlg::mousePressEvent(QMouseEvent* event)
{
    // A click in the summary activates its sheet window.
    if (m_owner)
        m_owner->activateWindow();
    QWidget::mousePressEvent(event);
}
