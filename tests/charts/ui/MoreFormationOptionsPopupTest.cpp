/*
 * Tests the more-options popup for formations. The fixture makes an active empty chart with one
 * segment formation, hands a MoreFormationOptionsPopupManager to a ribbon popup control and shows
 * it at an anchor, then drives the options dialog through controls found by id. Combo choices,
 * picked colours and font steps are written both into the first formation's display map and into
 * the active objects' values; a hovered colour changes only the active value until it is picked.
 * CreateFormationStyleTest overrides PopupOptions to enable extended mode and a save callback
 * writing into a temporary folder, and covers naming, saving and reporting a new style.
 */
#include "charts/ui/FormationCommandIds.h"
#include "charts/ui/MoreFormationOptionsPopupDlg.h"
#include "charts/ui/MoreFormationOptionsPopupManager.h"
#include "charts/ui/SaveDisplayStyleToStylePopupDlg.h"
#include "modulelibs/chart/ChartStyles.h"
#include "platform/modules/ActiveObjectsContainer.h"
#include "ribbon/controls/ButtonColor.h"
#include "ribbon/controls/RibbonControlPopupEx.h"
#include "ribbon/controls/ToolTipsHTMLBase.h"
#include "ribbon/galleries/ColorMarkers.h"
#include "styles/engine/StyleDefaults.h"
#include "styles/engine/StyleFormation.h"
#include "styles/engine/StylesContainer.h"
#include "tests/charts/ui/EmptyChartWindow.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>

#include <map>
#include <memory>

#include <gtest/gtest.h>

using P = FormationParam;

namespace
{

// Key used with every parameter when reading the active objects' values and appliedParams in this
// file.
constexpr int kFormations = 3;

// Counts the paint events of a shown widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    // Counts each Paint event the widget receives and always returns false, so painting goes on
    // undisturbed.
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

class MoreFormationOptionsPopupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // PopupOptions is a virtual call made after construction, so a subclass's override takes
        // effect. The manager moves into m_control, and m_manager keeps a raw pointer to it.
        // ShowAtAnchor must succeed before GetOptionsDialog returns the dialog.
        TestApplication::Ensure();
        m_chart = MakeActiveEmptyChart(m_consumer);
        SelectNewFormation(*m_chart, P::kSegment);
        auto manager = std::make_unique<MoreFormationOptionsPopupManager>(nullptr, &m_control, &m_consumer, PopupOptions());
        m_manager = manager.get();
        m_control.SetPopupWindowManager(std::move(manager));
        ASSERT_TRUE(m_manager->ShowAtAnchor(QRect(100, 100, 20, 20)));
        m_dialog = m_manager->GetOptionsDialog();
        ASSERT_NE(m_dialog, nullptr);
    }
    void TearDown() override
    {
        // The popup is closed before the chart it reads from is deleted.
        m_manager->ClosePopup();
        delete m_chart;
    }

    virtual MoreOptionsPopupBarDlgBase::Options PopupOptions() { return {}; }
    // The first formation's own overrides. An empty map means it shows its style's values.
    const std::map<int, int>& Stored() const { return m_chart->Document().formations[0].display; }
    ActiveObjectsContainer& Active() { return *m_consumer.GetActiveObjects(); }
    // Both helpers return null when the id is missing or the widget is of another type, as
    // qobject_cast does, so tests assert before use.
    QComboBox* Combo(std::uint32_t id) const { return qobject_cast<QComboBox*>(m_dialog->ControlById(id)); }
    QAbstractButton* Button(std::uint32_t id) const { return qobject_cast<QAbstractButton*>(m_dialog->ControlById(id)); }

    ChartModuleConsumer m_consumer;
    ChartWindow* m_chart = nullptr;
    // The ribbon control that owns the popup, made with the more-options command id.
    RibbonControlPopupEx m_control{FormationCommandIds::ID_MORE_OPTIONS};
    MoreFormationOptionsPopupManager* m_manager = nullptr;
    MoreFormationOptionsPopupDlg* m_dialog = nullptr;
};

}

