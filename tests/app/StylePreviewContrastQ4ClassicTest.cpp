// Every text of a style's preview reads against what it is written on: in the window whose
// style is previewed and edited ("Podgląd i edycja stylu ...", the window disabled for input
// meanwhile), for every shipped style of the window's kind under every shipped theme, and in
// the preview pictures of the style galleries.

#include "app/ApplicationStylesQ4Classic.h"
#include "core/mediator/AppMediator.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/ui/CmdTarget.h"
#include "styles/engine/ApplicationStyle.h"
#include "styles/engine/ApplicationStylesContainer.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/StylesContainer.h"
#include "styles/ui/StyleEditModeHandler.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "tests/support/ui/PaintedTexts.h"
#include "workspace/ui/PulpitFrame.h"

#include <QCoreApplication>
#include <QPainter>

#include <deque>

namespace
{
// The least contrast ratio a text may have; FaintTexts reports only texts strictly below it, so a
// ratio of exactly 4.5 passes.
constexpr double kLeastContrast = 4.5;

// Each text painted that reads at less than the least contrast, with its colours.
std::vector<std::string> FaintTexts(const PaintedTexts& painted)
{
    std::vector<std::string> faint;
    for (const PaintedTexts::Text& text : painted.Texts())
    {
        const double contrast = PaintedTexts::Contrast(text.colour, text.background);
        // The comparison uses the unrounded ratio but the message prints it with two decimals, so
        // a ratio of 4.499 fails yet reads as "4.50:1".
        if (contrast < kLeastContrast)
            faint.push_back(QStringLiteral("\"%1\" %2 on %3 (%4:1)")
                                .arg(text.text, text.colour.name(), text.background.name())
                                .arg(contrast, 0, 'f', 2)
                                .toStdString());
    }
    // The list is empty when every text reads, so callers compare it with an empty vector and
    // gtest prints each faint text with its colours on failure.
    return faint;
}

// Parameterised by window kind. No theme is selected in SetUp, since the test walks every theme
// itself.
class StylePreviewContrastTest : public ClassicAppFixture, public ::testing::WithParamInterface<StyledWindowKind>
{
protected:
    // gtest destroys the fixture only after TearDown returns, so Release runs after Exit.
    ~StylePreviewContrastTest() override { StylesContainer::Release(); }

    void SetUp() override
    {
        ASSERT_TRUE(Start());
        Frame().OnActivateApp(true);
        // The mediator hands back a base pointer, and the test needs IsInEditMode and
        // GetEditedWindow. A failed assertion here keeps the test body from running.
        handler = dynamic_cast<StyleEditModeHandler*>(Mediator().GetStyleEditModeHandler());
        ASSERT_NE(handler, nullptr);
    }

    void TearDown() override { Exit(); }

    StyleEditModeHandler* handler = nullptr;
};

// The program is started and exited inside the test body, so this fixture has no SetUp or
// TearDown.
class StyleGalleryPictureTest : public ClassicAppFixture
{
protected:
    ~StyleGalleryPictureTest() override { StylesContainer::Release(); }
};
}

// One window per kind is opened once and reused for every theme and every shipped look. Each round
// enters editing from the gallery, paints, checks, then discards the edit so the next round starts
// out of edit mode.
TEST_P(StylePreviewContrastTest, EveryTextOfTheEditedWindowReadsUnderEveryTheme)
{
    const StyledWindowKind& entry = GetParam();
    ModuleWndBase* window = OpenStyledWindow(entry.kind, Mediator(), Frame());
    ASSERT_NE(window, nullptr);
    std::deque<std::shared_ptr<ApplicationStyle>> themes;
    ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().GetStyles(themes);
    // At least three themes are required, so the loop covers more than a single theme.
    ASSERT_GE(themes.size(), 3u);
    for (const std::shared_ptr<ApplicationStyle>& theme : themes)
    {
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(theme->GetName());
        for (const DefaultStyles::Look look : DefaultStyles::kLooks)
        {
            const std::shared_ptr<StyleBase> style = ShippedStyle(entry.type, look);
            ASSERT_NE(style, nullptr);
            SCOPED_TRACE(testing::Message() << "theme " << theme->GetName().toStdString() << ", style "
                                            << style->GetName().toStdString());
            // The window is activated again each round, and the check that follows expects the
            // handler to be editing this same window.
            window->ForceActivate();
            ASSERT_NO_FATAL_FAILURE(EditStyleFromGallery(Mediator(), entry, style));
            ASSERT_TRUE(handler->IsInEditMode());
            ASSERT_EQ(handler->GetEditedWindow(), window);
            QCoreApplication::processEvents();

            // PaintedTexts records each text the window renders with its colour and background.
            // The emptiness check keeps the contrast check from passing with nothing read.
            PaintedTexts painted(window->size());
            window->render(&painted);
            EXPECT_FALSE(painted.Texts().empty());
            EXPECT_EQ(FaintTexts(painted), std::vector<std::string>{});

            // Discarding through the frame must leave edit mode; otherwise the next look's edit
            // would begin inside this one.
            ASSERT_TRUE(Frame().OnCmdMsg(entry.discard, CmdTarget::kCommandCode, nullptr));
            QCoreApplication::processEvents();
            ASSERT_FALSE(handler->IsInEditMode());
        }
    }
}

// Each case is named by its entry, e.g. ".../Table", instead of by an index.
INSTANTIATE_TEST_SUITE_P(Kinds, StylePreviewContrastTest, ::testing::ValuesIn(kStyledWindowKinds),
                         [](const ::testing::TestParamInfo<StyledWindowKind>& info) { return std::string(info.param.name); });

TEST_F(StyleGalleryPictureTest, EveryTextOfEveryStylesGalleryPictureReads)
{
    ASSERT_TRUE(Start());
    std::deque<std::shared_ptr<StyleBase>> styles;
    StylesContainer::Instance().GetAllStyles(styles);
    int pictures = 0;
    for (const std::shared_ptr<StyleBase>& style : styles)
    {
        // The gallery's picture is painted on white.
        PaintedTexts painted(style->PreviewSourceSize(), Qt::white);
        {
            // The painter's scope ends before painted.Texts() is read below.
            QPainter painter(&painted);
            style->PaintPreview(painter);
        }
        if (painted.Texts().empty())
            continue;
        ++pictures;
        EXPECT_EQ(FaintTexts(painted), std::vector<std::string>{}) << style->GetName().toStdString();
    }
    // Styles whose picture paints no text are skipped, so this ensures at least one picture was
    // actually checked.
    EXPECT_GT(pictures, 0);
    Exit();
}
