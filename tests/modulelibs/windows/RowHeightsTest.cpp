// A row whose style's font is taller than the odd rows' is as high as its font, so that its texts
// show whole; the other rows keep the odd rows' height, and a click lands on the row it points
// at. Read from what the window paints.

#include "modulelibs/details/DetailsModule.h"
#include "modulelibs/details/DetailsModuleConsumer.h"
#include "modulelibs/offers/OffersModule.h"
#include "modulelibs/offers/OffersModuleConsumer.h"
#include "modulelibs/translist/TransListModule.h"
#include "modulelibs/translist/TransListModuleConsumer.h"
#include "platform/base/ColorRef.h"
#include "platform/modules/PluginBase.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StyleTransactionList.h"
#include "tests/support/SimFeedProvider.h"
#include "tests/support/TempHome.h"
#include "tests/support/ui/TestApplication.h"

#include <QFontMetrics>
#include <QImage>
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int kTallPixels = 30;
// Each row group's background: odd rows, even rows, the offers' price row.
const QColor kGroupColours[] = {QColor(40, 41, 42), QColor(90, 91, 92), QColor(140, 141, 142)};

enum class Kind
{
    Details,
    Offers,
    TransactionsByColumns,
};

struct TallCase
{
    std::string name;
    Kind kind;
    int tallGroup;
    // The rows of another group keep the odd rows' height (not when columns are coloured:
    // every row then holds both groups' cells).
    int plainGroup;
};

void PrintTo(const TallCase& c, std::ostream* out)
{
    *out << c.name;
}

// One stretch of lines of one colour down the window's left edge.
struct Band
{
    QColor colour;
    int top = 0;
    int height = 0;
};

std::vector<Band> Bands(QWidget& window)
{
    const QImage image = window.grab().toImage();
    std::vector<Band> bands;
    for (int y = 0; y < image.height(); ++y)
    {
        const QColor colour = image.pixelColor(1, y);
        if (bands.empty() || bands.back().colour != colour)
            bands.push_back({colour, y, 0});
        ++bands.back().height;
    }
    // The last stretch may be a row cut by the window's bottom.
    if (!bands.empty())
        bands.pop_back();
    return bands;
}

class RowHeightsTest : public ::testing::TestWithParam<TallCase>
{
protected:
    void SetUp() override
    {
        TestApplication::Ensure();
        m_view = std::make_unique<QWidget>();
        PluginBase::Init(&m_mediator);
    }
    void TearDown() override
    {
        m_view.reset();
        PluginBase::NullifyAppMediator();
    }

    // The kind's window on a busy instrument and how many text-field groups its style has.
    std::pair<FeedWindow*, int> Open(Kind kind)
    {
        const Asset asset = m_provider.GetAllAssets().at(1);
        switch (kind)
        {
        case Kind::Details:
        {
            auto* consumer = static_cast<DetailsModuleConsumer*>(GetDetailsConsumer());
            EXPECT_TRUE(consumer->ShowDetailsDlg(m_view.get(), &asset, 0));
            return {consumer->ActiveWindow(), 2};
        }
        case Kind::Offers:
        {
            auto* consumer = static_cast<OffersModuleConsumer*>(GetOffersConsumer());
            EXPECT_TRUE(consumer->ShowNewOffersDlg(m_view.get(), &asset, 0));
            return {consumer->ActiveWindow(), OffersWindow::kPriceRowGroup + 1};
        }
        case Kind::TransactionsByColumns:
        {
            auto* consumer = static_cast<TransListModuleConsumer*>(GetTransListConsumer());
            EXPECT_TRUE(consumer->ShowNewTransList(m_view.get(), &asset, 0));
            TransListWindow* window = consumer->ActiveWindow();
            // The rows' cells all have the odd columns' background at the left edge: grid lines part them.
            WindowStyleParams& params = window->StyleParams();
            params.ChangeParam(TransListWindow::kStyleGroup, StyleTransactionList::ParamColouringMode,
                               TransListWindow::kColumnsMode);
            params.ChangeParam(TransListWindow::kStyleGroup, StyleTransactionList::ParamHorizontalGrid, 1);
            return {window, 6};
        }
        }
        return {nullptr, 0};
    }

    TempHome m_home;
    SimFeedProvider m_provider;
    SimFeedMediator m_mediator{&m_provider};
    std::unique_ptr<QWidget> m_view;
};
}

TEST_P(RowHeightsTest, ARowOfATallerFontShowsItWholeAndTheOthersKeepTheirHeight)
{
    const TallCase& c = GetParam();
    const auto [window, groups] = Open(c.kind);
    ASSERT_NE(window, nullptr);
    window->resize(500, 700);
    WindowStyleParams& params = window->StyleParams();
    for (int group = 0; group < groups; ++group)
    {
        const QColor& colour = kGroupColours[std::min(group, 2)];
        for (const int param : {StyleTextField::ParamBkColor, StyleTextField::ParamBkColorRise, StyleTextField::ParamBkColorFall})
            params.ChangeParam(group, param, qint32(ColorRef::FromQColor(colour)->Value()));
    }
    m_provider.Step(300);
    window->Pump();
    ASSERT_TRUE(params.ChangeParam(c.tallGroup, WindowStyleParams::kFontSize, kTallPixels));
    window->Pump();
    const int tall = QFontMetrics(window->StyleParams().TextField(c.tallGroup)->GetGdiObject(StyleTextField::ParamFont).Font()->ToQFont()).height();

    const std::vector<Band> bands = Bands(*window);
    const auto of = [&bands](int group) {
        std::vector<Band> found;
        for (const Band& band : bands)
            if (band.colour == kGroupColours[group])
                found.push_back(band);
        return found;
    };
    const std::vector<Band> tallRows = of(c.kind == Kind::TransactionsByColumns ? 0 : c.tallGroup);
    ASSERT_GE(tallRows.size(), 1u);
    for (const Band& band : tallRows)
        EXPECT_GE(band.height, tall) << "a row at " << band.top;
    if (c.plainGroup >= 0)
    {
        const std::vector<Band> plainRows = of(c.plainGroup);
        ASSERT_GE(plainRows.size(), 2u);
        for (const Band& band : plainRows)
            EXPECT_LT(band.height, tall) << "a row at " << band.top;
    }

    if (c.kind == Kind::Details)
    {
        // A click on the second even row selects it: moved up, it changes places with the row above.
        auto* details = static_cast<DetailsWindow*>(window);
        ASSERT_GE(tallRows.size(), 2u);
        const std::vector<ESeriesID> before = details->RowOrder();
        const QPoint point(20, tallRows[1].top + tallRows[1].height / 2);
        QMouseEvent press(QEvent::MouseButtonPress, point, details->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(details, &press);
        details->MoveSelectedRow(-1);
        const std::vector<ESeriesID>& after = details->RowOrder();
        EXPECT_EQ(after[2], before[3]);
        EXPECT_EQ(after[3], before[2]);
    }
    window->close();
}

INSTANTIATE_TEST_SUITE_P(Kinds, RowHeightsTest,
                         ::testing::Values(TallCase{"DetailsEvenRows", Kind::Details, 1, 0},
                                           TallCase{"OffersPriceRow", Kind::Offers, OffersWindow::kPriceRowGroup, 0},
                                           TallCase{"TransactionsEvenColumns", Kind::TransactionsByColumns, 1, -1}),
                         [](const ::testing::TestParamInfo<TallCase>& info) { return info.param.name; });