// A width or line style chosen is kept with the active formation at once: width item "1" is
// width 1, line-style item 4 is style 4.
TEST_F(MoreFormationOptionsPopupTest, AComboChoiceIsStoredWithTheActiveFormation)
{
    // The item index maps to the stored value. Width items are one above the index (0 gives 1, 6
    // gives 7, 2 gives 3); style items equal it (4 gives 4, 1 gives 1).
    const struct
    {
        std::uint32_t id;
        int item;
        int parameter;
        int value;
    } cases[] = {
        {1249, 0, ChartStyles::kBaseLineWidth, 1},   {1249, 6, ChartStyles::kBaseLineWidth, 7},
        {1246, 4, ChartStyles::kBaseLineStyle, 4},   {1166, 2, ChartStyles::kExtensionWidth, 3},
        {1163, 1, ChartStyles::kExtensionStyle, 1},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.id);
        QComboBox* combo = Combo(entry.id);
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(entry.item);
        // setCurrentIndex does not emit activated, so the signal is sent by hand as a user's
        // choice would send it.
        emit combo->activated(entry.item);
        EXPECT_EQ(Stored().at(entry.parameter), entry.value);
        // The choice must reach both the stored map and the active values.
        EXPECT_EQ(Active().GetCbsParams(kFormations, entry.parameter), entry.value);
    }
    // appliedParams gets no base line width entry for this key.
    EXPECT_FALSE(m_chart->Document().appliedParams.contains({kFormations, ChartStyles::kBaseLineWidth}));
}

// The picker previews the colour under the mouse on the formation only, "Domyślny" previews the
// style's colour, picking keeps it; a second picker does not open over the first. Each picker
// marks the formation's own colour, "Domyślny" while it has its style's.
TEST_F(MoreFormationOptionsPopupTest, AColourIsPreviewedThenKeptWhenPicked)
{
    const int red = StyleDefaults::Rgb(255, 0, 0);
    // The style's fill colour, read before any change, to compare against after a preview is
    // cleared.
    const int styleColour = Active().GetCbsParams(kFormations, StyleFormation::ParamFillColor);
    QAbstractButton* fill = Button(1181);
    ASSERT_NE(fill, nullptr);
    fill->click();
    ColorPickerPopupWindow* picker = m_dialog->Picker();
    ASSERT_NE(picker, nullptr);
    // With no colour of its own stored, the picker marks kDefault.
    EXPECT_EQ(picker->GetSelectedColor(), ColorMarkers::kDefault) << "the style's colour";
    // A second click keeps the same picker instead of opening another.
    fill->click();
    EXPECT_EQ(m_dialog->Picker(), picker);

    // A hovered colour changes the active value only; the stored map stays empty until a pick.
    m_dialog->OnColorHot(red);
    EXPECT_EQ(Active().GetCbsParams(kFormations, StyleFormation::ParamFillColor), red);
    EXPECT_TRUE(Stored().empty());
    // Clearing the hover brings back the style's colour.
    m_dialog->OnHotColorCleared();
    EXPECT_EQ(Active().GetCbsParams(kFormations, StyleFormation::ParamFillColor), styleColour);
    m_dialog->OnColorHot(red);
    // Picking stores the last hovered colour, red.
    m_dialog->OnColorPicked();
    EXPECT_EQ(Stored(), (std::map<int, int>{{StyleFormation::ParamFillColor, red}}));
    picker->close();
    // The close is only seen after the event loop runs, and then the dialog drops its picker.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_dialog->Picker(), nullptr);

    fill->click();
    ASSERT_NE(m_dialog->Picker(), nullptr);
    EXPECT_EQ(m_dialog->Picker()->GetSelectedColor(), red) << "the colour picked";
    // Hovering kDefault previews the style's colour. Picking it removes the stored entry rather
    // than storing kDefault.
    m_dialog->OnColorHot(ColorMarkers::kDefault);
    EXPECT_EQ(Active().GetCbsParams(kFormations, StyleFormation::ParamFillColor), styleColour);
    m_dialog->OnColorPicked();
    EXPECT_TRUE(Stored().empty());
    m_dialog->Picker()->close();
    QCoreApplication::processEvents();

    fill->click();
    ASSERT_NE(m_dialog->Picker(), nullptr);
    EXPECT_EQ(m_dialog->Picker()->GetSelectedColor(), ColorMarkers::kDefault) << "\"Domyślny\" picked";
}

