/*
 * Drives the chart, details and offers style command targets the way the ribbon would: through
 * UpdateCommandUI, ExecuteCommand, and gallery or control notifications. Each command is checked
 * against the style parameter it should write. Every target takes the edited style, the
 * StyleEditModeHandler of a Bench or StyleEditBench, and a third argument that is null, an
 * active-objects provider or a save callback. Table-driven helpers seed a parameter, send a
 * choice, and compare a 40-value snapshot to catch stray writes. They then run a discard command
 * and expect the first values back in both style and control. The last tests build the real ribbon
 * tabs to check the width combo and the indicator swatch icons.
 */
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/RibbonComboBoxControl.h"
#include "platform/toolkit/RibbonEditControl.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "styles/engine/StyleChartElement.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StyleDefaults.h"
#include "styles/engine/StyleDetails.h"
#include "styles/engine/StyleFormation.h"
#include "styles/engine/StyleOffers.h"
#include "styles/engine/StylesContainer.h"
#include "styles/ui/CmdTargetEditChartElementStyle.h"
#include "styles/ui/CmdTargetEditChartWindowStyle.h"
#include "styles/ui/CmdTargetEditDetailsStyle.h"
#include "styles/ui/CmdTargetEditFormationStyle.h"
#include "styles/ui/CmdTargetEditOffersStyle.h"
#include "styles/ui/StyleEditCmdHelper.h"
#include "styles/ui/StyleEditModeHandler.h"
#include "platform/toolkit/CommandBars.h"
#include "platform/toolkit/RibbonImageManager.h"
#include "ribbon/QuorvantaTab.h"
#include "tests/styles/ui/StyleEditBench.h"
#include "tests/support/styles/FakeStyleEditHost.h"
#include "tests/support/ui/TestApplication.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kGreen = 0x00FF00;

// Gives each test a QApplication, a fake host, and the handler built on that host, which every
// target is constructed with.
struct Bench
{
    QApplication& application = TestApplication::Ensure();
    std::shared_ptr<FakeStyleEditHost> host = std::make_shared<FakeStyleEditHost>();
    StyleEditModeHandler handler{host};
};

// Runs an update with no control attached, for reading only the enabled and checked state.
CmdUI Update(CmdTarget& target, std::uint32_t id)
{
    CmdUI cmdUI(id, nullptr);
    target.UpdateCommandUI(cmdUI);
    return cmdUI;
}

// Sends the gallery notification of the command with the colour item hovered or chosen (none
// hovered when the pointer left the gallery).
bool SendColour(CmdTarget& target, std::uint32_t id, std::int32_t colour, int code = NotifyCodes::Execute)
{
    // The gallery holds one item whose id is the colour value itself.
    GalleryControl gallery(id);
    gallery.AddItem(static_cast<std::uint32_t>(colour), QStringLiteral("kolor"));
    // Index -1 stands for the pointer having left the gallery; any other code selects the single
    // item.
    gallery.SetSelectedItem(code == NotifyCodes::GalleryPreviewCancel ? -1 : 0);
    NotifyInfo info(id, code, &gallery);
    return target.SendNotify(info);
}

// The plain values of a style's parameter table.
std::vector<qint32> Values(const StyleBase& style)
{
    std::vector<qint32> values;
    // Reads ids 0 to 39; comparing two snapshots reveals a write to any parameter in that range.
    for (int id = 0; id < 40; ++id)
        values.push_back(style.GetValue(id));
    return values;
}

using MakeTarget = std::function<std::shared_ptr<CmdTarget>(const std::shared_ptr<StyleBase>&)>;

// Pairs a gallery command id with the style parameter that command is expected to write.
struct ColourCase
{
    std::uint32_t id;
    int parameter;
};

