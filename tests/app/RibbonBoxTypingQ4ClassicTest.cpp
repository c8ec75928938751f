// A number typed with the keys into a box of the style-editing tabs, then Enter, is the number
// the edited style stores, and the box shows it at once: "Szerokość" of a chart element takes
// the typed whole number's absolute value, at least 1; a font size box takes only a size of its
// list and otherwise keeps the size it had. An item chosen from a box's list is stored as chosen.

#include "core/mediator/AppMediator.h"
#include "platform/toolkit/RibbonBarView.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "styles/engine/StyleChartElement.h"
#include "styles/engine/StyleDetails.h"
#include "styles/engine/StyleTextField.h"
#include "styles/ui/StyleEditCmdHelper.h"
#include "tests/app/StyleEditingAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PulpitFrame.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <climits>

namespace
{
constexpr std::uint32_t ID_ELEMENT_TAB = 33361;
constexpr std::uint32_t ID_ELEMENT_WIDTH = 33347;
constexpr std::uint32_t ID_DETAILS_ROWS_TAB = 33144;
constexpr std::uint32_t ID_ODD_ROWS_FONT_NAME = 33160;
constexpr std::uint32_t ID_ODD_ROWS_FONT_SIZE = 33161;

const StyledWindowKind kChartElement{"ChartElement", StyledKind::Chart, StyleChartElement::Type, "elementu wykresu",
                                     33358};
const StyledWindowKind kDetails{"Details", StyledKind::Details, StyleDetails::Type, "okna szczegółów", 33153};

struct Typed
{
    const char* text;
    int stored;
};

class RibbonBoxTypingTest : public StyleEditingAppFixture
{
protected:
    void SetUp() override
    {
        StyleEditingAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ShowFrame();
        ribbonView = dynamic_cast<RibbonBarView*>(Frame().menuWidget());
        ASSERT_NE(ribbonView, nullptr);
    }

    // Opens the kind's window and edits the style from its style gallery.
    void Edit(const StyledWindowKind& kind, const std::shared_ptr<StyleBase>& style)
    {
        ModuleWndBase* window = OpenStyledWindow(kind.kind, Mediator(), Frame());
        ASSERT_NE(window, nullptr);
        window->ForceActivate();
        ASSERT_NE(style, nullptr);
        ASSERT_NO_FATAL_FAILURE(EditStyleFromGallery(Mediator(), kind, style));
        ASSERT_TRUE(handler->IsInEditMode());
    }

    // Edits the details' style of the theme, whose odd rows' font the boxes of its rows' tab show.
    void EditDetails()
    {
        details = ShippedStyle(StyleDetails::Type, DefaultStyles::Look::Dark);
        ASSERT_NO_FATAL_FAILURE(Edit(kDetails, details));
    }

    std::optional<LogFont> OddRowsFont() const
    {
        const std::shared_ptr<StyleBase> rows = details ? details->GetRelatedStyle(1) : nullptr;
        return rows ? rows->GetGdiObject(StyleTextField::ParamFont).Font() : std::optional<LogFont>();
    }

    // The box of the control, its tab selected, with the keyboard focus.
    QComboBox* Box(std::uint32_t tabId, std::uint32_t id)
    {
        QuorvantaRibbonBar* ribbon = Frame().GetRibbonBar();
        RibbonTabBase* tab = ribbon->FindTab(tabId);
        EXPECT_NE(tab, nullptr);
        if (tab == nullptr)
            return nullptr;
        ribbon->SetCurrentTab(tab);
        auto* box = qobject_cast<QComboBox*>(ribbonView->EditorOf(tab->FindControl(id)));
        EXPECT_NE(box, nullptr);
        if (box == nullptr)
            return nullptr;
        box->setFocus();
        EXPECT_TRUE(TestApplication::ProcessEventsUntil([box] { return box->hasFocus(); }));
        return box;
    }

    // Selects the box's text, types over it and presses Enter.
    static void Type(QComboBox& box, const char* text)
    {
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&box, QString::fromUtf8(text));
        QTest::keyClick(&box, Qt::Key_Return);
    }

