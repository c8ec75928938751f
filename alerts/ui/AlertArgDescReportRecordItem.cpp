/*
 * Draws one operand cell and emits clicked on a left press. ShowArgument, ShowConstant and
 * ShowHint set the text, the description and the hint flag, then schedule a repaint. With a
 * description the cell is split at its horizontal centre: the description sits on a tinted right
 * half and the text is bold on the left. Without one, the text fills the whole cell. Hint text and
 * disabled cells use HintColour, and m_error adds the error frame over the border.
 */
#include "alerts/ui/AlertArgDescReportRecordItem.h"

#include "alerts/ui/AlertsGridColours.h"
#include "alerts/ui/ErrorFramePainter.h"

#include <QMouseEvent>
#include <QPainter>

namespace
{
// Besides being shown, these hints set the cell's minimum width in the constructor.
const QString kNameHint = QStringLiteral("tu przeciągnij warunek (pole lub wykres)");
const QString kValueHint = QStringLiteral("tu przeciągnij warunek lub wpisz wartość");
}

AlertArgDescReportRecordItem::AlertArgDescReportRecordItem(bool left, QWidget* parent)
    : QWidget(parent)
    , m_left(left)
{
    setToolTip(left ? QStringLiteral("W to miejsce przeciągnij z wykresu, tabeli, statystyki lub innego okna\n"
                                     "serię danych, która ma być stroną warunku")
                    : QStringLiteral("W tym miejscu wpisz wartość lub przeciągnij z wykresu, tabeli, statystyki lub "
                                     "innego okna\nserię danych, która ma być stroną warunku"));
    // One text line plus room for the 3 px insets used by paintEvent.
    setMinimumHeight(fontMetrics().height() + 8);
    // The hint is read whole: the dialog takes its width from it.
    setMinimumWidth(fontMetrics().horizontalAdvance(left ? kNameHint : kValueHint) + 16);
    // The right cell takes typed values, hence the text cursor there.
    setCursor(left ? Qt::ArrowCursor : Qt::IBeamCursor);
    // A new cell shows its hint until an argument or constant is set.
    ShowHint();
}

void AlertArgDescReportRecordItem::ShowArgument(const QString& name, const QString& description)
{
    m_text = name;
    m_description = description;
    m_hint = false;
    update();
}

// With no description, paintEvent uses the whole cell for the text in the normal font.
void AlertArgDescReportRecordItem::ShowConstant(const QString& text)
{
    m_text = text;
    m_description.clear();
    m_hint = false;
    update();
}

void AlertArgDescReportRecordItem::ShowHint()
{
    m_text = m_left ? kNameHint : kValueHint;
    m_description.clear();
    m_hint = true;
    update();
}

void AlertArgDescReportRecordItem::SetError(bool error)
{
    m_error = error;
    update();
}

QColor AlertArgDescReportRecordItem::HintColour() const
{
    // Worked out from the current palette on each call, so a palette change is followed.
    return AlertsGridColours::Faded(palette().text().color(), palette().base().color());
}

void AlertArgDescReportRecordItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, palette().base());
    // Insets of 3 px at left, top and right; the bottom is not inset.
    QRect textArea = area.adjusted(3, 3, -3, 0);
    if (!m_description.isEmpty())
    {
        QRect right = area;
        right.setLeft(area.center().x());
        // Each channel is halfway between the highlight and white, e.g. highlight (0,120,215)
        // gives (127,187,235).
        const QColor mix = QColor::fromRgb((palette().highlight().color().red() + 255) / 2,
                                           (palette().highlight().color().green() + 255) / 2,
                                           (palette().highlight().color().blue() + 255) / 2);
        painter.fillRect(right, mix);
        painter.setPen(palette().text().color());
        painter.drawText(right.adjusted(3, 3, -3, 0), Qt::AlignCenter,
                         fontMetrics().elidedText(m_description, Qt::ElideRight, right.width() - 6));
        // The left text stops 3 px short of the centre line.
        textArea.setRight(area.center().x() - 3);
        QFont bold = font();
        bold.setBold(true);
        // Bold only in the split case; the elision below measures with the painter's current font,
        // so the bold width is allowed for.
        painter.setFont(bold);
    }
    // A disabled cell is greyed like a hint even when it holds a value.
    painter.setPen(m_hint || !isEnabled() ? HintColour() : palette().text().color());
    painter.drawText(textArea, Qt::AlignCenter, QFontMetrics(painter.font()).elidedText(m_text, Qt::ElideRight, textArea.width()));
    painter.setPen(palette().mid().color());
    // Drawn after the text so the border stays on top, and shrunk by one pixel to stay inside the
    // widget.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    if (m_error)
        ErrorFramePainter::DrawErrorFrame(painter, area);
}

void AlertArgDescReportRecordItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    // The base handler still runs for every press, left or not.
    QWidget::mousePressEvent(event);
}
