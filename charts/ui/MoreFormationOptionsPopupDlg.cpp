/*
 * Builds the formation "Więcej opcji" popup and sends each control's edit to the active formation
 * through ActiveObjectsContainer's Cbs parameter calls under kFormations. The constructor lays out
 * a four-column grid: line rows, font buttons, the colour grid, then the footer. Every value
 * control is tagged with a kParameter property, and FillValues later finds controls by that
 * property alone to enable them and load their values. Combos apply at once through Apply and font
 * buttons through ChangeFont. Colour buttons open a single picker whose hot colour is previewed
 * with ChangeCbsParams, then kept by OnColorPicked or dropped by OnHotColorCleared.
 */
#include "charts/ui/MoreFormationOptionsPopupDlg.h"

#include "charts/ui/GridLineStyleCombo.h"
#include "modulelibs/chart/ChartStyles.h"
#include "platform/modules/ActiveObjectsContainer.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/ui/DialogServices.h"
#include "platform/ui/MessageBoxFlags.h"
#include "ribbon/controls/ButtonColor.h"
#include "ribbon/controls/CommonBitmapButton.h"
#include "ribbon/galleries/ColorMarkers.h"
#include "ribbon/popups/Separator.h"
#include "styles/engine/StyleFormation.h"
#include "styles/engine/StylesContainer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace
{

// Passed as the first argument of every Cbs call in this file, so all reads, changes and restores
// work on the same set of parameters.
constexpr int kFormations = 3;
// Width combos offer 1 to kWidths, and each item's data is the width itself, so item 0 holds 1 and
// item 6 holds 7.
constexpr int kWidths = 7;
// Property that marks a value control with its parameter; FillValues skips every child that lacks
// it.
constexpr char kParameter[] = "parameter";
// The value a command button sends for its parameter.
constexpr char kCommand[] = "command";

}

