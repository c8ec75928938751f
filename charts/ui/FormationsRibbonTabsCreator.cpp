/*
 * Builds the formation ribbon tabs from the kTabs table, where each row names a tab string, the
 * formation types it serves, its settings group and the controls to put there. CreateTabs makes
 * one FormationTab per row, registers it with the ribbon bar and the factory, and hides it under
 * an orange context caption. The groups are built later, when the tab calls back into BuildGroups:
 * first the formation group, then the settings controls through AddPart, the attach popup and the
 * display options. Nothing is built when no chart consumer is available.
 */
#include "charts/ui/FormationsRibbonTabsCreator.h"

#include "charts/ui/AttachFormationToSerieHelper.h"
#include "charts/ui/FormationCommandIds.h"
#include "charts/ui/FormationFiboLevelsWindowManager.h"
#include "charts/ui/FormationFiboTimzoneLevelsWindowManager.h"
#include "charts/ui/FormationGannFanLevelsWindowManager.h"
#include "charts/ui/FormationTab.h"
#include "charts/ui/FormationsNumericValueEditControlPainter.h"
#include "charts/ui/MoreFormationOptionsPopupManager.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/IApplicationObject.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/toolkit/RibbonEditControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/ui/StringTable.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/controls/RibbonColorPopupBuilders.h"
#include "ribbon/controls/RibbonControlBuilders.h"
#include "ribbon/controls/RibbonGalleryBuilders.h"
#include "ribbon/controls/RibbonGlobals.h"
#include "ribbon/controls/RibbonControlPopupEx.h"
#include "ribbon/galleries/CheckBoxGalleryControl.h"
#include "platform/modules/StyleType.h"

#include <initializer_list>
#include <vector>

using namespace FormationCommandIds;
using P = FormationParam;

