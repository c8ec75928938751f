/*
 * Parks one notification request under a lock from any thread, then on the main thread turns it
 * into a frameless, always-on-top popup that slides up into a place worked out from the primary
 * screen's work area, the taskbar edge and the main window's status bar. ShowNotification
 * overwrites the parked data and posts the registered message; ShowLatestNotification takes the
 * data out, builds the popup with the settings' display time and calls Start. Start holds the
 * final rectangle in HeldScreenAreas and drives SlideStep through the slide timer; after the last
 * step the display timer runs, renewed while the mouse is over the popup. Close and the destructor
 * both drop the popup from the set of open popups and release its held area.
 */
#include "cloud/ui/CloudAlertNotificationPopup.h"

#include "alerts/engine/AlertModule.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/IMainFrame.h"
#include "platform/base/SafeAutoLock.h"
#include "platform/base/SafeCriticalSection.h"
#include "platform/ui/HeldScreenAreas.h"
#include "platform/ui/Images.h"
#include "platform/ui/RegisteredMessages.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>

namespace
{
constexpr const char* kFile = "CloudAlertNotificationPopup.cpp";
constexpr int kCloseLeft = 105;
constexpr int kCloseTop = 11;
constexpr int kCloseSize = 14;
constexpr int kSeparatorFromBottom = 57;
constexpr int kSeparatorInset = 10;

// A function-local static, so it is built on first use by whichever thread calls first; it guards
// only the Pending slot.
SafeCriticalSection& PendingLock()
{
    static SafeCriticalSection lock(QStringLiteral("CloudAlertNotificationPopup::latestNotificationLock"));
    return lock;
}

// One slot, not a queue: a second ShowNotification before the main thread empties it replaces the
// first request, so only the latest is shown.
std::shared_ptr<CloudAlertPopupData>& Pending()
{
    static std::shared_ptr<CloudAlertPopupData> pending;
    return pending;
}

// Main thread only.
std::set<CloudAlertNotificationPopup*>& OpenPopups()
{
    static std::set<CloudAlertNotificationPopup*> popups;
    return popups;
}

// A pixel size of 0 or less falls back to the font's own (21 bold for titles, 14 demibold for
// names); MeasureText and DrawText both go through here, so lines are drawn in the font they were
// measured in.
QFont PopupFont(CloudAlertPopupData::Font font, int pixelSize)
{
    QFont result(QStringLiteral("Arial"));
    result.setStyleHint(QFont::SansSerif);
    if (font == CloudAlertPopupData::Font::Title)
    {
        result.setPixelSize(pixelSize > 0 ? pixelSize : CloudAlertPopupData::kTitlePixelSize);
        result.setWeight(QFont::Bold);
    }
    else
    {
        result.setPixelSize(pixelSize > 0 ? pixelSize : CloudAlertPopupData::kNamePixelSize);
        result.setWeight(QFont::DemiBold);
    }
    return result;
}

// Passed to Layout as its Measure: the width is the advance of the whole string, the height the
// font's line height whatever the text.
QSize MeasureText(const QString& text, CloudAlertPopupData::Font font, int pixelSize)
{
    const QFontMetrics metrics(PopupFont(font, pixelSize));
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

// An arrow in the side's colour: up and green for a buy signal, down and red for a sell signal.
void PaintSideArrow(QPainter& painter, const QRect& box, bool buy)
{
    const qreal left = box.left();
    const qreal right = box.left() + box.width();
    const qreal top = box.top();
    const qreal bottom = box.top() + box.height();
    const qreal middle = left + box.width() / 2.0;
    // With SideArrowRect's 28 by 32 box, the middle is x 27, the shaft half-width about 4.7 and
    // the head 16 deep, so the head fills one half of the box and the shaft the other.
    const qreal shaftHalf = box.width() / 6.0;
    const qreal headDepth = box.height() * 0.5;
    QPolygonF arrow;
    if (buy)
        arrow << QPointF(middle, top) << QPointF(right, top + headDepth) << QPointF(middle + shaftHalf, top + headDepth)
              << QPointF(middle + shaftHalf, bottom) << QPointF(middle - shaftHalf, bottom)
              << QPointF(middle - shaftHalf, top + headDepth) << QPointF(left, top + headDepth);
    else
        arrow << QPointF(middle, bottom) << QPointF(right, bottom - headDepth)
              << QPointF(middle + shaftHalf, bottom - headDepth) << QPointF(middle + shaftHalf, top)
              << QPointF(middle - shaftHalf, top) << QPointF(middle - shaftHalf, bottom - headDepth)
              << QPointF(left, bottom - headDepth);
    painter.save();
    painter.setPen(Qt::NoPen);
    // SideColour takes the int convention (1 buy), so the bool is mapped back to it.
    painter.setBrush(CloudAlertNotificationPopup::SideColour(buy ? 1 : 0));
    painter.drawPolygon(arrow);
    painter.restore();
}

int SettingsDisplayTimeMs()
{
    AlertModule* alerts = AlertModule::Instance();
    // The setting is multiplied by 1000 to give milliseconds; with no AlertModule the result is 0,
    // which SlideStep reads as keeping the popup until it is clicked.
    return alerts ? static_cast<int>(alerts->Mediator().GetNotificationSettings().windowTime) * 1000 : 0;
}

// The main window's status bar on the screen, where it is shown.
std::optional<QRect> MainStatusBar()
{
    AppMediator* mediator = AppMediator::Instance();
    IMainFrame* frame = mediator ? mediator->GetMainFrame() : nullptr;
    QWidget* window = frame ? frame->GetWindow() : nullptr;
    // A hidden main window or status bar gives none, so FinalRect then ignores the bar.
    const QStatusBar* bar = window && window->isVisible() ? window->findChild<QStatusBar*>() : nullptr;
    if (!bar || !bar->isVisible())
        return std::nullopt;
    // Mapping the bar's origin to global coordinates puts the rectangle in the same screen
    // coordinates as the work area.
    return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
}

// The place a new popup of the side takes on the primary screen.
QRect CurrentFinalRect(int isBuy)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(0, 0, CloudAlertNotificationPopup::kWidth, CloudAlertNotificationPopup::kDrawingHeight);
    const QRect work = screen->availableGeometry();
    // The taskbar is inferred only from where the available geometry falls short of the full
    // screen geometry.
    const QPoint anchor =
        CloudAlertNotificationPopup::AnchorPoint(CloudAlertNotificationPopup::TaskbarRect(screen->geometry(), work), work);
    return CloudAlertNotificationPopup::FinalRect(anchor, isBuy, work, MainStatusBar());
}

void DrawText(QPainter& painter, const CloudAlertPopupData::TextData& text, CloudAlertPopupData::Font font)
{
    painter.setFont(PopupFont(font, text.pixelSize));
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;
    // Text never wrapped into lines is drawn on one line, centred and elided to the rectangle's
    // width.
    if (text.lines.empty())
    {
        painter.drawText(text.rect, flags, painter.fontMetrics().elidedText(text.text, Qt::ElideRight, text.rect.width()));
        return;
    }
    int top = text.rect.top();
    for (const auto& line : text.lines)
    {
        const int height = static_cast<int>(CloudAlertPopupData::kLineSpacing * line->height);
        const QRect rect(text.rect.left(), top, text.rect.width(), height);
        painter.drawText(rect, flags, painter.fontMetrics().elidedText(line->text, Qt::ElideRight, rect.width()));
        top += height;
    }
}
}

