// While a formation's style is edited, resting on an item of its line-type or width list (the
// list opened through the box the ribbon makes for the control, moved over with the pointer or
// the keys) shows the item on the chart at once and stores nothing; closing the list without a
// choice gives the chart back; choosing the item keeps it. Escape in the list is left to the
// toolkit's own test: here the frame's Escape command would end the editing.

#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartModuleConsumer.h"
#include "modulelibs/chart/ChartWindow.h"
#include "platform/modules/DataRequestParams.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/ShowedRange.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonControlEditors.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "styles/engine/StyleFormation.h"
#include "styles/ui/ChartStyleCommandIds.h"
#include "styles/ui/CmdTargetEditStyleBase.h"
#include "tests/app/StyleEditingAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "tests/support/toolkit/ComboListDriver.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PulpitFrame.h"

#include <QComboBox>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <ostream>

namespace
{
using ComboListDriver::Ending;
using ComboListDriver::Move;

struct ListCase
{
    const char* name;
    std::uint32_t list;
    // The item rested on: its text, or its row when the items have no text.
    const char* item;
    int row;
    // The pen the list edits.
    int parameter;
    // The pen's pixels grow with the item (a wider line), else they shrink (a dotted one).
    bool grows;
    Move move;
    // The pen's width once the item is chosen; 0 when the list does not set it.
    int width;
};

void PrintTo(const ListCase& entry, std::ostream* out)
{
    *out << entry.name;
}

const ListCase kCases[] = {
    {"BaseDottedType", ChartStyleCmd::ID_BASE_TYPE, nullptr, 2, StyleFormation::ParamBaseLinePen, false, Move::Keys, 0},
    {"BaseWidth4", ChartStyleCmd::ID_BASE_WIDTH, "4", -1, StyleFormation::ParamBaseLinePen, true, Move::Pointer, 4},
};

const Ending kEndings[] = {Ending::ClickOutside, Ending::PointerLeaves};

class StyleEditListPreviewTest : public StyleEditingAppFixture, public ::testing::WithParamInterface<ListCase>
{
protected:
    void SetUp() override
    {
        StyleEditingAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ShowFrame();
        host.resize(300, 40);
        host.show();
    }

    // Lets the window take a change in: its layout tick, its redraw timer.
    static void Settle() { QTest::qWait(400); }

    // A daily chart with a trend line drawn across the prices, selected; its formation style edited.
    void EditFormation()
    {
        auto* charts = static_cast<ChartModuleConsumer*>(Mediator().GetConsumerManager()->GetChartConsumer());
        ProviderBase* provider = Mediator().GetDefaultProvider();
        Asset asset = provider->GetAllAssets().front();
        asset.SetProvider(provider);
        ASSERT_TRUE(charts->OpenNewChart(Mediator().GetActivePanelView(), asset,
                                         std::make_shared<DataRequestParams>(DataRequestParams::kDay, 1, 120),
                                         std::make_shared<ShowedRange>(), EChartType{3}, ETimeAxisType{}));
        ChartWindow* chart = charts->ActiveChart();
        ASSERT_NE(chart, nullptr);
        chart->ForceActivate();
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return Frame().GetActiveModuleWnd() == chart; }));
        window = chart;
        // "Linia", drawn with the mouse.
        ASSERT_TRUE(Frame().OnCmdMsg(33522, CmdTarget::kCommandCode, nullptr));
        const ChartLayout layout(chart->Document(), chart->Bars(), chart->rect());
        const QRect prices = layout.Views().front().rect;
        const QPoint from = prices.center() - QPoint(prices.width() / 3, prices.height() / 4);
        const QPoint to = prices.center() + QPoint(prices.width() / 3, prices.height() / 4);
        QTest::mousePress(chart, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(chart, from + (to - from) * step / 4);
        QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
        const StyledWindowKind formation{"Formation", StyledKind::Chart, StyleFormation::Type, "formacji",
                                         ChartStyleCmd::ID_FORMATION_DISCARD};
        ASSERT_NO_FATAL_FAILURE(
            EditStyleFromGallery(Mediator(), formation, ShippedStyle(StyleFormation::Type, DefaultStyles::Look::Dark)));
    }

    void Edit()
    {
        ASSERT_NO_FATAL_FAILURE(EditFormation());
        ASSERT_TRUE(handler->IsInEditMode());
        target = dynamic_cast<CmdTargetEditStyleBase*>(handler->GetEditedCmdTarget());
        ASSERT_NE(target, nullptr);
        Settle();
    }

    // The box the ribbon makes for the list's control, its tab selected. Made here: the
    // offscreen screen is narrower than the style tabs, whose groups it would fold.
    QComboBox* Box()
    {
        QuorvantaRibbonBar* ribbon = Frame().GetRibbonBar();
        for (int index = 0; index < ribbon->GetTabCount(); ++index)
        {
            RibbonTabBase* tab = ribbon->GetTab(index);
            if (RibbonControl* control = tab->IsVisible() ? tab->FindControl(GetParam().list) : nullptr)
            {
                ribbon->SetCurrentTab(tab);
                ribbon->UpdateControls();
                auto* box = qobject_cast<QComboBox*>(RibbonControlEditors::Create(*control, &host));
                if (box)
                {
                    box->setGeometry(0, 0, 200, 30);
                    box->show();
                }
                return box;
            }
        }
        return nullptr;
    }

    // The pen the list edits: in the edited style, or in the working copy that holds what the
    // edit committed.
    GdiObject Object(bool committed) const
    {
        const StyleBase* style = committed ? target->GetWorkingCopy().get() : target->GetEditedStyle().get();
        return style->GetGdiObject(GetParam().parameter);
    }

    int Read() const
    {
        const LogPen* pen = penAtStart.Pen();
        const QColor colour(pen->lopnColor.Red(), pen->lopnColor.Green(), pen->lopnColor.Blue());
        const QImage image = window->parentWidget()->grab(window->geometry()).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour ? 1 : 0;
        return count;
    }

    // Clearly more or fewer: by a quarter at least.
    static bool Changed(int reading, int before, bool grows)
    {
        return grows ? reading * 4 > before * 5 : reading * 5 < before * 4;
    }

    QWidget host;
    QPointer<ModuleWndBase> window;
    CmdTargetEditStyleBase* target = nullptr;
    GdiObject penAtStart;
};
}

