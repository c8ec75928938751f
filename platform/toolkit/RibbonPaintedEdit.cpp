/*
 * Shows a ribbon edit control as a widget drawn by the control's custom painter, and lets the user
 * type into it through a temporary QLineEdit. Mouse moves give the control the pointer position,
 * so the painter and the cursor can react to the track area. A left press inside that area, while
 * the control is enabled, opens the line edit over it. An event filter on that line edit ends
 * typing: Escape drops the text, Enter commits it, and losing focus commits only a changed text.
 * Committing hands the text to the control and asks the ribbon to refresh its controls.
 */
#include "platform/toolkit/RibbonPaintedEdit.h"

#include "platform/toolkit/RibbonBarBase.h"
#include "platform/toolkit/RibbonEditControl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

RibbonPaintedEdit::RibbonPaintedEdit(RibbonEditControl& control, QWidget* parent)
    : QWidget(parent)
    , m_control(&control)
{
    // Move events arrive even with no button pressed, so hovering over the track area can switch
    // the cursor and repaint.
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void RibbonPaintedEdit::paintEvent(QPaintEvent*)
{
    // Without a control or a custom painter, the widget shows only its auto-filled background.
    if (!m_control || !m_control->GetCustomPainter())
        return;
    QPainter painter(this);
    m_control->GetCustomPainter()->Draw(painter, *m_control, rect());
}

void RibbonPaintedEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (m_control)
    {
        m_control->SetMousePosition(event->position().toPoint());
        setCursor(m_control->MouseOverTrackArea() && m_control->GetEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    update();
}

void RibbonPaintedEdit::leaveEvent(QEvent*)
{
    if (m_control)
        m_control->SetMousePosition(std::nullopt);
    update();
}

void RibbonPaintedEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_control && m_control->GetEnabled() && m_control->MouseOverTrackArea())
        StartTyping();
}

void RibbonPaintedEdit::StartTyping()
{
    // Only one line edit exists at a time; a second press while typing keeps the first.
    if (m_typing)
        return;
    m_typing = new QLineEdit(this);
    m_typing->setText(m_control->GetEditText());
    // The box covers the visible part of the track area, one pixel in from top and bottom, and
    // reaches 40 pixels past its right edge.
    m_typing->setGeometry(m_control->GetMouseTrackArea().intersected(rect()).adjusted(0, 1, 40, -1));
    m_typing->installEventFilter(this);
    m_control->SetFocused(true);
    m_typing->show();
    m_typing->setFocus();
    m_typing->selectAll();
}

void RibbonPaintedEdit::StopTyping(bool commit)
{
    if (!m_typing)
        return;
    QLineEdit* typing = m_typing;
    // The box is cleared and its filter removed before it is hidden, so the FocusOut that hiding a
    // focused box can send does not run StopTyping again.
    m_typing = nullptr;
    typing->removeEventFilter(this);
    typing->hide();
    // deleteLater keeps the box alive for the rest of this call, where its text is still read.
    typing->deleteLater();
    if (!m_control)
        return;
    m_control->SetFocused(false);
    if (commit)
    {
        m_control->CommitText(typing->text());
        // The box shows at once what the program stored, or kept of a refused text.
        if (RibbonBarBase* ribbon = m_control ? m_control->GetRibbon() : nullptr)
            ribbon->UpdateControls();
    }
    update();
}

bool RibbonPaintedEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_typing)
    {
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (key == Qt::Key_Escape)
        {
            StopTyping(false);
            return true;
        }
        // Enter commits once and goes no further: a menu holding the box would run it again.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
        {
            StopTyping(true);
            return true;
        }
        // Losing focus commits only a text that differs from the control's; an unchanged text just
        // closes the box.
        if (event->type() == QEvent::FocusOut)
            StopTyping(m_control && m_typing && m_typing->text() != m_control->GetEditText());
    }
    return QWidget::eventFilter(watched, event);
}