// Each colour button edits its own colour of the active formation and the chart shows it.
TEST_F(MoreFormationOptionsPopupTest, EachColourButtonKeepsItsColourWithTheFormation)
{
    const struct
    {
        std::uint32_t id;
        int parameter;
        const char* caption;
    } cases[] = {
        {1243, StyleFormation::ParamTextColor, "Kolor tekstu"},
        {1181, StyleFormation::ParamFillColor, "Kolor wypełnienia"},
        {1185, StyleFormation::ParamLabelTextColor, "Kolor tekstu etykiety"},
        {1188, StyleFormation::ParamLabelBkColor, "Kolor tła etykiety"},
        {1192, StyleFormation::ParamLabelFrameColor, "Kolor ramki etykiety"},
        {1196, StyleFormation::ParamConnectorColor, "Kolor łącznika etykiety"},
    };
    int colour = StyleDefaults::Rgb(10, 20, 30);
    // The chart is sized, shown and watched so repaints can be counted.
    m_chart->resize(300, 200);
    m_chart->show();
    PaintCounter paints(*m_chart);
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.id);
        QAbstractButton* button = Button(entry.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(entry.caption));
        // Pending events are handled first, so the baseline excludes earlier paints.
        QCoreApplication::processEvents();
        const int painted = paints.count;
        button->click();
        ASSERT_NE(m_dialog->Picker(), nullptr);
        // Each case gets a fresh colour one above the last, so a value left from an earlier case
        // fails the check.
        m_dialog->OnColorHot(++colour);
        m_dialog->OnColorPicked();
        m_dialog->Picker()->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(Stored().at(entry.parameter), colour);
        // The button itself now shows the picked colour.
        EXPECT_EQ(qobject_cast<ButtonColor*>(button)->GetColor(), colour);
        // The chart repainted after the pick.
        EXPECT_GT(paints.count, painted);
    }
}

// The font buttons step the formation's text size at once, or give it its style's again; a colour
// still previewed stays a preview.
TEST_F(MoreFormationOptionsPopupTest, FontButtonsStepTheTextSizeAndLeaveAPreviewAlone)
{
    const int styleSize = Active().GetCbsParams(kFormations, ChartStyles::kFontSize);
    // The style's size must be above 6, the lowest size, so stepping down has room.
    ASSERT_GT(styleSize, 6);
    // A fill colour is left hovered but not picked, to show that font steps do not store it.
    Button(1181)->click();
    m_dialog->OnColorHot(StyleDefaults::Rgb(1, 2, 3));
    const struct
    {
        std::uint32_t id;
        int size;
    } steps[] = {{1227, styleSize + 1}, {1227, styleSize + 2}, {1230, styleSize + 1}, {1233, styleSize}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.id);
        ASSERT_NE(Button(step.id), nullptr);
        Button(step.id)->click();
        EXPECT_EQ(Active().GetCbsParams(kFormations, ChartStyles::kFontSize), step.size);
        // A size equal to the style's is not stored; any other size is.
        EXPECT_EQ(Stored().contains(ChartStyles::kFontSize), step.size != styleSize);
    }
    EXPECT_FALSE(Stored().contains(StyleFormation::ParamFillColor));
    EXPECT_EQ(Active().GetCbsParams(kFormations, StyleFormation::ParamFillColor), StyleDefaults::Rgb(1, 2, 3));

    // A size is bounded, and kept with the formation that was active.
    for (int i = 0; i < 40; ++i)
        Button(1230)->click();
    // Forty decreases end at 6, and that is the value stored.
    EXPECT_EQ(Stored().at(ChartStyles::kFontSize), 6);
}

// "Przywróć" gives the formation its style's values and every control shows them again.
TEST_F(MoreFormationOptionsPopupTest, RestoreBringsBackTheStylesValues)
{
    const int styleWidth = Active().GetCbsParams(kFormations, ChartStyles::kBaseLineWidth);
    QComboBox* width = Combo(1249);
    // Item 6 (width 7) is chosen unless the style's width is already 7, then item 0 (width 1), so
    // the choice always differs from the style.
    const int other = styleWidth == 7 ? 0 : 6;
    width->setCurrentIndex(other);
    emit width->activated(other);
    ASSERT_FALSE(Stored().empty());
    // Control 10 restores the style: the stored map empties and the width combo shows the style's
    // width again.
    qobject_cast<QAbstractButton*>(m_dialog->ControlById(10))->click();
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(width->currentData().toInt(), styleWidth);
}

TEST_F(MoreFormationOptionsPopupTest, WithNoActiveFormationNothingCanBeChanged)
{
    // With activeFormation at -1, FillValues disables every listed control and restore (10), while
    // 1284 stays enabled.
    const_cast<ChartDocument&>(m_chart->Document()).activeFormation = -1;
    m_dialog->FillValues();
    for (const std::uint32_t id : {1246u, 1249u, 1252u, 1163u, 1166u, 1170u, 1243u, 1181u, 10u})
        EXPECT_FALSE(m_dialog->ControlById(id)->isEnabled()) << id;
    EXPECT_TRUE(m_dialog->ControlById(1284)->isEnabled());
}