namespace
{

// The kinds of control a table row can ask for; AddPart turns each into one or more ribbon
// controls.
enum class Part
{
    ShowLabel,    // "Pokaż:" and "Etykietę"
    LabelCheck,   // "Etykieta" alone
    Extension,    // "Przedłużaj", "Do końca", "Do początku"
    Label,        // a caption over the controls after it
    Check,
    Edit,
    PricePopup,
    ChannelPopup,
    FiboLevels,
    TimeZoneLevels,
    GannLevels,
};

// One table entry; the fields its part does not use stay 0 or false.
struct Control
{
    Part part;
    // The control id for checks, edits and popups; for Part::Label it is the label's string id.
    std::uint32_t id = 0;
    // For checks and popups, the string id whose last line becomes the caption; 0 on a check sets
    // no caption.
    std::uint32_t captionId = 0;
    bool beginGroup = false;
    // Only edits use it, as their width.
    int width = 0;
};

// One tab: its string, its formation types, its settings group (0 falls back to the textbox group)
// and its controls.
struct TabRow
{
    std::uint32_t tabString;
    std::initializer_list<FormationType> types;
    std::uint32_t settingsGroup;
    std::initializer_list<Control> controls;
};

constexpr std::uint32_t kShowLabel = 33662;
constexpr std::uint32_t kExtendLabel = 33512;
constexpr std::uint32_t kDescriptionsLabel = 33518;
// Used as the settings group whenever a row gives 0.
constexpr std::uint32_t kTextboxSettingsGroup = 214;
constexpr std::uint32_t kDisplayOptionsGroup = 330;
constexpr std::uint32_t kStylePopupCaption = 33573;

// The tabs in the order they are made; every settings group ends with the "Powiąż" gallery.
const TabRow kTabs[] = {
    {155, {P::kLine, P::kSegment, P::kRay, P::kParallelChannel}, 257, {{Part::ShowLabel}, {Part::Extension}}},
    {123, {P::kAngleLine}, GROUP_ANGLE_LINE, {{Part::Edit, ID_ANGLE, 0, false, 60}, {Part::LabelCheck}, {Part::Extension}}},
    {224, {P::kVertical, P::kHorizontal}, 277, {{Part::ShowLabel}, {Part::Check, ID_SHOW_VALUE}}},
    {156, {P::kPitchfork}, 259, {{Part::ShowLabel}, {Part::Check, ID_PITCHFORK_CONNECTOR, 33480}}},
    {157, {P::kRegressionChannel}, GROUP_REGRESSION_CHANNEL,
     {{Part::ShowLabel}, {Part::Extension}, {Part::PricePopup, ID_CHANNEL_PRICE_POPUP, 33490, true},
      {Part::ChannelPopup, ID_CHANNEL_TYPE_POPUP, 33491}, {Part::Edit, ID_DEVIATION, 0, false, 95}}},
    {263, {P::kTriangle, P::kRectangle, P::kEllipse}, 264, {{Part::ShowLabel}, {Part::Check, ID_FILL, 33617}}},
    {160, {P::kFiboRetracement, P::kFiboProjection}, GROUP_FIBO,
     {{Part::ShowLabel}, {Part::FiboLevels, ID_FIBO_LEVELS, 33496}, {Part::Label, kDescriptionsLabel, 0, true}, {Part::Check, ID_FIBO_PERCENT, 33561}, {Part::Check, ID_FIBO_NUMERIC, 33562}}},
    {243, {P::kFiboTimeRange}, GROUP_TIME_RANGE,
     {{Part::ShowLabel}, {Part::FiboLevels, ID_TIME_RANGE_LEVELS, 33556}, {Part::Check, ID_TIME_RANGE_DESCRIPTION, 33558, true}}},
    {124, {P::kFiboFan, P::kFiboArcs}, GROUP_FIBO_FAN, {{Part::ShowLabel}, {Part::Check, ID_FAN_DESCRIPTION, 33565}}},
    {249, {P::kFiboTimeZones}, GROUP_TIME_ZONES,
     {{Part::ShowLabel}, {Part::Edit, ID_TIME_ZONE_MULTIPLIER, 0, true, 90},
      {Part::TimeZoneLevels, ID_TIME_ZONE_LEVELS, ID_TIME_ZONE_LEVELS}}},
    {250, {P::kGannFan}, GROUP_GANN_FAN,
     {{Part::GannLevels, ID_GANN_LEVELS, 33567}, {Part::ShowLabel}, {Part::Check, ID_GANN_DESCRIPTION, 33569}}},
    {251, {P::kGannLine, P::kGannGrid}, GROUP_GANN_LINE, {{Part::Edit, ID_GANN_INCREMENT, 0, false, 90}, {Part::LabelCheck}}},
    {255, {P::kCycleLines}, GROUP_CYCLE_LINES, {{Part::ShowLabel}, {Part::Edit, ID_CYCLE_LENGTH, 0, true, 100}}},
    {254, {}, 0, {}},
    {256, {P::kFan}, 270, {{Part::ShowLabel}, {Part::Check, ID_EXTEND_TO_END_SECOND, 0}}},
    {103, {P::kText}, 80, {}},
};

// Any link of the mediator chain may be missing; a gap yields null, and CreateTabs then builds
// nothing.
ChartConsumer* MediatorCharts()
{
    AppMediator* mediator = AppMediator::Instance();
    ConsumerManager* consumers = mediator ? mediator->GetConsumerManager() : nullptr;
    return consumers ? consumers->GetChartConsumer() : nullptr;
}

// New styles are written at once, beside the others; not kept back until the program ends.
bool SaveApplicationStyles()
{
    AppMediator* mediator = AppMediator::Instance();
    IApplicationObject* application = mediator ? mediator->GetApplicationObject() : nullptr;
    // False also comes back when there is no mediator or no application object.
    return application && application->SaveApplicationStyles(false);
}

QString CaptionOf(std::uint32_t stringId)
{
    // Only the last line of a multi-line string is used: "Tip\nCaption" gives "Caption", and a
    // string without a newline is kept whole.
    return StringTable::Instance().Get(stringId).section(QLatin1Char('\n'), -1);
}

RibbonControl* Add(RibbonGroupBase* group, int type, std::uint32_t id, const QString& caption = QString(),
                   bool beginGroup = false)
{
    // Creation can fail; every caller checks for null and treats it as a failed build.
    RibbonControl* control = AddRibbonControl(group, type, id);
    if (!control)
        return nullptr;
    // An empty caption leaves the control's caption as it was.
    if (!caption.isEmpty())
        control->SetCaption(caption);
    control->SetBeginGroup(beginGroup);
    return control;
}

RibbonControl* AddMenuPopup(RibbonGroupBase* group, std::uint32_t id, std::uint32_t captionId,
                            std::initializer_list<std::uint32_t> items)
{
    // A plain popup whose bar holds one button per item, each captioned from its own string id.
    RibbonControl* popup = Add(group, RibbonControlPopup, id, CaptionOf(captionId));
    if (!popup)
        return nullptr;
    auto bar = std::make_unique<RibbonPopupBar>();
    for (const std::uint32_t item : items)
    {
        auto button = std::make_unique<RibbonControl>(RibbonControlButton, item);
        button->SetCaption(CaptionOf(item));
        // The bar takes ownership of each button, registered under the item's id.
        bar->Add(std::move(button), item);
    }
    popup->SetCommandBar(std::move(bar));
    return popup;
}

// A levels button whose popup gets a window manager of its own.
template <typename Manager>
bool AddLevelsPopup(RibbonGroupBase* group, const Control& control, ChartConsumer* charts)
{
    // The popup exists before its manager, which keeps a pointer to it; ownership then moves to
    // the group.
    auto popup = std::make_unique<RibbonControlPopupEx>(control.id);
    popup->LoadStrings();
    popup->SetCaption(CaptionOf(control.captionId));
    popup->SetPopupWindowManager(std::make_unique<Manager>(nullptr, popup.get(), charts));
    return AddRibbonControlObject(group, std::move(popup), control.id) != nullptr;
}

// The width of a numeric edit's value: the angle's is widest.
int ValueWidthOf(std::uint32_t editId)
{
    switch (editId)
    {
    case ID_ANGLE:
        return 35;
    case ID_GANN_INCREMENT:
    case ID_DEVIATION:
        return 25;
    default:
        return 20;
    }
}

bool AddPart(RibbonGroupBase* group, const Control& control, ChartConsumer* charts)
{
    switch (control.part)
    {
    case Part::ShowLabel:
        // Two controls, the "Pokaż:" label and the label check box; && stops at the first failure.
        return Add(group, RibbonControlLabel, kShowLabel) && Add(group, RibbonControlCheckBox, ID_SHOW_LABEL, QStringLiteral("Etykietę"));
    case Part::LabelCheck:
        return Add(group, RibbonControlCheckBox, ID_SHOW_LABEL, QStringLiteral("Etykieta"));
    case Part::Extension:
        // A label that starts a new group, then the extend-to-end and extend-to-begin boxes.
        return Add(group, RibbonControlLabel, kExtendLabel, QString(), true)
               && Add(group, RibbonControlCheckBox, ID_EXTEND_TO_END, CaptionOf(33489))
               && Add(group, RibbonControlCheckBox, ID_EXTEND_TO_BEGIN, CaptionOf(33488));
    case Part::Label:
        return Add(group, RibbonControlLabel, control.id, QString(), control.beginGroup);
    case Part::Check:
        // ID_EXTEND_TO_END_SECOND is made a button, not a check box, and its captionId of 0 leaves
        // its caption unset.
        return Add(group, control.id == ID_EXTEND_TO_END_SECOND ? RibbonControlButton : RibbonControlCheckBox, control.id,
                   control.captionId ? CaptionOf(control.captionId) : QString(), control.beginGroup);
    case Part::Edit:
    {
        // A numeric edit draws its value through a custom painter sized by ValueWidthOf, and takes
        // its caption from the string with its own id.
        auto edit = std::make_unique<RibbonEditControl>(control.id);
        edit->SetCaption(CaptionOf(control.id));
        edit->SetCustomPainter(std::make_shared<FormationsNumericValueEditControlPainter>(ValueWidthOf(control.id)));
        edit->SetWidth(control.width);
        edit->SetBeginGroup(control.beginGroup);
        return AddRibbonControlObject(group, std::move(edit), control.id) != nullptr;
    }
    case Part::PricePopup:
    {
        RibbonControl* popup =
            AddMenuPopup(group, control.id, control.captionId, {ID_PRICE_OPEN, ID_PRICE_LOW, ID_PRICE_HIGH, ID_PRICE_CLOSE});
        // The price popup always starts a group, whatever the row's beginGroup says.
        if (popup)
            popup->SetBeginGroup(true);
        return popup != nullptr;
    }
    case Part::FiboLevels:
        return AddLevelsPopup<FormationFiboLevelsWindowManager>(group, control, charts);
    case Part::TimeZoneLevels:
        return AddLevelsPopup<FormationFiboTimzoneLevelsWindowManager>(group, control, charts);
    case Part::GannLevels:
        return AddLevelsPopup<FormationGannFanLevelsWindowManager>(group, control, charts);
    case Part::ChannelPopup:
        return AddMenuPopup(group, control.id, control.captionId, {ID_CHANNEL_RAFF, ID_CHANNEL_DEVIATION, ID_CHANNEL_AVERAGE})
               != nullptr;
    }
    return false;
}

bool AddAttachPopup(RibbonGroupBase* group)
{
    // The attach popup starts a group at the end of each settings group and holds one check-box
    // gallery driven by AttachFormationToSerieHelper.
    RibbonControl* popup = Add(group, RibbonControlPopup, ID_ATTACH, QString(), true);
    if (!popup)
        return false;
    auto bar = std::make_unique<RibbonPopupBar>();
    bar->Add(std::make_unique<CheckBoxGalleryControl>(std::make_shared<AttachFormationToSerieHelper>(),
                                                      CheckBoxGalleryControl::kUncheckedImageId,
                                                      CheckBoxGalleryControl::kCheckedImageId, ID_ATTACH),
             ID_ATTACH);
    popup->SetCommandBar(std::move(bar));
    return true;
}

// The formation styles' popup (its gallery's right-click menu opens the style editing).
bool AddStylePopup(RibbonGroupBase* group)
{
    RibbonControl* style = Add(group, RibbonControlPopup, ID_STYLE_POPUP, CaptionOf(kStylePopupCaption));
    if (!style)
        return false;
    style->SetCommandBar(std::make_unique<RibbonPopupBar>());
    // The gallery previews formation styles; if it cannot be added, the whole display group fails.
    if (!AddDynamicGallery(style, nullptr, CreateStylePreviewGalleryHelper(StyleTypes::Formation, QStringLiteral("formacji")),
                           ID_STYLE_GALLERY))
        return false;
    AddControlToolTip(style);
    SetSharedSmallIcon(ID_STYLE_POPUP);
    SetSharedLargeIcon(ID_STYLE_POPUP);
    return true;
}

// Styles are edited in extended mode only; the colours and lines of the active formation always.
bool AddDisplayOptions(FormationTab& tab, bool extended, ChartConsumer* charts)
{
    RibbonGroupBase* group = InsertRibbonGroup(&tab, kDisplayOptionsGroup);
    // A missing group, or in extended mode a failed style popup, stops the build.
    if (!group || (extended && !AddStylePopup(group)))
        return false;
    if (!AddColorPopupButtonWithDefault(group, ID_BASE_LINE_COLOR)
        || !AddColorPopupButtonWithDefault(group, ID_EXTENSION_COLOR))
        return false;
    auto more = std::make_unique<RibbonControlPopupEx>(ID_MORE_OPTIONS);
    more->LoadStrings();
    more->SetCaption(CaptionOf(ID_MORE_OPTIONS));
    // The more-options manager receives the extended flag and a saver it can call to write the
    // styles at once.
    more->SetPopupWindowManager(std::make_unique<MoreFormationOptionsPopupManager>(
        nullptr, more.get(), charts, MoreOptionsPopupBarDlgBase::Options{extended, SaveApplicationStyles}));
    return AddRibbonControlObject(group, std::move(more), ID_MORE_OPTIONS) != nullptr;
}

// The groups of a tab: "Formacja", its "Ustawienia", then "Opcje wyświetlania". A
// step that fails ends the build; what was made stays.
bool BuildGroups(FormationTab& tab, const TabRow& row, ChartConsumer* charts, bool extended)
{
    RibbonGroupBase* formation = InsertRibbonGroup(&tab, GROUP_FORMATION);
    if (!formation)
        return false;
    auto name = std::make_unique<RibbonEditControl>(ID_NAME);
    name->SetWidth(96);
    if (!AddRibbonControlObject(formation, std::move(name), ID_NAME)
        || !Add(formation, RibbonControlButton, ID_REMOVE, CaptionOf(33516))
        || !Add(formation, RibbonControlButton, ID_DUPLICATE, CaptionOf(33517)))
        return false;
    // A row whose settings group is 0 falls back to the textbox group, as the row without types or
    // controls does.
    RibbonGroupBase* settings = InsertRibbonGroup(&tab, row.settingsGroup ? row.settingsGroup : kTextboxSettingsGroup);
    if (!settings)
        return false;
    for (const Control& control : row.controls)
        if (!AddPart(settings, control, charts))
            return false;
    // The attach popup is added even to a settings group without controls.
    return AddAttachPopup(settings) && AddDisplayOptions(tab, extended, charts);
}

}

