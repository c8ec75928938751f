/*
 * Draws its text line by line in its contents area, fitting each line to the width with
 * FittedText::Fit when it is too wide. A wrapping label breaks its text with QTextLayout and tells
 * layouts the height its lines need. Lines does the breaking for painting, for ShownLines and for
 * heightForWidth alike, so the lines painted and the height asked for come from the same breaking.
 */
#include "modulelibs/windows/FittedLabel.h"

#include "platform/base/FittedText.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

FittedLabel::FittedLabel(bool wrap, QWidget* parent)
    : QWidget(parent)
    , m_wrap(wrap)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Only a wrapping label trades height for width. A single-line label keeps the height of one
    // line.
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
}

void FittedLabel::SetText(const QString& text)
{
    // An unchanged text causes no relayout and no repaint.
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

QStringList FittedLabel::Lines(int width, int maxLines) const
{
    if (m_text.isEmpty() || width <= 0)
        return {};
    const QFontMetrics metrics = fontMetrics();
    if (!m_wrap)
        return {FittedText::Fit(metrics, m_text, width)};
    QTextLayout layout(m_text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    {
        line.setLineWidth(width);
        // When the line being laid out is the last one allowed, it takes everything from its start
        // to the end of the text, fitted to the width. Example: with maxLines 2 and a text that
        // breaks into three lines, the first line stays whole, while the second and third are
        // joined and cut with "…" when too wide.
        if (maxLines > 0 && lines.size() == maxLines - 1)
        {
            // The last line there is room for takes the rest, cut when it does not fit.
            lines.push_back(FittedText::Fit(metrics, m_text.mid(line.textStart()).trimmed(), width));
            break;
        }
        lines.push_back(m_text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

QStringList FittedLabel::ShownLines() const
{
    const QRect area = contentsRect();
    // As many lines as whole line spacings fit the height, and at least one, so a label shorter
    // than a line still shows its first line.
    return Lines(area.width(), std::max(1, area.height() / fontMetrics().lineSpacing()));
}

QSize FittedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const QFontMetrics metrics = fontMetrics();
    return QSize(metrics.horizontalAdvance(m_text), metrics.height()).grownBy(margins);
}

QSize FittedLabel::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return QSize(metrics.horizontalAdvance(QStringLiteral("\u2026")), metrics.height()).grownBy(contentsMargins());
}

int FittedLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // Lines is asked with no limit on the count, giving the height of every line the text wraps
    // into, and one line even for an empty text.
    const qsizetype lines = std::max<qsizetype>(1, Lines(width - margins.left() - margins.right(), 0).size());
    return static_cast<int>(lines) * fontMetrics().lineSpacing() + margins.top() + margins.bottom();
}

void FittedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area = contentsRect();
    const int lineHeight = fontMetrics().lineSpacing();
    int top = area.top();
    for (const QString& line : ShownLines())
    {
        painter.drawText(QRect(area.left(), top, area.width(), lineHeight),
                         static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine), line);
        top += lineHeight;
    }
}