// In extended mode "Utwórz styl" makes the values shown a new formation style, written with the
// others, which the formation then takes.
class CreateFormationStyleTest : public MoreFormationOptionsPopupTest
{
protected:
    // Turns on extended mode with a save callback that counts its calls and either reports failure
    // or writes the styles into m_folder.
    MoreOptionsPopupBarDlgBase::Options PopupOptions() override
    {
        return {true, [this] {
                    ++m_saves;
                    return m_saveFails ? false : StylesContainer::Instance().SaveStyles(m_folder.path(), false);
                }};
    }
    // Chooses a combo item as a user would, sending activated by hand.
    void Select(std::uint32_t comboId, int item)
    {
        Combo(comboId)->setCurrentIndex(item);
        emit Combo(comboId)->activated(item);
    }
    // Open the picker, hover, pick, close: the full sequence needed to store a colour.
    void PickColour(std::uint32_t buttonId, int colour)
    {
        Button(buttonId)->click();
        m_dialog->OnColorHot(colour);
        m_dialog->OnColorPicked();
        m_dialog->Picker()->close();
    }

    // m_folder receives the written styles. m_dialogs lets tests read the message boxes shown.
    QTemporaryDir m_folder;
    ScopedFakeDialogs m_dialogs;
    int m_saves = 0;
    bool m_saveFails = false;
};

// Every control's tooltip is the rich text of its string: the caption in bold over the description.
TEST_F(MoreFormationOptionsPopupTest, EveryControlHasTheTooltipOfItsString)
{
    // Pairs of control id and tooltip string id.
    const std::pair<std::uint32_t, std::uint32_t> tips[] = {
        {1252, 1375}, {1249, 1374}, {1246, 1373}, {1170, 1378}, {1166, 1377}, {1163, 1376}, {1243, 1382},
        {1181, 1383}, {1185, 1384}, {1188, 1385}, {1192, 1386}, {1196, 1387}, {1227, 1379}, {1230, 1380},
        {1233, 1381}, {10, 353},     {1286, 354},   {1284, 111},
    };
    for (const auto& [controlId, stringId] : tips)
    {
        SCOPED_TRACE(controlId);
        const std::optional<ToolTipsHTMLBase::ToolTipStrings> strings = ToolTipsHTMLBase().LoadToolTipStrings(stringId);
        ASSERT_TRUE(strings.has_value());
        EXPECT_FALSE(strings->caption.isEmpty());
        EXPECT_FALSE(strings->description.isEmpty());
        const QString tip = m_dialog->ControlById(controlId)->toolTip();
        // The tip must equal exactly the HTML built from that string's caption and description.
        EXPECT_EQ(tip, ToolTipsHTMLBase::CreateHTMLToolTipContent(strings->caption, strings->description));
        EXPECT_TRUE(Qt::mightBeRichText(tip));
    }
    const QString larger = m_dialog->ControlById(1227)->toolTip();
    EXPECT_TRUE(larger.contains(QStringLiteral("Powiększ czcionkę")));
    EXPECT_TRUE(larger.contains(QStringLiteral("Umożliwia zwiększenie rozmiaru czcionki.")));
}

TEST_F(MoreFormationOptionsPopupTest, CreateStyleIsOfferedInExtendedModeOnly)
{
    // Without extended options the create-style button, 1286, is hidden.
    EXPECT_TRUE(m_dialog->ControlById(1286)->isHidden());
}