// Delegates with the chart consumer found through the mediator, which may be null.
FormationsRibbonTabsCreator::FormationsRibbonTabsCreator(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
    : FormationsRibbonTabsCreator(factory, ribbonBar, MediatorCharts())
{
}

FormationsRibbonTabsCreator::FormationsRibbonTabsCreator(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar,
                                                         ChartConsumer* charts)
    : RibbonTabsCreator(factory, ribbonBar)
    , m_charts(charts)
{
}

bool FormationsRibbonTabsCreator::CreateTabs()
{
    // Without a chart consumer no tab is made, and the build reports failure.
    if (!m_charts)
        return false;
    const bool extended = GetRibbonsFactory().IsExtendedMode();
    for (const TabRow& row : kTabs)
    {
        // The row without types gets kNoTool as its first type.
        const FormationType first = row.types.size() > 0 ? *row.types.begin() : P::kNoTool;
        // The callback builds the groups when the tab asks for them; row refers into the static
        // kTabs, so it outlives the tab.
        auto tab = std::make_unique<FormationTab>(*this, m_charts, first, [&row, charts = m_charts, extended](FormationTab& built) {
            return BuildGroups(built, row, charts, extended);
        });
        for (const FormationType type : row.types)
            tab->AddType(type);
        // The table's group id is stored even when it is 0, although BuildGroups uses the textbox
        // group in that case.
        tab->SetSettingsGroupId(row.settingsGroup);
        QuorvantaTab* added = GetRibbonBar().AddTab(row.tabString, std::move(tab));
        // A tab the bar refuses ends the loop, and the tabs made before it stay.
        if (!added)
            return false;
        GetRibbonsFactory().AddModuleTab(row.tabString, m_charts, added);
        added->SetContextColor(RibbonContextColorOrange);
        added->SetContextCaption(QStringLiteral("Formacja"));
        // Each tab starts hidden and shares the orange "Formacja" context with the others.
        added->SetVisible(false);
    }
    return true;
}