const QString CloudAlertNotificationPopup::kShowLatestMessageName =
    QStringLiteral("CloudAlertNotificationPopup_showLatestAlertNotification");

unsigned CloudAlertNotificationPopup::ShowLatestMessage()
{
    // Registered once on the first call; later calls return the same id, so the poster and the
    // main frame's handler agree on it.
    static const unsigned message = RegisteredMessages::Register(kShowLatestMessageName);
    return message;
}

void CloudAlertNotificationPopup::ShowNotification(const QString& name, const QString& instrument,
                                                   const QString& value, int isBuy, bool isCloud)
{
    {
        // The lock's scope ends before the message is posted, so the main thread can take the slot
        // without waiting on this thread.
        const SafeAutoLock lock(PendingLock(), "CloudAlertNotificationPopup::ShowNotification", kFile);
        Pending() = std::make_shared<CloudAlertPopupData>(isCloud, name, value, instrument, isBuy);
    }
    // Without a main frame the request waits for the next one that reaches it.
    if (AppMediator* mediator = AppMediator::Instance())
        mediator->PostMessageToPulpitFrame(ShowLatestMessage(), 0, 0);
}

CloudAlertNotificationPopup* CloudAlertNotificationPopup::ShowLatestNotification()
{
    std::shared_ptr<CloudAlertPopupData> data;
    {
        const SafeAutoLock lock(PendingLock(), "CloudAlertNotificationPopup::ShowLatestNotification", kFile);
        // The slot is left empty, so a second posted message finds nothing and returns null
        // instead of showing the same request again.
        data = std::move(Pending());
        Pending().reset();
    }
    if (!data)
        return nullptr;
    // Read before data is moved into the constructor.
    const int isBuy = data->isBuy;
    // The popup has no parent and deletes itself through Close; the returned pointer does not own
    // it.
    auto* popup = new CloudAlertNotificationPopup(std::move(data), SettingsDisplayTimeMs());
    popup->Start(CurrentFinalRect(isBuy));
    return popup;
}