TEST_F(CreateFormationStyleTest, TheValuesShownBecomeANamedStyleThatTheFormationTakes)
{
    ASSERT_FALSE(m_dialog->ControlById(1286)->isHidden());
    const int labelColour = StyleDefaults::Rgb(12, 34, 56);
    // Width item 4, extension style item 3, a label background colour and one font step are set
    // before the style is made.
    Select(1249, 4);
    Select(1163, 3);
    PickColour(1188, labelColour);
    Button(1227)->click();
    std::map<int, int> shown;
    // Records every display parameter as shown, to check that the new style reproduces them.
    for (const int parameter : ChartStyles::kFormationDisplayParameters)
        shown[parameter] = Active().GetCbsParams(kFormations, parameter);

    qobject_cast<QAbstractButton*>(m_dialog->ControlById(1286))->click();
    SaveDisplayStyleToStylePopupDlg* popup = m_dialog->StyleNamePopup();
    ASSERT_NE(popup, nullptr);
    // The surrounding spaces are trimmed: the style is then found under the name without them.
    popup->NameEdit()->setText(QStringLiteral("  Moja linia  "));
    popup->OkButton()->click();

    const int styleId = StylesContainer::Instance().FindStyle(QStringLiteral("Moja linia"));
    ASSERT_GT(styleId, 0);
    const std::shared_ptr<StyleBase> style = StylesContainer::Instance().FindStyle(styleId, StyleFormation::Type);
    ASSERT_NE(style, nullptr);
    // The formation takes the new style and loses its own overrides, yet every shown value stays
    // as it was.
    EXPECT_EQ(m_chart->Document().formations[0].styleId, styleId);
    EXPECT_TRUE(Stored().empty());
    for (const auto& [parameter, value] : shown)
        EXPECT_EQ(Active().GetCbsParams(kFormations, parameter), value) << parameter;
    EXPECT_EQ(style->GetValue(StyleFormation::ParamLabelBkColor), labelColour);
    // One save, no message box, and the popup is closed.
    EXPECT_EQ(m_saves, 1);
    EXPECT_TRUE(m_dialogs.MessageBox().Boxes().empty());
    EXPECT_FALSE(m_manager->IsPopupShown());

    // What was written reads back as it was made.
    const GdiObject pen = style->GetGdiObject(StyleFormation::ParamBaseLinePen);
    // Spoiling the in-memory values and then loading from the folder shows that both the colour
    // and the pen were written.
    style->SetValue(StyleFormation::ParamLabelBkColor, 0);
    style->SetGdiObject(StyleFormation::ParamBaseLinePen, GdiObject());
    StylesContainer::Instance().LoadStyles(m_folder.path(), false);
    EXPECT_EQ(style->GetValue(StyleFormation::ParamLabelBkColor), labelColour);
    EXPECT_EQ(style->GetGdiObject(StyleFormation::ParamBaseLinePen), pen);
    // Removed so later tests don't find it in the shared container.
    StylesContainer::Instance().RemoveStyle(styleId);
}

// A name that cannot be taken leaves the popups open with the reason and makes nothing.
TEST_F(CreateFormationStyleTest, ARefusedNameMakesNoStyle)
{
    // A style carrying this name is added first, so the duplicate case has a name to collide with.
    auto taken = StyleFormation::CreateInstance();
    taken->SetName(QStringLiteral("Zajęta"));
    StylesContainer::Instance().AddStyle(taken);
    const int styles = StylesContainer::Instance().GetCount();
    const struct
    {
        const char* name;
        const char* error;
    } cases[] = {
        {"", "Podaj nazwę stylu."},
        {"   ", "Podaj nazwę stylu."},
        {"Własny", "Nazwa \"Własny\" jest zastrzeżona dla stylu własnego okna."},
        {" Zajęta", "Styl o nazwie \"Zajęta\" już istnieje."},
    };
    // The same name popup is reused for every case: empty and blank names, the reserved name, and
    // a name matching the taken one after trimming are each refused.
    qobject_cast<QAbstractButton*>(m_dialog->ControlById(1286))->click();
    SaveDisplayStyleToStylePopupDlg* popup = m_dialog->StyleNamePopup();
    ASSERT_NE(popup, nullptr);
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        popup->NameEdit()->setText(QString::fromUtf8(entry.name));
        // Confirm sets the error text and leaves this name popup open.
        popup->Confirm();
        EXPECT_EQ(popup->ErrorText(), QString::fromUtf8(entry.error));
        EXPECT_EQ(m_dialog->StyleNamePopup(), popup);
    }
    // Nothing is added, the save callback never runs, and the options popup stays shown.
    EXPECT_EQ(StylesContainer::Instance().GetCount(), styles);
    EXPECT_EQ(m_saves, 0);
    EXPECT_TRUE(m_manager->IsPopupShown());
    StylesContainer::Instance().RemoveStyle(taken->GetId());
}

// A style that could not be written is still made and taken, and the user is told.
TEST_F(CreateFormationStyleTest, AStyleThatCouldNotBeWrittenIsReported)
{
    // The save callback now returns false without writing.
    m_saveFails = true;
    qobject_cast<QAbstractButton*>(m_dialog->ControlById(1286))->click();
    ASSERT_NE(m_dialog->StyleNamePopup(), nullptr);
    m_dialog->StyleNamePopup()->NameEdit()->setText(QStringLiteral("Niezapisany"));
    m_dialog->StyleNamePopup()->Confirm();
    const int styleId = StylesContainer::Instance().FindStyle(QStringLiteral("Niezapisany"));
    ASSERT_GT(styleId, 0);
    // The style is still made and taken by the formation, and exactly one message box reports it.
    EXPECT_EQ(m_chart->Document().formations[0].styleId, styleId);
    ASSERT_EQ(m_dialogs.MessageBox().Boxes().size(), 1u);
    EXPECT_TRUE(m_dialogs.MessageBox().Boxes()[0].text.contains(QStringLiteral("nie zapisano")));
    StylesContainer::Instance().RemoveStyle(styleId);
}
