/*
 * A combo box that shows the selected alert's name cut to its field with an ellipsis. It offers
 * the full name as a tooltip only when the shown name is cut. It ignores keys other than
 * navigation and dialog keys.
 */
#include "alerts/ui/AssociatedAlertComboBox.h"

#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

AssociatedAlertComboBox::AssociatedAlertComboBox(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentTextChanged, this, [this] { UpdateToolTip(); });
}

void AssociatedAlertComboBox::SelectByText(const QString& text)
{
    const int index = findText(text, Qt::MatchExactly);
    // An unknown text selects the first item, or nothing in an empty list.
    setCurrentIndex(index >= 0 ? index : (count() > 0 ? 0 : -1));
}

bool AssociatedAlertComboBox::IsPassedKey(int key)
{
    switch (key)
    {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

// Other keys are accepted without being handled, so they neither change the selection nor reach
// the parent.
void AssociatedAlertComboBox::keyPressEvent(QKeyEvent* event)
{
    if (IsPassedKey(event->key()))
        QComboBox::keyPressEvent(event);
    else
        event->accept();
}

void AssociatedAlertComboBox::keyReleaseEvent(QKeyEvent* event)
{
    if (IsPassedKey(event->key()))
        QComboBox::keyReleaseEvent(event);
    else
        event->accept();
}

QString AssociatedAlertComboBox::ShownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The text is elided to the width of the edit field, as paintEvent draws it.
    return option.fontMetrics.elidedText(option.currentText, Qt::ElideRight, field.width());
}

void AssociatedAlertComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The frame is drawn first, then the label with the cut text in place of the full one.
    option.currentText = ShownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void AssociatedAlertComboBox::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    UpdateToolTip();
}

void AssociatedAlertComboBox::UpdateToolTip()
{
    setToolTip(ShownText() == currentText() ? QString() : currentText());
}