// Every colour command writes its own parameter and nothing else; both discard ids put the
// session's first state back.
void RunColourCases(Bench& bench, StyleType kind, const MakeTarget& make, std::initializer_list<ColourCase> cases,
                    std::initializer_list<std::uint32_t> discardIds)
{
    for (const std::uint32_t discard : discardIds)
    {
        for (const ColourCase& entry : cases)
        {
            SCOPED_TRACE(testing::Message() << "id " << entry.id << " discard " << discard);
            // A fresh style for each case and discard id, so no earlier case leaves values behind.
            std::shared_ptr<StyleBase> style = StyleBase::CreateStyleFromType(kind);
            // Seeding green makes the red choice a visible change and gives the discard a value to
            // return to.
            style->SetValue(entry.parameter, kGreen);
            const std::vector<qint32> before = Values(*style);
            std::shared_ptr<CmdTarget> target = make(style);
            GalleryControl shown(entry.id);
            // Updates the shown gallery, expects the command to be enabled, and reads the colour
            // the gallery marks as checked.
            const auto checked = [&] {
                CmdUI cmdUI(entry.id, &shown);
                target->UpdateCommandUI(cmdUI);
                EXPECT_TRUE(cmdUI.Enabled());
                return static_cast<std::int32_t>(shown.GetCheckedItem());
            };
            EXPECT_EQ(checked(), kGreen);
            ASSERT_TRUE(SendColour(*target, entry.id, kRed));
            EXPECT_EQ(style->GetValue(entry.parameter), kRed);
            EXPECT_EQ(checked(), kRed);
            // Setting green back by hand leaves the snapshot comparison to show only writes the
            // command made to other parameters.
            style->SetValue(entry.parameter, kGreen);
            EXPECT_EQ(Values(*style), before) << "another parameter changed";
            ASSERT_TRUE(SendColour(*target, entry.id, kRed));
            // The discard must undo the second red choice, leaving green in both style and
            // gallery.
            ASSERT_TRUE(target->ExecuteCommand(discard));
            EXPECT_EQ(style->GetValue(entry.parameter), kGreen);
            EXPECT_EQ(checked(), kGreen);
        }
    }
    (void)bench;
}
}

TEST(ChartStyleCmdTargetsTest, ChartWindowColoursWriteTheirParameters)
{
    Bench bench;
    using W = StyleChartWindow;
    // The indicator ids do not follow parameter order: 33597 writes offset 4 and 33596 writes
    // offset 5.
    RunColourCases(bench, W::Type,
                   [&](const std::shared_ptr<StyleBase>& style) {
                       return std::make_shared<CmdTargetEditChartWindowStyle>(style, bench.handler, nullptr);
                   },
                   {{33330, W::ParamSignificantGridColor}, {33323, W::ParamBkColor}, {33312, W::ParamHeaderFontColor},
                    {33313, W::ParamHeaderFontColorRise}, {33314, W::ParamHeaderFontColorFall},
                    {33332, W::ParamLabelFontColor}, {33333, W::ParamLabelFontColorRise},
                    {33334, W::ParamLabelFontColorFall}, {33335, W::ParamLabelBkColorRise},
                    {33336, W::ParamLabelBkColorFall}, {33464, W::ParamIndicatorColor}, {33621, W::ParamMarkersColor},
                    {33626, W::ParamBuyAlertColor}, {33628, W::ParamSellAlertColor},
                    {33623, W::ParamSeriesHighlightColor}, {33592, W::ParamFirstIndicatorColor},
                    {33593, W::ParamFirstIndicatorColor + 1}, {33594, W::ParamFirstIndicatorColor + 2},
                    {33595, W::ParamFirstIndicatorColor + 3}, {33597, W::ParamFirstIndicatorColor + 4},
                    {33596, W::ParamFirstIndicatorColor + 5}},
                   {33339, 33463});
}

TEST(ChartStyleCmdTargetsTest, ChartElementAndFormationColoursWriteTheirParameters)
{
    Bench bench;
    using E = StyleChartElement;
    RunColourCases(bench, E::Type,
                   [&](const std::shared_ptr<StyleBase>& style) {
                       return std::make_shared<CmdTargetEditChartElementStyle>(style, bench.handler, nullptr);
                   },
                   {{33349, E::ParamLineColor}, {33351, E::ParamRiseFrameColor}, {33352, E::ParamFallFrameColor},
                    {33353, E::ParamRiseCandleColor}, {33354, E::ParamFallCandleColor}},
                   {33358, 33463});
    using F = StyleFormation;
    // Formation styles go through the same helper, with their own discard id alongside the 33463
    // used by the other two types.
    RunColourCases(bench, F::Type,
                   [&](const std::shared_ptr<StyleBase>& style) {
                       return std::make_shared<CmdTargetEditFormationStyle>(style, bench.handler, nullptr);
                   },
                   {{33649, F::ParamTextColor}, {33650, F::ParamLabelTextColor}, {33651, F::ParamLabelBkColor},
                    {33659, F::ParamLabelFrameColor}, {33658, F::ParamConnectorColor}, {33646, F::ParamFillColor}},
                   {33654, 33463});
}

