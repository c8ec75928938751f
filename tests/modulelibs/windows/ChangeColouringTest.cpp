// The details, offers and linked-data windows paint a value that rose or fell in its row style's
// rise or fall colours while their style colours rows by their changes ("Koloruj według
// zmian"), and in the row style's plain colours while it does not ("Bez kolorowania"). Read
// from what the window paints, on a market the test steps.

#include "modulelibs/details/DetailsModule.h"
#include "modulelibs/details/DetailsModuleConsumer.h"
#include "modulelibs/multidata/MultiDataModule.h"
#include "modulelibs/multidata/MultiDataModuleConsumer.h"
#include "modulelibs/offers/OffersModule.h"
#include "modulelibs/offers/OffersModuleConsumer.h"
#include "platform/base/ColorRef.h"
#include "platform/modules/PluginBase.h"
#include "styles/engine/StyleDetails.h"
#include "styles/engine/StyleOffers.h"
#include "styles/engine/StyleTextField.h"
#include "tests/support/SimFeedProvider.h"
#include "tests/support/TempHome.h"
#include "tests/support/ui/PaintedTexts.h"
#include "tests/support/ui/TestApplication.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace
{
// Three distinct colours, so the colour a label is painted in tells which of the style's colours
// was used.
const QColor kPlain(20, 21, 22);
const QColor kRise(10, 200, 11);
const QColor kFall(210, 12, 13);

// Style parameters take a colour as its ColorRef value stored in a qint32.
qint32 Value(const QColor& colour)
{
    return qint32(ColorRef::FromQColor(colour)->Value());
}

enum class Kind
{
    Details,
    Offers,
    Linked,
};

// One parametrised case; name gives the test's name suffix and is what PrintTo prints.
struct ColouringCase
{
    std::string name;
    Kind kind;
    bool colours;  // "Koloruj według zmian"
    int trend;     // the value rose (+1) or fell (-1)
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const ColouringCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChangeColouringTest : public ::testing::TestWithParam<ColouringCase>
{
protected:
    // The application must exist before any widget; the windows open as children of m_view, and
    // the mediator points the plugins at the simulated feed.
    void SetUp() override
    {
        TestApplication::Ensure();
        m_view = std::make_unique<QWidget>();
        PluginBase::Init(&m_mediator);
    }
    // The windows are children of m_view, so resetting it destroys them before the mediator is
    // cleared and before the provider member is destroyed.
    void TearDown() override
    {
        m_view.reset();
        PluginBase::NullifyAppMediator();
    }

    // The kind's window on a busy instrument; its row styles' groups and the choice's parameter.
    struct Opened
    {
        FeedWindow* window = nullptr;
        int textFields = 0;
        int choice = 0;
        // The text that names the row whose value the test follows, and that value now.
        std::function<QString()> label;
        std::function<QString()> value;
    };

    // Follows the second asset. textFields is how many text groups to recolour, and the colouring
    // choice lives in the group right after them (index textFields). The offers count up to and
    // including kPriceRowGroup; their value is empty until a price row exists.
    Opened Open(Kind kind)
    {
        const Asset asset = m_provider.GetAllAssets().at(1);
        Opened opened;
        switch (kind)
        {
        case Kind::Details:
        {
            auto* consumer = static_cast<DetailsModuleConsumer*>(GetDetailsConsumer());
            EXPECT_TRUE(consumer->ShowDetailsDlg(m_view.get(), &asset, 0));
            DetailsWindow* window = consumer->ActiveWindow();
            opened = {window, 2, StyleDetails::ParamChoice, [] { return QStringLiteral("Kurs"); },
                      [window] { return window->ShownText(0, 1); }};
            break;
        }
        case Kind::Offers:
        {
            // Side by side, the layout a new window opens in.
            auto* consumer = static_cast<OffersModuleConsumer*>(GetOffersConsumer());
            EXPECT_TRUE(consumer->ShowNewOffersDlg(m_view.get(), &asset, 0));
            OffersWindow* window = consumer->ActiveWindow();
            opened = {window, OffersWindow::kPriceRowGroup + 1, StyleOffers::ParamChoice,
                      [] { return QStringLiteral("Kurs"); },
                      [window] { return window->PriceRow() < 0 ? QString() : window->ShownText(window->PriceRow(), 2); }};
            break;
        }
        case Kind::Linked:
        {
            auto* consumer = static_cast<MultiDataModuleConsumer*>(GetMultiDataConsumer());
            EXPECT_TRUE(consumer->ShowNewMultiDataWindow(m_view.get()));
            MultiDataWindow* window = consumer->ActiveWindow();
            window->SetAsset(asset);
            // In the linked window the price text is both the label searched for and the value
            // followed.
            const auto price = [window] { return window->ShownText(MultiDataWindow::kQuoteRow, 0); };
            opened = {window, 2, StyleDetails::ParamChoice, price, price};
            break;
        }
        }
        // A fixed size gives the window a known width for LabelColour's left-quarter test.
        opened.window->resize(600, 700);
        return opened;
    }

    // The colour the row's label is written in.
    static std::optional<QColor> LabelColour(QWidget& window, const QString& label)
    {
        PaintedTexts painted(window.size());
        window.render(&painted);
        for (const PaintedTexts::Text& text : painted.Texts())
            if (text.text == label && text.box.left() < window.width() / 4)
                return text.colour;
        return std::nullopt;
    }

    TempHome m_home;
    SimFeedProvider m_provider;
    SimFeedMediator m_mediator{&m_provider};
    std::unique_ptr<QWidget> m_view;
};
}

TEST_P(ChangeColouringTest, ARiseOrFallTakesTheRowStylesChangeColoursOnlyWhileTheStyleColoursChanges)
{
    const ColouringCase& c = GetParam();
    Opened opened = Open(c.kind);
    ASSERT_NE(opened.window, nullptr);
    WindowStyleParams& params = opened.window->StyleParams();
    for (int group = 0; group < opened.textFields; ++group)
    {
        // Every text group gets the same three colours, so whichever group paints the label shows
        // one of them.
        params.ChangeParam(group, StyleTextField::ParamFontColor, Value(kPlain));
        params.ChangeParam(group, StyleTextField::ParamFontColorRise, Value(kRise));
        params.ChangeParam(group, StyleTextField::ParamFontColorFall, Value(kFall));
    }
    // The choice must be accepted: 1 turns colouring by changes on, 0 turns it off.
    ASSERT_TRUE(params.ChangeParam(opened.textFields, opened.choice, c.colours ? 1 : 0));

    // The market steps until the followed value moved the case's way at the last change.
    m_provider.Step(100);
    opened.window->Pump();
    bool moved = false;
    // Up to 2000 single steps. moved needs a non-empty earlier text, a different later text and a
    // move in the case's direction; for example "10.50" then "10.45" counts as moved for trend -1,
    // but not for +1.
    for (int step = 0; step < 2000 && !moved; ++step)
    {
        const QString before = opened.value();
        m_provider.Step(1);
        opened.window->Pump();
        const QString after = opened.value();
        moved = !before.isEmpty() && after != before && (after.toDouble() > before.toDouble()) == (c.trend > 0);
    }
    ASSERT_TRUE(moved);

    const std::optional<QColor> colour = LabelColour(*opened.window, opened.label());
    ASSERT_TRUE(colour.has_value());
    // Colouring off gives the plain colour whichever way the value moved.
    const QColor expected = !c.colours ? kPlain : c.trend > 0 ? kRise : kFall;
    EXPECT_EQ(colour->name(), expected.name());
    opened.window->close();
}

// Twelve cases: three kinds, colouring on or off, rise or fall; each test is named after its
// case's name.
INSTANTIATE_TEST_SUITE_P(KindsChoicesAndTrends, ChangeColouringTest,
                         ::testing::Values(ColouringCase{"DetailsColouredRise", Kind::Details, true, 1},
                                           ColouringCase{"DetailsColouredFall", Kind::Details, true, -1},
                                           ColouringCase{"DetailsPlainRise", Kind::Details, false, 1},
                                           ColouringCase{"DetailsPlainFall", Kind::Details, false, -1},
                                           ColouringCase{"OffersColouredRise", Kind::Offers, true, 1},
                                           ColouringCase{"OffersColouredFall", Kind::Offers, true, -1},
                                           ColouringCase{"OffersPlainRise", Kind::Offers, false, 1},
                                           ColouringCase{"OffersPlainFall", Kind::Offers, false, -1},
                                           ColouringCase{"LinkedColouredRise", Kind::Linked, true, 1},
                                           ColouringCase{"LinkedColouredFall", Kind::Linked, true, -1},
                                           ColouringCase{"LinkedPlainRise", Kind::Linked, false, 1},
                                           ColouringCase{"LinkedPlainFall", Kind::Linked, false, -1}),
                         [](const ::testing::TestParamInfo<ColouringCase>& info) { return info.param.name; });