MoreFormationOptionsPopupDlg::MoreFormationOptionsPopupDlg(RibbonControlPopupEx* control, ChartConsumer* charts,
                                                           PopupBarBase::IPopupAreaObserver& areaObserver, Options options,
                                                           QWidget* parent)
    : MoreOptionsPopupBarDlgBase(control, areaObserver, std::move(options), parent)
    , m_charts(charts)
{
    // Four columns: caption, style combo, width combo and colour button; section headings, the
    // font row and the footer span all four.
    auto* layout = new QGridLayout(this);
    int row = 0;
    AddSection(*layout, row, QStringLiteral("Linie formacji"));
    const struct
    {
        const char* caption;
        // Control ids, which SetToolTips later looks up through ControlById.
        std::uint32_t style, width, colour;
        // Only the colour parameter is listed; the style and width parameters are taken as offsets
        // from it, so with colourParameter C the style combo edits C+2 and the width combo edits
        // C+1.
        int colourParameter;
    } lines[] = {
        {"Linia bazowa:", 1246, 1249, 1252, ChartStyles::kBaseLineColour},
        {"Linia przedłużenia:", 1163, 1166, 1170, ChartStyles::kExtensionColour},
    };
    for (const auto& line : lines)
    {
        layout->addWidget(new QLabel(QString::fromUtf8(line.caption), this), row, 0);
        layout->addWidget(AddCombo(line.style, line.colourParameter + 2, false), row, 1);
        layout->addWidget(AddCombo(line.width, line.colourParameter + 1, true), row, 2);
        layout->addWidget(AddColorButton(line.colour, line.colourParameter, QString()), row, 3);
        ++row;
    }
    AddSection(*layout, row, QStringLiteral("Czcionka"));
    auto* fonts = new QHBoxLayout;
    const struct
    {
        std::uint32_t id, image;
        // Sent by ChangeFont as the kFontSize value instead of a size; kStyleValue is the same
        // value OnColorHot sends for "Domyślny".
        int command;
    } fontButtons[] = {
        {1227, 6, ActiveObjectsContainer::kStepLarger},
        {1230, 7, ActiveObjectsContainer::kStepSmaller},
        {1233, 8, ActiveObjectsContainer::kStyleValue},
    };
    for (const auto& font : fontButtons)
        fonts->addWidget(AddFontButton(font.id, font.image, font.command));
    // The stretch keeps the three font buttons packed to the left.
    fonts->addStretch();
    // row++ moves past the font row, so the next heading goes below it.
    layout->addLayout(fonts, row++, 0, 1, 4);
    AddSection(*layout, row, QStringLiteral("Pozostałe"));
    const struct
    {
        const char* caption;
        std::uint32_t id;
        int parameter;
    } colours[] = {
        {"Kolor tekstu", 1243, StyleFormation::ParamTextColor},
        {"Kolor wypełnienia", 1181, StyleFormation::ParamFillColor},
        {"Kolor tekstu etykiety", 1185, StyleFormation::ParamLabelTextColor},
        {"Kolor tła etykiety", 1188, StyleFormation::ParamLabelBkColor},
        {"Kolor ramki etykiety", 1192, StyleFormation::ParamLabelFrameColor},
        {"Kolor łącznika etykiety", 1196, StyleFormation::ParamConnectorColor},
    };
    // Two colour buttons per row, each spanning two columns: i=3 goes to row+1, column 2, and i=4
    // goes to row+2, column 0.
    for (std::size_t i = 0; i < std::size(colours); ++i)
    {
        const auto& colour = colours[i];
        layout->addWidget(AddColorButton(colour.id, colour.parameter, QString::fromUtf8(colour.caption)),
                          row + int(i / 2), int(i % 2) * 2, 1, 2);
    }
    // Counts the rows used, rounded up: six colours take (6+1)/2 = 3 rows, and five would also
    // take 3.
    row += int(std::size(colours) + 1) / 2;
    AddFooter(*layout, row, 4);
    // Start calls the virtual SetToolTips and FillValues. Called from this constructor body, they
    // dispatch to this class's overrides, and by then every control exists for ControlById to
    // find.
    Start();
}

QComboBox* MoreFormationOptionsPopupDlg::AddCombo(std::uint32_t id, int parameter, bool widths)
{
    // Only width combos get their items here; style items come from GridLineStyleCombo. In both
    // cases the item data is what Apply sends and what FillValues matches with findData.
    QComboBox* combo = widths ? new QComboBox(this) : new GridLineStyleCombo(this);
    if (widths)
        for (int width = 1; width <= kWidths; ++width)
            combo->addItem(QString::number(width), width);
    combo->setProperty(kControlId, id);
    combo->setProperty(kParameter, parameter);
    // activated fires only on a user's choice, so FillValues setting the index does not apply the
    // value again.
    connect(combo, &QComboBox::activated, this, [this, combo, parameter](int index) {
        Apply(parameter, combo->itemData(index).toInt());
    });
    return combo;
}

ButtonColor* MoreFormationOptionsPopupDlg::AddColorButton(std::uint32_t id, int parameter, const QString& caption)
{
    auto* button = new ButtonColor(caption, this);
    // Captioned buttons in the colour grid stretch to fill their two columns; the uncaptioned
    // line-colour buttons keep their own width.
    if (!caption.isEmpty())
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setProperty(kControlId, id);
    button->setProperty(kParameter, parameter);
    connect(button, &QAbstractButton::clicked, this, [this, button, parameter] { OpenPicker(button, parameter); });
    return button;
}

CommonBitmapButton* MoreFormationOptionsPopupDlg::AddFontButton(std::uint32_t id, std::uint32_t imageId, int command)
{
    auto* button = new CommonBitmapButton(imageId, this);
    button->setProperty(kControlId, id);
    // Every font button carries kFontSize, so FillValues enables and disables them with the rest;
    // since they are neither combos nor colour buttons, no value is set on them.
    button->setProperty(kParameter, ChartStyles::kFontSize);
    button->setProperty(kCommand, command);
    connect(button, &QAbstractButton::clicked, this, [this, command] { ChangeFont(command); });
    return button;
}

