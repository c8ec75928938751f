#include "tests/workspace/ui/FrameFixture.h"
#include "tests/workspace/ui/OneModuleDesktop.h"

#include "platform/base/AppPaths.h"
#include "platform/settings/Settings.h"
#include "workspace/engine/DesktopSession.h"
#include "workspace/ui/FrameDesktopHost.h"
#include "workspace/ui/ModuleWindowFrame.h"
#include "workspace/ui/PanelFrame.h"
#include "workspace/ui/PanelView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <iterator>
#include <map>

namespace
{
// A module library built apart from the program: its window files hold where it puts the
// window, as the distance of the window's top-left corner past the edge of the main frame's
// reach (negative: inside it), and the window's size.
class PlacingLibrary : public FakeModule<IGenericModule>
{
public:
    PlacingLibrary() : FakeModule<IGenericModule>(QStringLiteral("Biblioteka"), QStringLiteral(".okb")) {}

    bool SaveWindowToFile(QWidget*, const QString&, int, bool) override { return false; }
    bool OpenWindowFromFile(QWidget* parent, const QString& path, bool) override
    {
        QFile file(path);
        auto* view = qobject_cast<PanelView*>(parent);
        if (!view || !file.open(QIODevice::ReadOnly))
            return false;
        QTextStream in(&file);
        int pastX = 0;
        int pastY = 0;
        int width = 0;
        int height = 0;
        in >> pastX >> pastY >> width >> height;
        // The reach as the main frame sees it, from the view's corner.
        const QSize track = view->GetPanelFrame()->GetMaxTrackSize();
        const QPoint origin = view->mapToGlobal(QPoint(0, 0)) - view->GetMainFrame()->frameGeometry().topLeft();
        const QPoint edge(track.width() - 60, track.height() - 60);
        const QRect rect(edge - origin + QPoint(pastX, pastY), QSize(width, height));
        auto* window = new FakeModuleWnd(this, nullptr, parent);
        window->setWindowTitle(QFileInfo(path).completeBaseName());
        window->setGeometry(rect);
        window->show();
        placed[window->windowTitle()] = rect;
        return true;
    }

    std::map<QString, QRect> placed;
};

class PanelRestorePlacementTest : public FrameFixture
{
};
}

// A panel file as a library's own program writes it names the windows only; each window keeps
// the rectangle its library gave it when that lies in the screen, else it is moved in just so
// far that it does, its size kept. Its top-left corner never lies beyond the main frame's reach
// less 60 pixels either (here the reach ends before the screen does).
TEST_F(PanelRestorePlacementTest, WindowsALibraryPlacedKeepTheirRectanglesUnlessOutsideTheScreen)
{
    MakeFrame(false);
    ASSERT_TRUE(frame->LoadFrame());
    frame->ShowFrame();
    frame->StartSession();
    PlacingLibrary library;
    OneModuleDesktop modules(library);
    FrameDesktopHost host(*frame);
    DesktopSession session(host, modules, AppPaths::AppDataFolder());
    const QString desktop = QDir(home.Path()).filePath(QStringLiteral("Biblioteka.q4s"));
    ASSERT_TRUE(session.SaveCurrentSession(desktop));

    const struct
    {
        const char* name;
        QPoint past;
    } cases[] = {
        {"just inside", {0, 0}},       {"just past", {1, 1}},
        {"far past", {2500, 1800}},    {"well inside", {-300, -200}},
        {"past to the right only", {40, -200}}, {"past below only", {-300, 25}},
    };
    const QString panelFile = QDir(home.Path()).filePath(QStringLiteral("Biblioteka/Ekran 1.q4s"));
    const QDir windowsFolder(QDir(home.Path()).filePath(QStringLiteral("Biblioteka/Ekran 1/Biblioteka")));
    ASSERT_TRUE(QDir().mkpath(windowsFolder.path()));
    Settings panel;
    for (const auto& c : cases)
    {
        const QString name = QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_'));
        Settings& entry = panel.AddUnnamed();
        entry[QStringLiteral("ModuleName")] = library.GetModuleName();
        entry[QStringLiteral("WindowName")] = name;
        QFile file(windowsFolder.filePath(name + library.GetFileExtension()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QTextStream(&file) << c.past.x() << ' ' << c.past.y() << " 220 140";
    }
    ASSERT_TRUE(panel.SaveToFile(panelFile, QStringLiteral("Panel")));

    ASSERT_TRUE(session.LoadSession(desktop));
    PanelView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetModuleWindows().size(), std::size(cases));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_'));
        const auto windows = view->GetModuleWindows();
        const auto found = std::find_if(windows.begin(), windows.end(),
                                        [&](const ModuleWndBase* window) { return window->windowTitle() == name; });
        ASSERT_NE(found, windows.end());
        const QRect placed = library.placed[name];
        const ModuleWindowPlacement placement = ModuleWindowFrame::Placement(*view);
        const QRect outer = placement.OuterOf(placed);
        const QRect screen = view->rect();
        const QPoint movedIn(std::min(outer.left(), screen.right() + 1 - outer.width()) - outer.left(),
                             std::min(outer.top(), screen.bottom() + 1 - outer.height()) - outer.top());
        const QPoint reach = placed.topLeft() - c.past;
        const QPoint inside = placed.topLeft() + movedIn;
        const QRect expected(QPoint(std::min(inside.x(), reach.x()), std::min(inside.y(), reach.y())), placed.size());
        const QRect actual = (*found)->geometry();
        EXPECT_TRUE(screen.contains(placement.OuterOf(actual)));
        EXPECT_EQ(actual, expected) << "placed at " << placed.x() << "," << placed.y() << ", now at " << actual.x()
                                    << "," << actual.y() << " " << actual.width() << "x" << actual.height();
    }
}