// A hovered colour shows in the edited style and leaving the gallery puts the working copy's
// value back; the alert colours change only when chosen.
TEST(ChartStyleCmdTargetsTest, PreviewsShowAndCancelExceptTheAlertColours)
{
    Bench bench;
    auto style = StyleBase::CreateStyleFromType(StyleChartWindow::Type);
    style->SetValue(StyleChartWindow::ParamBkColor, kGreen);
    style->SetValue(StyleChartWindow::ParamBuyAlertColor, kGreen);
    CmdTargetEditChartWindowStyle target(style, bench.handler, nullptr);
    // A preview change writes the hovered colour into the style at once.
    SendColour(target, 33323, kRed, NotifyCodes::GalleryPreviewChange);
    EXPECT_EQ(style->GetValue(StyleChartWindow::ParamBkColor), kRed);
    // Cancel, sent with no item selected, restores the value held before the preview.
    SendColour(target, 33323, kRed, NotifyCodes::GalleryPreviewCancel);
    EXPECT_EQ(style->GetValue(StyleChartWindow::ParamBkColor), kGreen);
    // Hovering an alert colour leaves the parameter at green; only a chosen item writes it.
    SendColour(target, 33626, kRed, NotifyCodes::GalleryPreviewChange);
    EXPECT_EQ(style->GetValue(StyleChartWindow::ParamBuyAlertColor), kGreen);
}

TEST(ChartStyleCmdTargetsTest, ChartWindowChecksToggleTheirParameters)
{
    Bench bench;
    using W = StyleChartWindow;
    const std::pair<std::uint32_t, int> checks[] = {
        {33315, W::ParamColourLabels}, {33317, W::ParamHorizontalGrid}, {33318, W::ParamVerticalGrid}};
    for (const auto& [id, parameter] : checks)
    {
        SCOPED_TRACE(id);
        auto style = StyleBase::CreateStyleFromType(W::Type);
        // Starting from 0, one execute turns both the parameter and the check to 1, and the
        // discard turns the parameter back to 0.
        style->SetValue(parameter, 0);
        CmdTargetEditChartWindowStyle target(style, bench.handler, nullptr);
        EXPECT_EQ(Update(target, id).Checked(), 0);
        ASSERT_TRUE(target.ExecuteCommand(id));
        EXPECT_EQ(style->GetValue(parameter), 1);
        EXPECT_EQ(Update(target, id).Checked(), 1);
        ASSERT_TRUE(target.ExecuteCommand(33339));
        EXPECT_EQ(style->GetValue(parameter), 0);
    }
}

// Without an active chart (closed while editing, or the chart library gone) every target is made,
// edited and left without touching one.
TEST(ChartStyleCmdTargetsTest, TargetsWorkWithoutAnActiveChart)
{
    Bench bench;
    bool asked = false;
    // Stands in as an active-objects source that has no chart; asked records that a target called
    // it.
    const auto none = [&asked]() -> ActiveObjectsContainer* {
        asked = true;
        return nullptr;
    };
    {
        // The element target lives in its own scope and is destroyed before the formation target
        // is made.
        auto element = StyleBase::CreateStyleFromType(StyleChartElement::Type);
        CmdTargetEditChartElementStyle target(element, bench.handler, none);
        EXPECT_TRUE(SendColour(target, 33349, kRed));
        EXPECT_TRUE(target.ExecuteCommand(33359));
    }
    auto formation = StyleBase::CreateStyleFromType(StyleFormation::Type);
    CmdTargetEditFormationStyle target(formation, bench.handler, none);
    EXPECT_TRUE(SendColour(target, 33646, kRed));
    // The colour still reaches the style even though there is no chart to refresh.
    EXPECT_EQ(formation->GetValue(StyleFormation::ParamFillColor), kRed);
    EXPECT_TRUE(asked);
}