void MoreFormationOptionsPopupDlg::AddSection(QGridLayout& layout, int& row, const QString& caption)
{
    auto* separator = new Separator(caption, this);
    QFont bold = separator->font();
    bold.setBold(true);
    separator->setFont(bold);
    // row++ leaves row at the first line under the heading.
    layout.addWidget(separator, row++, 0, 1, 4);
}

ActiveObjectsContainer* MoreFormationOptionsPopupDlg::Active() const
{
    // Null when there is no chart consumer, no active objects, or the active object is not a
    // formation; every action below returns early on null.
    ActiveObjectsContainer* active = m_charts ? m_charts->GetActiveObjects() : nullptr;
    return active && active->IsFormationActive() ? active : nullptr;
}

void MoreFormationOptionsPopupDlg::FillValues()
{
    const ActiveObjectsContainer* active = Active();
    for (QWidget* child : findChildren<QWidget*>())
    {
        if (!child->property(kParameter).isValid())
            continue;
        // Without an active formation the controls are disabled but keep whatever values they last
        // showed.
        child->setEnabled(active != nullptr);
        if (!active)
            continue;
        const int value = active->GetCbsParams(kFormations, child->property(kParameter).toInt());
        if (auto* combo = qobject_cast<QComboBox*>(child))
            combo->setCurrentIndex(combo->findData(value));
        else if (auto* button = qobject_cast<ButtonColor*>(child))
            button->SetColor(value);
    }
    EnableFooter(active != nullptr);
}

void MoreFormationOptionsPopupDlg::Apply(int parameter, int value)
{
    ActiveObjectsContainer* active = Active();
    if (!active)
        return;
    // Changes and applies in one step, whereas a colour hovered in the picker is only changed
    // until it is picked.
    active->ChangeCbsParams(kFormations, parameter, value);
    active->ApplyCbsParams();
    active->RedrawDialogAfterStyleChanged(kFormations);
}

// Font steps are commands: they leave a colour still previewed as it is.
void MoreFormationOptionsPopupDlg::ChangeFont(int command)
{
    ActiveObjectsContainer* active = Active();
    if (!active)
        return;
    // The command goes through the kFontSize parameter slot, and ApplyCbsParams is not called
    // afterwards.
    active->ChangeCbsParams(kFormations, ChartStyles::kFontSize, command);
    active->RedrawDialogAfterStyleChanged(kFormations);
}

