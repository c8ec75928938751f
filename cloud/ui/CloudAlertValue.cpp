#include "cloud/ui/CloudAlertValue.h"

#include "platform/toolkit/ToolkitColors.h"

#include <QPainter>
#include <QPalette>

const QString CloudAlertValue::kHint = QStringLiteral("wartość");

namespace
{
// Room between the frame line and the text.
constexpr int kTextMargin = 2;
}

CloudAlertValue::CloudAlertValue(QWidget* parent)
    : QLineEdit(kHint, parent)
{
    setObjectName(QString::number(kId));
    // The field draws its own flat frame instead of the style's.
    setFrame(false);
    setTextMargins(kTextMargin, kTextMargin, kTextMargin, kTextMargin);
    setAlignment(Qt::AlignCenter);
    // Only typed: a drag over the value is the dialog's, which takes instruments alone.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, [this] { UpdateColour(); });
    UpdateColour();
}

void CloudAlertValue::SetValue(int precision, double value)
{
    setText(QString::asprintf("%.*f", precision < 0 ? 0 : precision, value));
}

QColor CloudAlertValue::FrameColor() const
{
    return isEnabled() ? ToolkitColors::Get(ToolkitColors::GroupFrame)
                       : palette().color(QPalette::Disabled, QPalette::Mid);
}

void CloudAlertValue::focusInEvent(QFocusEvent* event)
{
    if (ShowsHint())
    {
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        clear();
    }
    QLineEdit::focusInEvent(event);
}

void CloudAlertValue::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(FrameColor());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CloudAlertValue::UpdateColour()
{
    // A disabled field keeps the style's grey.
    QPalette colours = palette();
    const QColor text = QPalette().color(ShowsHint() ? QPalette::PlaceholderText : QPalette::Text);
    colours.setColor(QPalette::Active, QPalette::Text, text);
    colours.setColor(QPalette::Inactive, QPalette::Text, text);
    setPalette(colours);
}
