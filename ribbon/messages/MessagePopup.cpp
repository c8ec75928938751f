/*
 * Shows a passive message popup with a bold caption, an indented body, an icon and a gradient
 * background. ShowAt places it with its bottom-right corner at the anchor, clamps it to the
 * screen's available area and keeps it clear of held areas. It then starts the popup
 * kSlideDistance lower and slides it up while fading it in to kShownOpacity. The show timer starts
 * along with that animation. When it fires, FadeOut stops any running animation and fades to zero,
 * then closes, and WA_DeleteOnClose deletes the widget. MoveTo re-places it, redirecting a slide
 * in progress. A click closes it at once.
 */
#include "ribbon/messages/MessagePopup.h"

#include "platform/toolkit/PaintManager.h"
#include "platform/ui/HeldScreenAreas.h"
#include "platform/ui/Images.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QScreen>

namespace
{
constexpr int kIndent = 10;
constexpr int kSlideDistance = 24;
constexpr int kAlertGap = 4;
// kTransparency is an alpha from 0 to 255 turned into window opacity, for example 204 gives 0.8.
constexpr qreal kShownOpacity = MessagePopup::kTransparency / 255.0;

// Toolkit colours of the popups' gradient: 41 at the top, halfway to 30 at the bottom.
constexpr int kGradientTopColor = 41;
constexpr int kGradientBottomColor = 30;

QColor Mix(const QColor& first, const QColor& second)
{
    // Averages each channel and drops alpha, for example (40,80,120) and (60,100,140) give
    // (50,90,130).
    return QColor((first.red() + second.red()) / 2, (first.green() + second.green()) / 2,
                  (first.blue() + second.blue()) / 2);
}
}

MessagePopup::MessagePopup(const QString& caption, const QString& text, QWidget* owner)
    : PopupWindow(owner, Behaviour::Passive)
    , m_textItem(new QLabel(this))
    , m_iconItem(new QLabel(this))
{
    // Closing by click or at the end of the fade-out also deletes the popup.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kSize);
    m_textItem->setGeometry(kTextItemRect);
    m_textItem->setTextFormat(Qt::RichText);
    m_textItem->setWordWrap(true);
    m_textItem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_textItem->setText(MakeRichText(caption, text));
    m_iconItem->setGeometry(kIconItemRect);
    m_iconItem->setPixmap(Images::Instance().Icon(kIconId).pixmap(kIconItemRect.size()));
    // Repaints when the toolkit's colours change, since paintEvent reads them each time.
    connect(&PaintManager::Instance(), &PaintManager::changed, this, qOverload<>(&QWidget::update));
}

QString MessagePopup::MakeRichText(const QString& caption, const QString& text)
{
    // Escaping happens first, so the body's own markup shows as text and the <br> tags added below
    // stay markup.
    QString body = text.toHtmlEscaped();
    // CRLF becomes LF first so that no stray CR is left before each <br>.
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QStringLiteral("<b>%1</b><div style=\"margin-left:%2px; white-space:pre-wrap\">%3</div>")
        .arg(caption.toHtmlEscaped())
        .arg(kIndent)
        .arg(body);
}

QString MessagePopup::GetRichText() const
{
    return m_textItem->text();
}

QRect MessagePopup::Placed(const QPoint& bottomRight)
{
    // For a 300 by 100 popup anchored at (1000, 800) the top-left is (701, 701), with the anchor
    // as the last pixel.
    QRect target(bottomRight - QPoint(kSize.width() - 1, kSize.height() - 1), kSize);
    // It uses the screen under the anchor, falls back to the primary screen, and skips clamping
    // when there is no screen at all.
    const QScreen* screen = QGuiApplication::screenAt(bottomRight);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen != nullptr)
    {
        const QRect area = screen->availableGeometry();
        // Right and bottom are clamped before left and top, so a popup larger than the area ends
        // up aligned to the top-left.
        target.moveRight(std::min(target.right(), area.right()));
        target.moveBottom(std::min(target.bottom(), area.bottom()));
        target.moveLeft(std::max(target.left(), area.left()));
        target.moveTop(std::max(target.top(), area.top()));
        target = HeldScreenAreas::KeepClear(target, HeldScreenAreas::Areas(), area, kAlertGap);
    }
    return target;
}

void MessagePopup::ShowAt(const QPoint& bottomRight)
{
    m_anchor = bottomRight;
    const QRect target = Placed(bottomRight);
    m_target = target;
    // It starts invisible and kSlideDistance below its place, and the animations below bring it up
    // and in.
    setWindowOpacity(0);
    move(target.topLeft() + QPoint(0, kSlideDistance));
    show();

    auto* slide = new QPropertyAnimation(this, "pos");
    slide->setDuration(kAnimationDelayMs);
    slide->setEndValue(target.topLeft());
    auto* fade = new QPropertyAnimation(this, "windowOpacity");
    fade->setDuration(kAnimationDelayMs);
    fade->setEndValue(kShownOpacity);
    auto* group = new QParallelAnimationGroup(this);
    group->addAnimation(slide);
    group->addAnimation(fade);
    m_animation = group;
    m_slide = slide;
    // The group owns both animations and deletes itself and them once stopped.
    group->start(QAbstractAnimation::DeleteWhenStopped);
    // The display time counts from the start of the slide, not from its end.
    SetTimer(kShowTimerId, kShowDelayMs);
}

void MessagePopup::MoveTo(const QPoint& bottomRight)
{
    const QRect target = Placed(bottomRight);
    // An unchanged place skips the move entirely.
    if (target == m_target)
        return;
    m_target = target;
    // Still sliding in: it ends at the new place.
    if (m_slide && m_slide->state() == QAbstractAnimation::Running)
        m_slide->setEndValue(target.topLeft());
    else
        move(target.topLeft());
}

void MessagePopup::paintEvent(QPaintEvent*)
{
    const PaintManager& look = PaintManager::Instance();
    const QColor top = look.GetXtremeColor(kGradientTopColor);
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().bottomLeft());
    gradient.setColorAt(0, top);
    // The bottom colour is the midpoint between toolkit colour 30 and the top colour.
    gradient.setColorAt(1, Mix(look.GetXtremeColor(kGradientBottomColor), top));
    painter.fillRect(rect(), gradient);
    painter.setPen(look.GetRibbonPalette().border);
    // Shrinking by one keeps the right and bottom border lines inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MessagePopup::mousePressEvent(QMouseEvent*)
{
    close();
}

void MessagePopup::OnTimer(std::uint32_t id)
{
    if (id != kShowTimerId)
        return;
    // The timer is killed first so the fade-out starts only once.
    KillTimer(kShowTimerId);
    FadeOut();
}

void MessagePopup::FadeOut()
{
    // Stopping the slide-in deletes it, so the two opacity animations never run together.
    if (m_animation)
        m_animation->stop();
    auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(kAnimationDelayMs);
    fade->setEndValue(0.0);
    // At the end of the fade the popup closes, which also deletes it.
    connect(fade, &QAbstractAnimation::finished, this, &QWidget::close);
    m_animation = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
