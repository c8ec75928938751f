// A window that puts itself where its own file says ("Otwórz okno") lies wholly inside its
// panel: moved in, its size kept when it fits, shrunk only along a side longer than the panel,
// and grown to its minimum size when the file gives less.

#include "alerts/engine/AlertModule.h"
#include "alerts/engine/IAlertsInfoWindow.h"
#include "app/AlertModuleEx.h"
#include "app/OrdersSheetManagerQ4Classic.h"
#include "core/mediator/AppMediator.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "platform/base/Rect.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/settings/Settings.h"
#include "tests/app/OrdersSheetAppFixture.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/engine/ModuleWindowPlacement.h"
#include "workspace/ui/ModuleWindowFrame.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <QDir>

#include <functional>

namespace
{
struct PlacementCase
{
    const char* name;
    // The client rectangle the file holds and the one expected back, from the panel's
    // rectangle and the window's minimum size.
    std::function<QRect(const QRect&, const ModuleWindowPlacement&)> saved;
    std::function<QRect(const QRect&, const ModuleWindowPlacement&, const QSize&)> expected;
};

// The client rectangle of the size whose frame ends at the panel's bottom-right corner.
QRect AtBottomRight(const QSize& size, const QRect& panel, const ModuleWindowPlacement& placement)
{
    QRect outer = placement.OuterOf(QRect(QPoint(), size));
    outer.moveBottomRight(panel.bottomRight());
    return placement.ClientOf(outer);
}

const std::vector<PlacementCase>& Cases()
{
    static const QSize kSize(420, 300);
    static const QSize kTiny(60, 30);
    static const std::vector<PlacementCase> cases{
        {"past the right and bottom edges",
         [](const QRect& panel, const ModuleWindowPlacement&) {
             return QRect(QPoint(panel.width() - 100, panel.height() - 80), kSize);
         },
         [](const QRect& panel, const ModuleWindowPlacement& placement, const QSize&) {
             return AtBottomRight(kSize, panel, placement);
         }},
        {"larger than the panel",
         [](const QRect& panel, const ModuleWindowPlacement&) {
             return QRect(40, 30, panel.width() + 200, panel.height() + 100);
         },
         [](const QRect& panel, const ModuleWindowPlacement& placement, const QSize&) { return placement.ClientOf(panel); }},
        {"wholly inside", [](const QRect&, const ModuleWindowPlacement&) { return QRect(QPoint(50, 40), kSize); },
         [](const QRect&, const ModuleWindowPlacement&, const QSize&) { return QRect(QPoint(50, 40), kSize); }},
        {"narrower and lower than its minimum at the right and bottom edges",
         [](const QRect& panel, const ModuleWindowPlacement& placement) { return AtBottomRight(kTiny, panel, placement); },
         [](const QRect& panel, const ModuleWindowPlacement& placement, const QSize& minimum) {
             return AtBottomRight(kTiny.expandedTo(minimum), panel, placement);
         }},
    };
    return cases;
}

class WindowsPlacedFromFilesQ4ClassicTest : public OrdersSheetAppFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartWithSheetModule());
        view = qobject_cast<PanelView*>(panel);
        ASSERT_NE(view, nullptr);
        // The panel takes its final size once the main window is shown and active.
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return view->isVisible() && Frame().isActiveWindow(); },
                                                        60000));
    }

    // Saves the window with each case's rectangle in its file (root `rootName`), moves it away,
    // opens the file and checks where the window (the one `opened` gives) comes back.
    void ExpectOpensInside(IGenericModule& module, const std::function<QWidget*()>& opened, const QString& fileName,
                           const QString& rootName)
    {
        const QString path = QDir(home.Path()).filePath(fileName);
        const ModuleWindowPlacement placement = ModuleWindowFrame::Placement(*view);
        for (const PlacementCase& item : Cases())
        {
            SCOPED_TRACE(item.name);
            QWidget* saving = opened();
            ASSERT_NE(saving, nullptr);
            ASSERT_TRUE(module.SaveWindowToFile(saving, path, 0, false));
            // Written into the file, as the window may not take a rectangle below its minimum.
            ::Settings file;
            ASSERT_TRUE(file.LoadFromFile(path, rootName));
            file[QStringLiteral("Position")] = Rect::FromQRect(item.saved(view->rect(), placement));
            ASSERT_TRUE(file.SaveToFile(path, rootName));
            saving->move(10, 10);

            ASSERT_TRUE(module.OpenWindowFromFile(view, path, false));
            QWidget* reopened = nullptr;
            // The panel may still take its final size: the window follows it.
            const bool placed = TestApplication::ProcessEventsUntil(
                [&] {
                    reopened = opened();
                    return reopened && reopened->isVisible() &&
                           reopened->geometry() ==
                               item.expected(view->rect(), placement, ModuleWndBase::Of(reopened)->SmallestClientSize());
                },
                10000);
            ASSERT_NE(reopened, nullptr);
            EXPECT_TRUE(placed) << "at " << reopened->x() << "," << reopened->y() << " " << reopened->width() << "x"
                                << reopened->height() << " in " << view->width() << "x" << view->height();
            EXPECT_TRUE(view->rect().contains(placement.OuterOf(reopened->geometry())));
        }
    }

    PanelView* view = nullptr;
};
}

TEST_F(WindowsPlacedFromFilesQ4ClassicTest, AnOrdersSheetFileOpensTheSheetInsideThePanel)
{
    ASSERT_TRUE(sheets->ShowOrdersSheetForAsset(asset, panel));
    ExpectOpensInside(*sheets, [this]() -> QWidget* { return sheets->GetCurrentWindow(); },
                      QStringLiteral("arkusz.q4sOS"), QStringLiteral("OrdersSheetObject"));
}

TEST_F(WindowsPlacedFromFilesQ4ClassicTest, AnAlertsWindowFileOpensTheWindowInsideThePanel)
{
    auto& alerts = dynamic_cast<AlertModuleEx&>(*Mediator().GetAlertModule());
    ASSERT_TRUE(alerts.Module().ShowAlertsWindow(true, view));
    const auto shown = [&alerts]() -> QWidget* {
        const std::shared_ptr<IAlertsInfoWindow> window = alerts.Module().GetVisibleAlertsInfoDlg();
        return window ? window->GetWindow() : nullptr;
    };
    ExpectOpensInside(alerts, shown, QStringLiteral("alerty.q4sAL"), QStringLiteral("InfoDialog"));
}