void CloudAlertNotificationPopup::CloseAll()
{
    // Close erases the popup from the set at once, so each pass shrinks it; deletion itself waits
    // for the event loop.
    while (!OpenPopups().empty())
        (*OpenPopups().begin())->Close();
}

std::size_t CloudAlertNotificationPopup::OpenCount()
{
    return OpenPopups().size();
}

QRect CloudAlertNotificationPopup::FinalRect(const QPoint& anchor, int isBuy, const QRect& workArea,
                                             const std::optional<QRect>& statusBar)
{
    // Any value other than 1 is placed as a sell popup.
    const bool buy = isBuy == 1;
    // The whole popup, its window the drawing area at the top.
    QRect popup(anchor.x() - kEdgeGap - kWidth - (buy ? kWidth + kBuyGap : 0), anchor.y() - kHeight, kWidth, kHeight);
    // An anchor at the work area's left edge (the taskbar at the left) would put the popups past
    // that edge: they stand in from it, buy still left of sell.
    if (popup.left() < workArea.left())
        popup.moveLeft(workArea.left() + kEdgeGap + (buy ? 0 : kWidth + kBuyGap));
    // Only pulls the popup left, keeping its width, when its right edge passes the work area's.
    popup.moveRight(std::min(popup.right(), workArea.right()));
    // The test uses the full kHeight rectangle, not only the window.
    if (statusBar && popup.intersects(*statusBar))
    {
        // Above the bar and its clock where the work area has room, else below the bar.
        if (statusBar->top() - kHeight >= workArea.top())
            popup.moveBottom(statusBar->top() - 1);
        else
            popup.moveTop(statusBar->bottom() + 1);
    }
    // Bottom first, then top: when the work area is shorter than kHeight, the top edge wins.
    popup.moveBottom(std::min(popup.bottom(), workArea.bottom()));
    popup.moveTop(std::max(popup.top(), workArea.top()));
    // The window keeps the popup's top-left but is only 182 high, so the lowest 10 rows of kHeight
    // never belong to a window.
    return QRect(popup.topLeft(), QSize(kWidth, kDrawingHeight));
}

