#include "ribbon/controls/CheckBoxStaticCtrl.h"

#include "platform/toolkit/ToolkitColors.h"
#include "ribbon/controls/ICheckBoxStaticEventsHandler.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace
{
// The caption the item shows, which the box takes over.
QString TakeCaption(QWidget& item)
{
    // A group box loses its title and its styled border; a label loses its text. Either caption
    // goes to the check box.
    QString caption;
    if (auto* box = qobject_cast<QGroupBox*>(&item))
    {
        caption = box->title();
        box->setTitle(QString());
        box->setFlat(true);
        // The box's own frame gives way to the rounded one.
        box->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0px; padding: 0px; }"));
    }
    else if (auto* label = qobject_cast<QLabel*>(&item))
    {
        caption = label->text();
        label->clear();
    }
    // Any item that is a QFrame, labels included, also loses its frame shape.
    if (auto* frame = qobject_cast<QFrame*>(&item))
        frame->setFrameShape(QFrame::NoFrame);
    return caption;
}
}

// Overview of the overall control: it turns a dialog's group box or label into a rounded frame
// with a check box in its title. Create moves the item's caption onto a SubCheckBox made as a
// child of the dialog. An event filter on the item keeps the box placed over the item's top-left
// corner and shown or hidden with the item. DrawFrame paints the frame, on a painter its caller
// supplies, from the box's vertical centre down. Mouse and space-bar releases reach the handler
// through OnReleased.
CheckBoxStaticCtrl::SubCheckBox::SubCheckBox(CheckBoxStaticCtrl& owner, QWidget* parent)
    : QCheckBox(parent)
    , m_owner(owner)
{
    setProperty("dialogItemId", kSubCheckBoxId);
    // The frame runs behind the box; the box hides it under its text.
    setAutoFillBackground(true);
}

void CheckBoxStaticCtrl::SubCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    QCheckBox::mouseReleaseEvent(event);
    // Only a left-button release is passed on to the owner.
    if (event->button() == Qt::LeftButton)
        m_owner.OnReleased();
}

void CheckBoxStaticCtrl::SubCheckBox::keyReleaseEvent(QKeyEvent* event)
{
    // isDown is read before the base class handles the release, because that handling clears the
    // pressed state.
    const bool toggles = event->key() == Qt::Key_Space && !event->isAutoRepeat() && isDown();
    QCheckBox::keyReleaseEvent(event);
    // The space bar toggles as a click does, so the owner hears it the same way.
    if (toggles)
        m_owner.OnReleased();
}

CheckBoxStaticCtrl::~CheckBoxStaticCtrl()
{
    // The filter is removed only while the item still exists; m_item is a guarded pointer.
    if (m_item)
        m_item->removeEventFilter(this);
}

bool CheckBoxStaticCtrl::Create(QWidget& dialog, QWidget& item)
{
    // A second call, or an item that is not inside the dialog, is refused. The box is the dialog's
    // child, which is why positions are mapped into dialog coordinates.
    if (m_checkBox || !dialog.isAncestorOf(&item))
        return false;
    m_dialog = &dialog;
    m_item = &item;
    m_checkBox = new SubCheckBox(*this, &dialog);
    // The font is set before the text, so SetText measures with the item's own font.
    m_checkBox->setFont(item.font());
    SetText(TakeCaption(item));
    item.installEventFilter(this);
    m_checkBox->show();
    PlaceBox();
    return true;
}

void CheckBoxStaticCtrl::SetText(const QString& text)
{
    if (!m_checkBox)
        return;
    m_checkBox->setText(text);
    const QFontMetrics metrics(m_checkBox->font());
    // The width is the indicator plus its label spacing, the text advance and a fixed extra. The
    // height is the taller of text and indicator, plus its extra.
    const int indicator = m_checkBox->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_checkBox) +
                          m_checkBox->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, m_checkBox);
    const int textWidth = metrics.horizontalAdvance(text);
    const int height = std::max(metrics.height(),
                                m_checkBox->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, m_checkBox));
    m_checkBox->resize(indicator + textWidth + kTextExtraWidth, height + kTextExtraHeight);
    PlaceBox();
}

QString CheckBoxStaticCtrl::Text() const
{
    return m_checkBox ? m_checkBox->text() : QString();
}

bool CheckBoxStaticCtrl::IsChecked() const
{
    return m_checkBox && m_checkBox->isChecked();
}

void CheckBoxStaticCtrl::SetChecked(bool checked)
{
    if (m_checkBox)
        m_checkBox->setChecked(checked);
}

QRect CheckBoxStaticCtrl::FrameRect() const
{
    if (!m_item || !m_dialog || !m_checkBox)
        return {};
    // The frame covers the item's area in dialog coordinates; its top is moved down to the box's
    // centre line, so the frame's top edge runs behind the box's filled background.
    QRect frame(m_item->mapTo(m_dialog.data(), QPoint(0, 0)), m_item->size());
    frame.setTop(m_checkBox->geometry().center().y());
    return frame;
}

void CheckBoxStaticCtrl::DrawFrame(QPainter& painter) const
{
    const QRect frame = FrameRect();
    // An empty rect also covers the case where the control was never created, and a hidden item
    // leaves no frame.
    if (frame.isEmpty() || !m_item->isVisible())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ToolkitColors::Get(ToolkitColors::GroupFrame));
    painter.setBrush(m_dialog->palette().color(QPalette::Button));
    // The half-pixel inset puts the one-pixel outline onto whole pixels under antialiasing.
    painter.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), kFrameRadius, kFrameRadius);
    painter.restore();
}

bool CheckBoxStaticCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_item)
    {
        switch (event->type())
        {
        case QEvent::Move:
        case QEvent::Resize:
            PlaceBox();
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            // The box follows only the item's own show and hide, not those of the dialog around
            // it.
            if (m_checkBox)
                m_checkBox->setVisible(event->type() == QEvent::ShowToParent);
            break;
        default:
            break;
        }
    }
    // Events always pass on, so the item still handles its own moves and resizes.
    return QObject::eventFilter(watched, event);
}

void CheckBoxStaticCtrl::PlaceBox()
{
    if (!m_item || !m_dialog || !m_checkBox)
        return;
    const QPoint origin = m_item->mapTo(m_dialog.data(), QPoint(0, 0));
    m_checkBox->move(origin.x() + kBoxIndent, origin.y());
    // Raising keeps the box above the item it overlaps, and the dialog update repaints the frame
    // at its new place.
    m_checkBox->raise();
    m_dialog->update();
}

void CheckBoxStaticCtrl::OnReleased()
{
    // Without a handler a release changes the box but notifies no one.
    if (m_handler)
        m_handler->OnCheckChanged();
}