// The radio pair writes the choice; each row group writes only its own related style.
TEST(ChartStyleCmdTargetsTest, DetailsAndOffersChoicesAndRowGroups)
{
    Bench bench;
    // choiceOne and choiceZero are the radio commands expected to set the choice parameter to 1
    // and 0. firstColourOfRelation pairs each related style with the command that writes its first
    // colour, and discard undoes the session.
    struct RowsCase
    {
        StyleType kind;
        std::uint32_t choiceOne;
        std::uint32_t choiceZero;
        int choice;
        std::vector<std::pair<int, std::uint32_t>> firstColourOfRelation;
        std::uint32_t discard;
    };
    const RowsCase cases[] = {
        {StyleDetails::Type, 32951, 32952, StyleDetails::ParamChoice,
         {{StyleDetails::RelationOdd, 33162}, {StyleDetails::RelationEven, 33172}}, 33153},
        {StyleOffers::Type, 32935, 32936, StyleOffers::ParamChoice,
         {{StyleOffers::RelationPriceRow, 33185}, {StyleOffers::RelationOdd, 33210}, {StyleOffers::RelationEven, 33220}},
         33201},
    };
    for (const RowsCase& entry : cases)
    {
        SCOPED_TRACE(entry.choiceOne);
        auto style = StyleBase::CreateStyleFromType(entry.kind);
        std::shared_ptr<CmdTarget> target;
        if (entry.kind == StyleDetails::Type)
            target = std::make_shared<CmdTargetEditDetailsStyle>(style, bench.handler, nullptr);
        else
            target = std::make_shared<CmdTargetEditOffersStyle>(style, bench.handler, nullptr);
        ASSERT_TRUE(target->ExecuteCommand(entry.choiceOne));
        EXPECT_EQ(style->GetValue(entry.choice), 1);
        EXPECT_EQ(Update(*target, entry.choiceOne).Checked(), 1);
        EXPECT_EQ(Update(*target, entry.choiceZero).Checked(), 0);
        ASSERT_TRUE(target->ExecuteCommand(entry.choiceZero));
        EXPECT_EQ(style->GetValue(entry.choice), 0);

        // Snapshots every related style before any row colour is sent.
        std::vector<std::vector<qint32>> before;
        for (const auto& [relation, id] : entry.firstColourOfRelation)
            before.push_back(Values(*style->GetRelatedStyle(relation)));
        for (std::size_t changed = 0; changed < entry.firstColourOfRelation.size(); ++changed)
        {
            const auto& [relation, id] = entry.firstColourOfRelation[changed];
            ASSERT_TRUE(SendColour(*target, id, kRed));
            // Each row-group command is expected to write parameter 2 of its own related style.
            EXPECT_EQ(style->GetRelatedStyle(relation)->GetValue(2), kRed) << relation;
            // Only the groups after the changed one are compared, since the earlier ones already
            // hold red.
            for (std::size_t other = changed + 1; other < entry.firstColourOfRelation.size(); ++other)
                EXPECT_EQ(Values(*style->GetRelatedStyle(entry.firstColourOfRelation[other].first)), before[other])
                    << entry.firstColourOfRelation[other].first;
        }
        // A single discard must return every related style to its first snapshot.
        ASSERT_TRUE(target->ExecuteCommand(entry.discard));
        for (std::size_t index = 0; index < before.size(); ++index)
            EXPECT_EQ(Values(*style->GetRelatedStyle(entry.firstColourOfRelation[index].first)), before[index]);
    }
}

// "Zapisz w ustawieniach" is offered only for a style of the container and hands its id over.
TEST(ChartStyleCmdTargetsTest, SaveInSettingsNeedsAStoredStyle)
{
    Bench bench;
    for (const auto& [kind, id] : {std::pair{StyleDetails::Type, 33154u}, std::pair{StyleOffers::Type, 33202u}})
    {
        SCOPED_TRACE(id);
        int saved = 0;
        // Records the style id that the save command hands over.
        const auto keep = [&saved](int styleId) { saved = styleId; };
        auto own = StyleBase::CreateStyleFromType(kind);
        std::shared_ptr<CmdTarget> ownTarget;
        if (kind == StyleDetails::Type)
            ownTarget = std::make_shared<CmdTargetEditDetailsStyle>(own, bench.handler, keep);
        else
            ownTarget = std::make_shared<CmdTargetEditOffersStyle>(own, bench.handler, keep);
        // A style not held in the container gets a disabled save command.
        EXPECT_EQ(Update(*ownTarget, id).Enabled(), false);

        auto stored = StyleBase::CreateStyleFromType(kind);
        stored->SetName(QStringLiteral("Zapisany"));
        // Once added, the style has a container id to hand over.
        StylesContainer::Instance().AddStyle(stored);
        std::shared_ptr<CmdTarget> storedTarget;
        if (kind == StyleDetails::Type)
            storedTarget = std::make_shared<CmdTargetEditDetailsStyle>(stored, bench.handler, keep);
        else
            storedTarget = std::make_shared<CmdTargetEditOffersStyle>(stored, bench.handler, keep);
        EXPECT_EQ(Update(*storedTarget, id).Enabled(), true);
        ASSERT_TRUE(storedTarget->ExecuteCommand(id));
        EXPECT_EQ(saved, stored->GetId());
        // Removed again so the singleton container is left as it was for later cases.
        StylesContainer::Instance().RemoveStyle(stored->GetId());
    }
}