    // Opens the box's list and clicks the item.
    static void Choose(QComboBox& box, int index)
    {
        box.showPopup();
        QAbstractItemView* list = box.view();
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([list] { return list->isVisible(); }));
        const QPoint item = list->visualRect(list->model()->index(index, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
    }

    RibbonBarView* ribbonView = nullptr;
    std::shared_ptr<StyleBase> details;
};
}

TEST_F(RibbonBoxTypingTest, TheElementWidthIsTheAbsoluteValueOfTheWholeNumberTyped)
{
    const std::shared_ptr<StyleBase> element = ShippedStyle(StyleChartElement::Type, DefaultStyles::Look::Dark);
    ASSERT_NO_FATAL_FAILURE(Edit(kChartElement, element));
    QComboBox* box = Box(ID_ELEMENT_TAB, ID_ELEMENT_WIDTH);
    ASSERT_NE(box, nullptr);
    // "7" is the beginning of the list's "75"; past the largest whole number the width is held to it.
    const Typed cases[] = {{"20", 20}, {"-5", 5},  {"3", 3},    {"7", 7},
                           {"20", 20}, {"0", 1},   {"abc", 1},  {"-20", 20}, {"99999999999", INT_MAX}};
    for (const Typed& entry : cases)
    {
        SCOPED_TRACE(entry.text);
        Type(*box, entry.text);
        EXPECT_EQ(element->GetValue(StyleChartElement::ParamWidth), entry.stored);
        EXPECT_EQ(box->currentText(), QString::number(entry.stored));
        EXPECT_EQ(box->count(), 8) << "nothing typed joins the list";
    }
    ASSERT_NO_FATAL_FAILURE(Choose(*box, 6));
    EXPECT_EQ(element->GetValue(StyleChartElement::ParamWidth), 75);
    EXPECT_EQ(box->currentText(), QStringLiteral("75"));
}

TEST_F(RibbonBoxTypingTest, AFontSizeBoxTakesOnlyASizeOfItsList)
{
    ASSERT_NO_FATAL_FAILURE(EditDetails());
    const auto points = [this] {
        const std::optional<LogFont> font = OddRowsFont();
        return font ? StyleEditCmdHelper::FontHeightToPoints(font->lfHeight) : -1;
    };
    QComboBox* box = Box(ID_DETAILS_ROWS_TAB, ID_ODD_ROWS_FONT_SIZE);
    ASSERT_NE(box, nullptr);
    // The list's 20 and 8, and around them what the list lacks.
    const Typed cases[] = {{"20", 20}, {"13", 20}, {"-5", 20}, {"3", 20}, {"7", 20},
                           {"0", 20},  {"abc", 20}, {"200", 20}, {"8", 8}};
    for (const Typed& entry : cases)
    {
        SCOPED_TRACE(entry.text);
        Type(*box, entry.text);
        EXPECT_EQ(points(), entry.stored);
        EXPECT_EQ(box->currentText(), QString::number(entry.stored));
        EXPECT_EQ(box->count(), 23) << "nothing typed joins the list";
    }
    ASSERT_NO_FATAL_FAILURE(Choose(*box, 7));
    EXPECT_EQ(points(), 14);
    EXPECT_EQ(box->currentText(), QStringLiteral("14"));
}

TEST_F(RibbonBoxTypingTest, AFontNameBoxTakesTheTypedNameUncompleted)
{
    ASSERT_NO_FATAL_FAILURE(EditDetails());
    const auto face = [this] {
        const std::optional<LogFont> font = OddRowsFont();
        return font ? font->FaceName() : QString();
    };
    QComboBox* box = Box(ID_DETAILS_ROWS_TAB, ID_ODD_ROWS_FONT_NAME);
    ASSERT_NE(box, nullptr);
    const int count = box->count();
    ASSERT_GT(count, 0);
    // The beginning of an installed face's name, as the list may hold it.
    Type(*box, "DejaVu");
    EXPECT_EQ(face(), QStringLiteral("DejaVu"));
    EXPECT_EQ(box->currentText(), QStringLiteral("DejaVu"));
    EXPECT_EQ(box->count(), count) << "nothing typed joins the list";
    ASSERT_NO_FATAL_FAILURE(Choose(*box, 0));
    EXPECT_EQ(face(), box->itemText(0));
    EXPECT_EQ(box->currentText(), box->itemText(0));
}