void MoreFormationOptionsPopupDlg::OpenPicker(QWidget* button, int parameter)
{
    const ActiveObjectsContainer* active = Active();
    // m_picker is a QPointer and the window deletes itself on close, so it becomes null once the
    // picker closes; while one picker is open, clicks on other colour buttons do nothing.
    if (m_picker || !active)
        return;
    // Remembered for OnColorHot, which receives only the colour.
    m_pickedParameter = parameter;
    m_picker = new ColorPickerPopupWindow(*this, AreaObserver(), this);
    m_picker->setAttribute(Qt::WA_DeleteOnClose);
    // The formation's own colour is marked, "Domyślny" while it has its style's.
    const int shown = active->GetCbsParams(kFormations, parameter);
    m_picker->SetSelectedColor(active->IsOwnCbsParams(kFormations, parameter) ? shown : ColorMarkers::kDefault, shown);
    // Anchored to the clicked button's screen rectangle; if it cannot be shown, the window is
    // deleted and no parameter is left pending.
    if (!m_picker->ShowAtAnchor(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
    {
        delete m_picker;
        m_pickedParameter = -1;
    }
}

void MoreFormationOptionsPopupDlg::OnColorHot(int color)
{
    ActiveObjectsContainer* active = Active();
    if (!active || m_pickedParameter < 0)
        return;
    // Preview only: OnColorPicked's ApplyCbsParams keeps the change and OnHotColorCleared's
    // CancelCbsParams undoes it. The "Domyślny" marker becomes kStyleValue, which gives back the
    // style's colour.
    active->ChangeCbsParams(kFormations, m_pickedParameter,
                            color == ColorMarkers::kDefault ? ActiveObjectsContainer::kStyleValue : color);
    active->RedrawDialogAfterStyleChanged(kFormations);
}

void MoreFormationOptionsPopupDlg::OnHotColorCleared()
{
    if (ActiveObjectsContainer* active = Active())
        active->CancelCbsParams();
}

void MoreFormationOptionsPopupDlg::OnColorPicked()
{
    if (ActiveObjectsContainer* active = Active())
    {
        active->ApplyCbsParams();
        active->RedrawDialogAfterStyleChanged(kFormations);
    }
    // The picker no longer edits a parameter; FillValues then shows the kept colour on its button.
    m_pickedParameter = -1;
    FillValues();
}

void MoreFormationOptionsPopupDlg::SetToolTips()
{
    // Pairs of control id and tooltip string id; the control ids are the ones given to the line,
    // font and colour controls in the constructor.
    static const std::pair<std::uint32_t, std::uint32_t> tips[] = {
        {1252, 1375}, {1249, 1374}, {1246, 1373}, {1170, 1378}, {1166, 1377}, {1163, 1376}, {1243, 1382}, {1181, 1383},
        {1185, 1384}, {1188, 1385}, {1192, 1386}, {1196, 1387}, {1227, 1379}, {1230, 1380}, {1233, 1381},
    };
    for (const auto& [controlId, stringId] : tips)
        SetToolTip(controlId, stringId);
    // The base call adds the tooltips of the footer buttons.
    MoreOptionsPopupBarDlgBase::SetToolTips();
}

void MoreFormationOptionsPopupDlg::RestoreValues()
{
    ActiveObjectsContainer* active = Active();
    if (!active)
        return;
    // The base "Przywróć" handler calls FillValues after this, so the controls then show the
    // restored values.
    active->CbsRestore(kFormations);
    active->RedrawDialogAfterStyleChanged(kFormations);
}

bool MoreFormationOptionsPopupDlg::CreateStyle(const QString& name)
{
    ActiveObjectsContainer* active = Active();
    // shown stays null when no formation is active or it has no style, and the single warning
    // below covers both cases.
    const std::shared_ptr<StyleBase> shown = active ? active->GetStyle(kFormations) : nullptr;
    // A copy, so renaming and adding it leave the formation's current style unchanged.
    const std::shared_ptr<StyleBase> style = shown ? shown->Copy() : nullptr;
    if (!style)
    {
        DialogServices::ShowMessageBox(QString(), QStringLiteral("Nie utworzono stylu \"%1\": nie zaznaczono formacji.").arg(name),
                                       MB_OK | MB_ICONWARNING);
        return false;
    }
    style->SetName(name);
    // The returned id is the style the formation is switched to below.
    const int styleId = StylesContainer::Instance().AddStyle(style);
    // A failed save only shows a warning; the style stays added and the formation still takes it.
    if (!SaveStyles())
        DialogServices::ShowMessageBox(QString(),
                                       QStringLiteral("Styl \"%1\" utworzono, ale nie zapisano go na dysku. Program spróbuje "
                                                      "zapisać go ponownie przy zamknięciu.")
                                           .arg(style->GetName()),
                                       MB_OK | MB_ICONWARNING);
    // The values set on the formation are now its style's own.
    active->CbsRestore(kFormations);
    // Switch, apply, then repaint; returning true lets the base close the popup bar.
    active->OnChangeStyle(kFormations, styleId);
    active->OnApplyStyle();
    active->RedrawDialogAfterStyleChanged(kFormations);
    return true;
}