namespace
{
// The controls the pen, font, name, width and line-type commands are shown in and chosen with.
enum class Control
{
    PenColour,
    PenType,
    PenWidth,
    FontName,
    FontSize,
    Name,
    LineType,
};

// parameter names the GDI object or value slot that is read and written; the Name cases ignore it
// and pass 0.
struct ControlCase
{
    StyleType kind;
    std::uint32_t id;
    Control control;
    int parameter;
    std::uint32_t discard;
};

// The first face is seeded into font styles and the second is the one chosen.
const QStringList kFaces = {QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Tahoma")};

// What the style holds for the case, as text.
QString Held(const StyleBase& style, const ControlCase& entry)
{
    // A pen or font that is absent reads as an empty string in the cases below.
    const GdiObject object = style.GetGdiObject(entry.parameter);
    const LogPen* pen = object.Pen();
    const LogFont* font = object.Font();
    switch (entry.control)
    {
    case Control::PenColour:
        return pen ? QString::number(pen->lopnColor.Value()) : QString();
    case Control::PenType:
        return pen ? QString::number(pen->lopnStyle) : QString();
    case Control::PenWidth:
        return pen ? QString::number(pen->lopnWidth.x) : QString();
    case Control::FontName:
        return font ? font->FaceName() : QString();
    case Control::FontSize:
        // The stored height is turned back into points so it compares with the combo's point
        // sizes.
        return font ? QString::number(StyleEditCmdHelper::FontHeightToPoints(font->lfHeight)) : QString();
    case Control::Name:
        return style.GetName();
    case Control::LineType:
        return QString::number(style.GetValue(entry.parameter));
    }
    return {};
}

// The control as the ribbon builds it, with the case's first value in the style.
std::unique_ptr<RibbonControl> MakeControl(StyleBase& style, const ControlCase& entry)
{
    switch (entry.control)
    {
    case Control::PenColour:
    {
        // Every pen case starts from a solid, 1-wide green pen, so each of the pen's three
        // properties has a known first value.
        style.SetGdiObject(entry.parameter, StyleDefaults::Pen(LogPen::kStyleSolid, 1, kGreen));
        auto gallery = std::make_unique<GalleryControl>(entry.id);
        // Red sits at index 0 and green at index 1, so Choose can select red by index.
        gallery->AddItem(static_cast<std::uint32_t>(kRed), QStringLiteral("kolor"));
        gallery->AddItem(static_cast<std::uint32_t>(kGreen), QStringLiteral("kolor"));
        return gallery;
    }
    case Control::PenType:
    case Control::PenWidth:
    case Control::LineType:
    {
        style.SetGdiObject(entry.parameter, StyleDefaults::Pen(LogPen::kStyleSolid, 1, kGreen));
        if (entry.control == Control::LineType)
            style.SetValue(entry.parameter, 0);
        auto combo = std::make_unique<RibbonComboBoxControl>(entry.id);
        // Seven numbered items, 0 to 6, for type, width and line-type choices.
        for (int item = 0; item < 7; ++item)
            combo->AddItem(QString::number(item));
        return combo;
    }
    case Control::FontName:
    case Control::FontSize:
    {
        // A 10-point, normal-weight font in the first face.
        style.SetGdiObject(entry.parameter, StyleDefaults::Font(StyleEditCmdHelper::PointsToFontHeight(10),
                                                               LogFont::kWeightNormal, kFaces[0]));
        auto combo = std::make_unique<RibbonComboBoxControl>(entry.id);
        if (entry.control == Control::FontName)
            for (const QString& face : kFaces)
                combo->AddItem(face);
        else
            for (const int size : StyleEditCmdHelper::kFontSizes)
                combo->AddItem(QString::number(size), size);
        return combo;
    }
    case Control::Name:
        // A name unlike the one Choose types, so the change is visible.
        style.SetName(QStringLiteral("Przed zmianą"));
        return std::make_unique<RibbonEditControl>(entry.id);
    }
    return nullptr;
}

// Chooses the case's second value in the control; returns what the style then holds.
QString Choose(RibbonControl& control, const ControlCase& entry)
{
    auto* combo = qobject_cast<RibbonComboBoxControl*>(&control);
    auto* edit = qobject_cast<RibbonEditControl*>(&control);
    switch (entry.control)
    {
    case Control::PenColour:
        static_cast<GalleryControl&>(control).SetSelectedItem(0);
        return QString::number(kRed);
    case Control::PenType:
    case Control::LineType:
        // Index 2 is expected to store 2, because index and stored value coincide for these
        // combos.
        combo->SetCurSel(2);
        return QStringLiteral("2");
    case Control::PenWidth:
        // Index 3 is expected to give width 4. Shown adds kMinPenWidth to the index, and the
        // seeded width 1 must show at index 0, so these expectations need that offset to be 1.
        combo->SetCurSel(3);
        return QStringLiteral("4");
    case Control::FontName:
        combo->SetCurSel(1);
        // Both the selection and the edit text are set, so the face is the same whichever one the
        // target reads.
        combo->SetEditText(kFaces[1]);
        return kFaces[1];
    case Control::FontSize:
        // Index 7 of kFontSizes, read back through the same table in Shown.
        combo->SetCurSel(7);
        return QString::number(StyleEditCmdHelper::kFontSizes[7]);
    case Control::Name:
        edit->SetEditText(QStringLiteral("Po zmianie"));
        return edit->GetEditText();
    }
    return {};
}

// What the control shows after an update.
QString Shown(RibbonControl& control, const ControlCase& entry)
{
    auto* combo = qobject_cast<RibbonComboBoxControl*>(&control);
    auto* edit = qobject_cast<RibbonEditControl*>(&control);
    switch (entry.control)
    {
    case Control::PenColour:
        return QString::number(static_cast<GalleryControl&>(control).GetCheckedItem());
    case Control::PenType:
    case Control::LineType:
        return QString::number(combo->GetCurSel());
    case Control::PenWidth:
        return QString::number(combo->GetCurSel() + StyleEditCmdHelper::kMinPenWidth);
    case Control::FontName:
        // Nothing selected gives an empty string, so a value missing from the list shows up as a
        // mismatch.
        return combo->GetCurSel() >= 0 ? combo->GetItem(combo->GetCurSel()).caption : QString();
    case Control::FontSize:
        return combo->GetCurSel() >= 0 ? QString::number(StyleEditCmdHelper::kFontSizes[std::size_t(combo->GetCurSel())])
                                       : QString();
    case Control::Name:
        return edit->GetEditText();
    }
    return {};
}

// Any kind other than window or element gets a formation target.
std::shared_ptr<CmdTarget> MakeChartTarget(StyleType kind, const std::shared_ptr<StyleBase>& style,
                                           StyleEditModeHandler& handler)
{
    if (kind == StyleChartWindow::Type)
        return std::make_shared<CmdTargetEditChartWindowStyle>(style, handler, nullptr);
    if (kind == StyleChartElement::Type)
        return std::make_shared<CmdTargetEditChartElementStyle>(style, handler, nullptr);
    return std::make_shared<CmdTargetEditFormationStyle>(style, handler, nullptr);
}
}

// Every pen, font, name and line-type command: the control shows the style's value, a
// choice writes it and shows it, and "Odrzuć" puts the first value back in style and control.
TEST(ChartStyleCmdTargetsTest, ControlCommandsShowWriteAndUndo)
{
    Bench bench;
    using W = StyleChartWindow;
    using E = StyleChartElement;
    using F = StyleFormation;
    // Each row is one command, with its control kind, the style slot it writes and the discard id
    // used for it; each style type's discard ids are spread across its rows.
    const ControlCase cases[] = {
        {W::Type, 33319, Control::PenColour, W::ParamGridPen, 33339},
        {W::Type, 33320, Control::PenType, W::ParamGridPen, 33339},
        {W::Type, 33321, Control::PenWidth, W::ParamGridPen, 33463},
        {W::Type, 33310, Control::FontName, W::ParamHeaderFont, 33339},
        {W::Type, 33311, Control::FontSize, W::ParamHeaderFont, 33339},
        {W::Type, 33328, Control::FontName, W::ParamAxisFont, 33463},
        {W::Type, 33329, Control::FontSize, W::ParamAxisFont, 33339},
        {W::Type, 33337, Control::Name, 0, 33339},
        {E::Type, 33350, Control::LineType, E::ParamLineType, 33463},
        {E::Type, 33356, Control::Name, 0, 33358},
        {F::Type, 33640, Control::PenColour, F::ParamBaseLinePen, 33654},
        {F::Type, 33642, Control::PenType, F::ParamBaseLinePen, 33654},
        {F::Type, 33644, Control::PenWidth, F::ParamBaseLinePen, 33463},
        {F::Type, 33641, Control::PenColour, F::ParamExtensionPen, 33654},
        {F::Type, 33643, Control::PenType, F::ParamExtensionPen, 33463},
        {F::Type, 33645, Control::PenWidth, F::ParamExtensionPen, 33654},
        {F::Type, 33647, Control::FontName, F::ParamFont, 33654},
        {F::Type, 33648, Control::FontSize, F::ParamFont, 33463},
        {F::Type, 33653, Control::Name, 0, 33654},
    };
    for (const ControlCase& entry : cases)
    {
        SCOPED_TRACE(testing::Message() << "id " << entry.id);
        std::shared_ptr<StyleBase> style = StyleBase::CreateStyleFromType(entry.kind);
        std::unique_ptr<RibbonControl> control = MakeControl(*style, entry);
        // The first value and the full snapshot are taken after MakeControl has seeded the style.
        const QString before = Held(*style, entry);
        const std::vector<qint32> values = Values(*style);
        std::shared_ptr<CmdTarget> target = MakeChartTarget(entry.kind, style, bench.handler);

        CmdUI shownBefore(entry.id, control.get());
        target->UpdateCommandUI(shownBefore);
        EXPECT_TRUE(shownBefore.Enabled());
        EXPECT_EQ(Shown(*control, entry), before);

        const QString after = Choose(*control, entry);
        // Guards the undo check: if the choice equalled the first value, the discard would prove
        // nothing.
        ASSERT_NE(after, before);
        // The notification carries the control, and the target reads the choice from that control.
        NotifyInfo info(entry.id, NotifyCodes::Execute, control.get());
        ASSERT_TRUE(target->SendNotify(info));
        EXPECT_EQ(Held(*style, entry), after);
        CmdUI shownAfter(entry.id, control.get());
        target->UpdateCommandUI(shownAfter);
        EXPECT_EQ(Shown(*control, entry), after);

        // The discard must restore the slot and leave every snapshot value as it was before the
        // choice.
        ASSERT_TRUE(target->ExecuteCommand(entry.discard));
        EXPECT_EQ(Held(*style, entry), before);
        EXPECT_EQ(Values(*style), values);
        CmdUI shownUndone(entry.id, control.get());
        target->UpdateCommandUI(shownUndone);
        EXPECT_EQ(Shown(*control, entry), before);
    }
}

// "Szerokość" on the element tab is a combo box: an update selects a listed width or types any
// other into its edit part; a chosen or typed width is stored as its absolute value, at least 1.
TEST(ChartStyleCmdTargetsTest, ElementWidthComboOfTheTabShowsAndTakesTheWidth)
{
    StyleEditBench bench;
    // Builds the style edit tabs so the combo under test is the one the ribbon really creates.
    ASSERT_TRUE(bench.factory.CreateStyleEditTabs());
    auto* tab = dynamic_cast<QuorvantaTab*>(bench.Ribbon().FindTab(33361));
    ASSERT_TRUE(tab && tab->Prepare());
    auto* combo = qobject_cast<RibbonComboBoxControl*>(tab->FindControl(33347));
    ASSERT_NE(combo, nullptr);
    // The combo must be editable for the typed widths below.
    ASSERT_FALSE(combo->IsDropDownList());

    using E = StyleChartElement;
    const std::shared_ptr<StyleBase> style = StyleBase::CreateStyleFromType(E::Type);
    style->SetValue(E::ParamWidth, 7);
    const auto target = std::make_shared<CmdTargetEditChartElementStyle>(style, bench.handler, nullptr);
    const auto shown = [&] {
        CmdUI cmdUI(33347, combo);
        target->UpdateCommandUI(cmdUI);
        EXPECT_TRUE(cmdUI.Enabled());
        return std::make_pair(combo->GetCurSel(), combo->GetEditText());
    };
    // Width 7 is not listed, so nothing is selected and the edit part shows 7; width 10 is listed
    // at index 3.
    EXPECT_EQ(shown(), std::make_pair(-1, QStringLiteral("7")));
    style->SetValue(E::ParamWidth, 10);
    EXPECT_EQ(shown(), std::make_pair(3, QStringLiteral("10")));

    const auto execute = [&] {
        NotifyInfo info(33347, NotifyCodes::Execute, combo);
        EXPECT_TRUE(target->SendNotify(info));
        return style->GetValue(E::ParamWidth);
    };
    combo->ChooseItem(6);
    // Item 6 stores 75, and the following update shows it selected.
    EXPECT_EQ(execute(), 75);
    EXPECT_EQ(shown(), std::make_pair(6, QStringLiteral("75")));
    // Typed text: 33 is kept, -12 becomes 12, 0 is raised to 1, and text that is not a number also
    // ends at 1.
    const std::pair<QString, int> typed[] = {{"33", 33}, {"-12", 12}, {"0", 1}, {"szeroko", 1}};
    for (const auto& [text, stored] : typed)
    {
        combo->SetEditText(text);
        EXPECT_EQ(execute(), stored) << text.toStdString();
    }
    // Width 1 is shown as the first listed item.
    EXPECT_EQ(shown(), std::make_pair(0, QStringLiteral("1")));
    // The discard restores 7, the value held when the target was made, and the combo shows it
    // unlisted again.
    ASSERT_TRUE(target->ExecuteCommand(33358));
    EXPECT_EQ(style->GetValue(E::ParamWidth), 7);
    EXPECT_EQ(shown(), std::make_pair(-1, QStringLiteral("7")));
}

TEST(ChartStyleCmdTargetsTest, EachIndicatorColourButtonShowsItsColour)
{
    StyleEditBench bench;
    using W = StyleChartWindow;
    const std::shared_ptr<StyleBase> style = StyleBase::CreateStyleFromType(W::Type);
    for (int i = 0; i < 6; ++i)
        style->SetValue(W::ParamFirstIndicatorColor + i, kGreen);
    const RibbonImageManager& images = bench.Ribbon().GetCommandBars()->GetImageManager();
    // Samples pixel (7, 7) of the 16x16 small icon as the swatch's colour.
    const auto shown = [&images](std::uint32_t id) {
        return images.Icon(id, RibbonImageManager::kSmall).pixmap(16, 16).toImage().pixelColor(7, 7);
    };
    // The same id order as the colour table above, where the last two ids write offsets 5 and 4.
    const std::uint32_t ids[] = {33592, 33593, 33594, 33595, 33597, 33596};
    {
        // The target lives only in this scope, so the checks after the scope see the icons once
        // the target is gone.
        const auto target = std::make_shared<CmdTargetEditChartWindowStyle>(style, bench.handler, nullptr);
        for (const std::uint32_t id : ids)
        {
            EXPECT_TRUE(images.HasCustomIcon(id)) << id;
            // kGreen is expected to show as pure green here, and kRed as pure red below.
            EXPECT_EQ(shown(id), QColor(0, 255, 0)) << id;
        }
        ASSERT_TRUE(SendColour(*target, 33597, kRed));
        // Only the swatch of the button that was sent changes.
        EXPECT_EQ(shown(33597), QColor(255, 0, 0));
        EXPECT_EQ(shown(33596), QColor(0, 255, 0));
    }
    // The editing over, the buttons give their swatches up.
    for (const std::uint32_t id : ids)
        EXPECT_FALSE(images.HasCustomIcon(id)) << id;
}
