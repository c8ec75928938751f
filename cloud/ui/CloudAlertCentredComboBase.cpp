#include "cloud/ui/CloudAlertCentredComboBase.h"

#include <QAbstractItemView>
#include <QPainter>

CloudAlertCentredComboBase::CloudAlertCentredComboBase(QWidget* parent)
    : QComboBox(parent)
{
}

QRect CloudAlertCentredComboBase::TextArea() const
{
    return rect().adjusted(1, 1, -kButtonWidth, -1);
}

QColor CloudAlertCentredComboBase::FieldColor() const
{
    return palette().color(QPalette::Base);
}

void CloudAlertCentredComboBase::hidePopup()
{
    // The combo hides its list also when it is disabled or emptied; only a list that was open
    // hands the focus on.
    const bool wasOpen = view() && view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen && parentWidget())
        parentWidget()->setFocus(Qt::PopupFocusReason);
}

void CloudAlertCentredComboBase::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    QPainter painter(this);
    if (parentWidget())
        painter.setFont(parentWidget()->font());
    const QRect area = TextArea();
    painter.fillRect(area, FieldColor());
    // A text wider than the field is cut at its edges, not drawn over the frame or the button.
    painter.setClipRect(area);
    painter.setPen(TextColor());
    painter.drawText(area.translated(0, kTextDrop), Qt::AlignCenter, currentText());
}