QPoint CloudAlertNotificationPopup::AnchorPoint(const std::optional<QRect>& taskbar, const QRect& workArea)
{
    // x + width and y + height, one past QRect::right() and bottom(), so the anchor's right and
    // bottom are exclusive.
    const int workRight = workArea.x() + workArea.width();
    const int workBottom = workArea.y() + workArea.height();
    if (taskbar)
    {
        const int barRight = taskbar->x() + taskbar->width();
        const int barBottom = taskbar->y() + taskbar->height();
        // The taskbar's side is found by comparing its edges with the work area's centre: work
        // area (0, 0, 1920, 1040) has centre (960, 520), and a bottom bar starting at y 1040 lies
        // below it.
        const QPoint centre((workArea.x() + workRight) / 2, (workArea.y() + workBottom) / 2);
        if (taskbar->y() > centre.y())
            return QPoint(workRight, workBottom);
        if (barRight < centre.x())
            return QPoint(workArea.x() + kWidth, workBottom);
        if (barBottom < centre.y())
            return QPoint(workRight, workArea.y() + kHeight);
        if (taskbar->x() > centre.x())
            return QPoint(workRight, workBottom);
    }
    return QPoint(workRight, workBottom);
}

std::optional<QRect> CloudAlertNotificationPopup::TaskbarRect(const QRect& screen, const QRect& workArea)
{
    // Edges are checked bottom, left, top, right and only the first shortfall is reported: screen
    // 0..1079 high with work bottom 1039 gives a full-width band from y 1040 to 1079.
    if (workArea.bottom() < screen.bottom())
        return QRect(QPoint(screen.left(), workArea.bottom() + 1), screen.bottomRight());
    if (workArea.left() > screen.left())
        return QRect(screen.topLeft(), QPoint(workArea.left() - 1, screen.bottom()));
    if (workArea.top() > screen.top())
        return QRect(screen.topLeft(), QPoint(screen.right(), workArea.top() - 1));
    if (workArea.right() < screen.right())
        return QRect(QPoint(workArea.right() + 1, screen.top()), screen.bottomRight());
    return std::nullopt;
}

CloudAlertNotificationPopup::CloudAlertNotificationPopup(std::shared_ptr<CloudAlertPopupData> data, int displayTimeMs)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , Wnd(this)
    , m_data(std::move(data))
    , m_displayTimeMs(displayTimeMs)
    , m_underMouse([this] { return rect().contains(mapFromGlobal(QCursor::pos())); })
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Opacity 200/255, about 0.78.
    setWindowOpacity(200 / 255.0);
    setCursor(Qt::ArrowCursor);
    // The window is the drawing area alone: it slides as the taller popup did, and nothing
    // outside what it paints is left to the window system.
    setFixedSize(kWidth, kDrawingHeight);
    // When any text had to be shortened, the full texts become the tooltip.
    if (!m_data->Layout(kWidth, kDrawingHeight, &MeasureText))
        setToolTip(m_data->FullText());
    // Registered at construction, so CloseAll and OpenCount see the popup even before Start.
    OpenPopups().insert(this);
}

CloudAlertNotificationPopup::~CloudAlertNotificationPopup()
{
    // Repeats Close's erase and release so a popup deleted without Close still leaves the set;
    // erasing a pointer no longer in the set does nothing.
    OpenPopups().erase(this);
    HeldScreenAreas::Release(this);
}

QColor CloudAlertNotificationPopup::SideColour(int isBuy)
{
    // Any value other than 1 gets the sell colour.
    return isBuy == 1 ? QColor(0x3C, 0xC8, 0x4B) : QColor(0xE8, 0x3A, 0x30);
}

void CloudAlertNotificationPopup::Start(const QRect& finalRect)
{
    m_finalRect = finalRect;
    // Resetting the count makes each Start begin from the first slide step.
    m_stepsLeft = kSlideSteps;
    // Message popups keep out of the place from the start.
    HeldScreenAreas::Hold(this, m_finalRect);
    SlideStep();
}