TEST_P(StyleEditListPreviewTest, RestingOnAnItemShowsItAndOnlyAChoiceKeepsIt)
{
    const ListCase& entry = GetParam();
    ASSERT_NO_FATAL_FAILURE(Edit());
    QComboBox* box = Box();
    ASSERT_NE(box, nullptr);
    const int row = entry.item ? box->findText(QString::fromUtf8(entry.item)) : entry.row;
    ASSERT_GE(row, 0) << "the list has no such item";
    ASSERT_NE(box->currentIndex(), row) << "the item rested on is not the committed one";
    const GdiObject committed = Object(true);
    ASSERT_FALSE(committed.IsEmpty());
    penAtStart = committed;
    ASSERT_NE(penAtStart.Pen(), nullptr);
    const int before = Read();
    ASSERT_GT(before, 0);

    for (const Ending ending : kEndings)
    {
        SCOPED_TRACE(ComboListDriver::Name(ending));
        ASSERT_TRUE(ComboListDriver::OpenAndMove(*box, row, entry.move));
        Settle();
        TestApplication::ProcessEventsUntil([&] { return Changed(Read(), before, entry.grows); });
        const int previewed = Read();
        EXPECT_TRUE(Changed(previewed, before, entry.grows)) << "previewed " << previewed << ", before " << before;
        EXPECT_NE(Object(false), committed) << "the window draws the item";
        EXPECT_EQ(Object(true), committed) << "a preview stores nothing";
        ComboListDriver::End(*box, entry.move, ending);
        Settle();
        TestApplication::ProcessEventsUntil([&] { return !Changed(Read(), before, true) && !Changed(Read(), before, false); });
        ASSERT_TRUE(handler->IsInEditMode()) << "closing the list leaves the style editing on";
        EXPECT_EQ(Object(false), committed);
        EXPECT_EQ(Object(true), committed);
        const int after = Read();
        EXPECT_FALSE(Changed(after, before, true) || Changed(after, before, false))
            << "after " << after << ", before " << before;
    }

    ASSERT_TRUE(ComboListDriver::OpenAndMove(*box, row, entry.move));
    Settle();
    const int previewed = Read();
    // Enter after the keys, a click after the pointer.
    ComboListDriver::End(*box, entry.move, Ending::Choose);
    Settle();
    TestApplication::ProcessEventsUntil([&] { return Object(true) != committed; });
    ASSERT_TRUE(handler->IsInEditMode());
    const GdiObject chosen = Object(true);
    EXPECT_NE(chosen, committed) << "the choice is stored";
    if (entry.width > 0)
    {
        ASSERT_NE(chosen.Pen(), nullptr);
        EXPECT_EQ(chosen.Pen()->lopnWidth.x, entry.width);
    }
    EXPECT_EQ(Object(false), chosen);
    const int kept = Read();
    EXPECT_TRUE(Changed(kept, before, entry.grows)) << "kept " << kept << ", before " << before;
    EXPECT_FALSE(Changed(kept, previewed, true) || Changed(kept, previewed, false))
        << "kept " << kept << ", previewed " << previewed;
}

INSTANTIATE_TEST_SUITE_P(FormationLists, StyleEditListPreviewTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });
