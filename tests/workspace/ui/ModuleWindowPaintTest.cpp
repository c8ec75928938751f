#include "tests/workspace/ui/FrameFixture.h"
#include "tests/workspace/ui/OneModuleDesktop.h"

#include "platform/modules/ModuleWndBase.h"
#include "workspace/engine/PanelStateFiles.h"
#include "workspace/ui/FrameDesktopHost.h"
#include "workspace/ui/ModuleWindowFrame.h"
#include "workspace/ui/PanelView.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace
{
// The kinds of module windows as they paint: one that paints every pixel itself and keeps
// repainting (a chart or a quote table), one of plain child controls on its background (the
// orders sheet, the statistics), and one with a scroll bar of its own (details).
enum class Kind
{
    Painted,
    Controls,
    Scrolled
};

class KindWindow : public FakeModuleWnd
{
public:
    KindWindow(IGenericModule* module, Kind kind, QColor colour, QWidget* parent)
        : FakeModuleWnd(module, nullptr, parent)
        , m_kind(kind)
        , m_colour(colour)
    {
        if (kind == Kind::Painted)
            setAttribute(Qt::WA_OpaquePaintEvent);
        if (kind == Kind::Controls)
        {
            auto* label = new QLabel(QStringLiteral("Wolumen"), this);
            label->setGeometry(10, 10, 120, 20);
        }
        if (kind == Kind::Scrolled)
        {
            auto* bar = new QScrollBar(Qt::Vertical, this);
            bar->setGeometry(226, 0, 14, 160);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_kind != Kind::Painted)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), m_colour);
        painter.drawText(rect(), Qt::AlignCenter, windowTitle());
    }

private:
    Kind m_kind;
    QColor m_colour;
};

// Window files name the window's kind and colour; opening one makes that window.
class KindsModule : public WindowFileModule
{
public:
    KindsModule() : WindowFileModule({240, 160}) {}

protected:
    QWidget* MakeWindow(const QString& title, QWidget* parent) override
    {
        const QStringList parts = title.split(QLatin1Char(' '));
        return new KindWindow(this, Kind(parts[0].toInt()), QColor(parts[1]), parent);
    }
};

// What the screen shows of the top-level window: its backing store, where a window that paints
// into another leaves its pixels.
QImage OnScreen(QWidget& topLevel)
{
    return topLevel.screen()->grabWindow(topLevel.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}
}

class ModuleWindowPaintTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        MakeFrame();
        frame->SetSessionLoaded(true);
    }
};

TEST_F(ModuleWindowPaintTest, EveryKindOfWindowRestoredBesideOthersShowsWhatItPaintsAlone)
{
    KindsModule kinds;
    OneModuleDesktop modules(kinds);
    FrameDesktopHost host(*frame);
    PanelView* view = ActiveView();
    view->resize(900, 600);
    QCoreApplication::processEvents();
    // Each kind below and above the others, overlapping, all of one size, so the restore only
    // moves them: a moved window that nothing covers yet is where Qt copies pixels.
    const QStringList titles = {"0 #c03030", "1 #30c030", "2 #3030c0", "0 #c0c030", "1 #30c0c0", "2 #c030c0"};
    for (int i = 0; i < titles.size(); ++i)
    {
        auto* window = new KindWindow(&kinds, Kind(titles[i].left(1).toInt()), QColor(titles[i].mid(2)), view);
        window->setWindowTitle(titles[i]);
        window->show();
        window->setGeometry(40 + i * 70, 40 + i * 50, 240, 160);
    }
    const QString panel = QDir(home.Path()).filePath(QStringLiteral("Ekran 1.q4s"));
    ASSERT_TRUE(PanelStateFiles::SavePanel(panel, host.GetModuleWindows(view), false));
    for (ModuleWndBase* window : view->GetModuleWindows())
        delete window;
    QCoreApplication::processEvents();

    std::vector<IDesktopHost::RestoredWindow> restored;
    const auto windowsOfView = [&] {
        std::vector<QWidget*> windows;
        for (ModuleWndBase* window : view->GetModuleWindows())
            windows.push_back(window);
        return windows;
    };
    ASSERT_EQ(PanelStateFiles::RestorePanel(view, panel, modules, {windowsOfView, &restored}), titles.size());
    host.ArrangeRestoredWindows(view, restored);
    // The painted windows repaint as a feed would make them, and a window is raised.
    for (ModuleWndBase* window : view->GetModuleWindows())
        window->update();
    view->GetModuleWindows()[3]->ForceActivate();
    for (ModuleWndBase* window : view->GetModuleWindows())
        window->update();
    QTest::qWait(50);

    const QImage screen = OnScreen(*frame);
    // Each window's part that nothing covers must be what it paints alone.
    QRegion covered;
    for (ModuleWndBase* window : view->GetModuleWindows())
    {
        const QRect onTop = QRect(window->mapTo(frame.get(), QPoint(0, 0)), window->size());
        const QRegion visible = QRegion(onTop) - covered;
        covered += QRect(view->FrameOf(window)->mapTo(frame.get(), QPoint(0, 0)), view->FrameOf(window)->size());
        const QImage alone = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int wrong = 0;
        for (const QRect& part : visible)
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= part.right(); ++x)
                    if (screen.pixel(x, y) != alone.pixel(x - onTop.left(), y - onTop.top()))
                        ++wrong;
        EXPECT_EQ(wrong, 0) << window->windowTitle().toStdString();
    }
}