void CloudAlertNotificationPopup::SlideStep()
{
    if (m_stepsLeft > 0)
    {
        // The slide timer is rearmed for each step: 260 / 10 = 26 ms apart, because OnTimer kills
        // a timer each time it fires.
        SetTimer(kSlideTimer, kSlidePeriodMs / kSlideSteps);
        --m_stepsLeft;
        // Each step shows its share of the popup's height above the place's bottom edge, the
        // last one the whole popup in its place, whatever the steps leave over.
        const int risen = kHeight * (kSlideSteps - m_stepsLeft) / kSlideSteps;
        const int bottom = m_finalRect.top() + kHeight;
        // The clamp keeps the window at least 1 pixel high and never taller than the drawing area.
        setFixedSize(kWidth, std::clamp(risen, 1, kDrawingHeight));
        move(m_finalRect.left(), bottom - risen);
        show();
        // Painted at once so each step shows before the next timer tick.
        repaint();
        return;
    }
    // A display time of 0 keeps the popup until it is clicked.
    if (m_displayTimeMs != 0)
        SetTimer(kDisplayTimer, m_displayTimeMs);
}

void CloudAlertNotificationPopup::OnTimer(std::uint32_t id)
{
    // Killing the timer first makes each timer fire once; SlideStep and the mouse check rearm them
    // when needed.
    KillTimer(id);
    if (id == kSlideTimer)
    {
        SlideStep();
        return;
    }
    if (id != kDisplayTimer)
        return;
    // With the mouse over the popup the full display time starts again; with no check set the
    // popup closes.
    if (m_underMouse && m_underMouse())
        SetTimer(kDisplayTimer, m_displayTimeMs);
    else
        Close();
}

void CloudAlertNotificationPopup::mouseReleaseEvent(QMouseEvent* event)
{
    // Any left-button release on the popup closes it, not only one on the close icon.
    if (event->button() == Qt::LeftButton)
        Close();
}

void CloudAlertNotificationPopup::Close()
{
    // Guards against a second Close, for example a click and the display timer in the same pass,
    // so deleteLater is called only once.
    if (m_closing)
        return;
    m_closing = true;
    OpenPopups().erase(this);
    HeldScreenAreas::Release(this);
    KillTimer(kSlideTimer);
    KillTimer(kDisplayTimer);
    hide();
    // Deletion is deferred to the event loop, so Close may run from inside the popup's own timer
    // or mouse handlers.
    deleteLater();
}

void CloudAlertNotificationPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The whole drawing area is always painted; while the window is shorter during the slide,
    // painting is clipped to the widget.
    const QRect area(0, 0, kWidth, kDrawingHeight);
    painter.fillRect(area, QColor(0x0B, 0x0B, 0x0B));
    painter.setPen(QColor(0xD2, 0xD2, 0xD2));
    painter.drawRect(0, 0, kWidth - 1, kDrawingHeight - 1);
    // Only 0 and 1 get a side marker: an edge line on the left for buy or the right for sell, and
    // the arrow.
    if (m_data->isBuy == 1 || m_data->isBuy == 0)
    {
        painter.setPen(QColor(0xFA, 0xFA, 0xFA));
        const int x = m_data->isBuy == 1 ? 0 : kWidth - 1;
        painter.drawLine(x, 0, x, kDrawingHeight);
        PaintSideArrow(painter, SideArrowRect(), m_data->isBuy == 1);
    }
    Images::Instance().Icon(kCloseIcon).paint(&painter, QRect(kCloseLeft, kCloseTop, kCloseSize, kCloseSize));
    painter.setPen(QPen(QColor(0x4E, 0x4E, 0x4E), 2));
    // The separator lies 182 - 57 = 125 pixels down, from x 10 to x 121.
    const int separatorY = kDrawingHeight - kSeparatorFromBottom;
    painter.drawLine(kSeparatorInset, separatorY, kWidth - kSeparatorInset, separatorY);
    painter.setPen(QColor(0xFE, 0xFE, 0xFE));
    // Each text is drawn in the rectangle and pixel size Layout gave it; the instrument and value
    // in the title font, the name in the name font.
    DrawText(painter, m_data->instrument, CloudAlertPopupData::Font::Title);
    DrawText(painter, m_data->value, CloudAlertPopupData::Font::Title);
    DrawText(painter, *m_data->name, CloudAlertPopupData::Font::Name);
}
