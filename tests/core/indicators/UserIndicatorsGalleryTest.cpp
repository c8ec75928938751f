/*
 * Tests that UserIndicatorsGallery::Fill rebuilds a GalleryControl from the indicators a KFLFasade
 * offers. The tests expect the old items to be dropped, aliases to be merged without regard to
 * case and listed alphabetically, and non-drawable ones to be disabled. Item and gallery sizes are
 * expected to follow from the measured alias text. A fake formula language hands over a fixed list
 * of ScriptFileInfo records in insertion order. The fixture recomputes the expected item size with
 * the same font and text measure, so the tests compare derived sizes rather than fixed pixels.
 */
#include "core/indicators/UserIndicatorsGallery.h"
#include "platform/base/TextHelper.h"
#include "platform/modules/KFLFasade.h"
#include "platform/toolkit/GalleryControl.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Offers the indicators the test gives, in that order.
class FakeFormulaLanguage : public KFLFasade
{
public:
    // These stubs report failure or null, so the tests depend only on the indicator list below.
    bool ToggleIDE(QWidget*) override { return false; }
    bool IsIDEOpended() const override { return false; }
    bool OpenStrategyTesterIDE(QWidget*) override { return false; }
    bool EditScript(const QString&, QWidget*) override { return false; }
    // Hands every stored record to the callback in insertion order, duplicates included, so
    // merging and ordering are left to the code under test.
    void ForEachAvailableUDI(const std::function<void(const ScriptFileInfo&)>& callback) const override
    {
        for (const ScriptFileInfo& info : indicators)
            callback(info);
    }
    IGenericModule* Module() override { return nullptr; }
    void NotifySaveModuleState() override {}
    void CleanupKFLLibrary() override {}
    KFLExplorer* GetExplorer() override { return nullptr; }
    KFLEditor* GetEditor() override { return nullptr; }

    // Only the alias and the drawable flag are set; other ScriptFileInfo fields keep their
    // defaults. Indicators are drawable unless a test passes false.
    void Add(const QString& alias, bool drawable = true)
    {
        ScriptFileInfo info;
        info.alias = alias;
        info.drawable = drawable;
        indicators.push_back(info);
    }

    // Public so a test can clear it between cases and the fixture can measure the same aliases.
    std::vector<ScriptFileInfo> indicators;
};

class UserIndicatorsGalleryTest : public testing::Test
{
protected:

    // Takes the widest and the tallest text of any alias followed by a space, then adds 3 pixels
    // of width and doubles the height. Width and height may come from different aliases. For
    // example, a widest alias of 80 by 14 gives 83 by 28. With no indicators the result is 3 by 0.
    QSize ExpectedItemSize() const
    {
        int width = 0;
        int height = 0;
        for (const ScriptFileInfo& info : kfl.indicators)
        {
            const QSize size = TextHelper::GetTextSize(info.alias + QLatin1Char(' '), font);
            width = std::max(width, size.width());
            height = std::max(height, size.height());
        }
        return QSize(width + 3, height * 2);
    }

    // Captions in gallery order, so one comparison checks both the merging and the order.
    QStringList Captions() const
    {
        QStringList captions;
        for (int i = 0; i < gallery.GetItemCount(); ++i)
            captions.append(gallery.GetItem(i)->GetCaption());
        return captions;
    }

    // Made first: the fixture's members are built before SetUp would run, and a font made
    // before the application takes no screen's resolution and no font settings.
    QApplication& application = TestApplication::Ensure();
    FakeFormulaLanguage kfl;
    // Reused by every Fill call within a test, so each Fill must replace whatever the previous one
    // left.
    GalleryControl gallery;
    // Fill and ExpectedItemSize measure with this same font, so expectations follow whatever font
    // the machine resolves.
    QFont font{QStringLiteral("DejaVu Sans"), 9};
};
}

// The item added beforehand must be gone after Fill. The width of 3 is the padding of an empty
// item size, and the height is zero rows.
TEST_F(UserIndicatorsGalleryTest, WithoutIndicatorsTheGalleryIsEmptiedToThreeByZero)
{
    gallery.AddItem(7, QStringLiteral("stary"));
    UserIndicatorsGallery::Fill(&kfl, gallery, font);
    EXPECT_EQ(gallery.GetItemCount(), 0);
    EXPECT_EQ(gallery.GetWidth(), 3);
    EXPECT_EQ(gallery.GetHeight(), 0);

    // Passing no formula language at all gives the same 3 by 0 result.
    UserIndicatorsGallery::Fill(nullptr, gallery, font);
    EXPECT_EQ(QSize(gallery.GetWidth(), gallery.GetHeight()), QSize(3, 0));
}

// 'Alfa' and the non-drawable 'ALFA' merge into a disabled 'Alfa'. The non-drawable 'beta' and the
// drawable 'Beta' merge into an enabled 'beta'. That leaves three items: Alfa, beta, srednia.
TEST_F(UserIndicatorsGalleryTest, AliasesAreListedOnceInOrderWithoutRegardToCase)
{
    kfl.Add(QStringLiteral("srednia"));
    kfl.Add(QStringLiteral("Alfa"));
    kfl.Add(QStringLiteral("ALFA"), false);
    kfl.Add(QStringLiteral("beta"), false);
    kfl.Add(QStringLiteral("Beta"));
    UserIndicatorsGallery::Fill(&kfl, gallery, font);

    EXPECT_EQ(Captions(), (QStringList{QStringLiteral("Alfa"), QStringLiteral("beta"), QStringLiteral("srednia")}))
        << "the first spelling stays";
    EXPECT_FALSE(gallery.GetItem(0)->IsEnabled()) << "the later flag wins: not drawable";
    EXPECT_TRUE(gallery.GetItem(1)->IsEnabled());
    EXPECT_TRUE(gallery.GetItem(2)->IsEnabled());

    // Every item takes the common size. The gallery is one item wide and three items tall, and
    // three rows show no scroll bar.
    const QSize itemSize = ExpectedItemSize();
    EXPECT_EQ(gallery.GetItemSize(), itemSize);
    EXPECT_EQ(gallery.GetItem(0)->GetSize(), itemSize);
    EXPECT_EQ(gallery.GetWidth(), itemSize.width());
    EXPECT_EQ(gallery.GetHeight(), 3 * itemSize.height());
    EXPECT_FALSE(gallery.GetShowScrollBar());
}

// Selection -1 means none: hovering or choosing the disabled item leaves nothing selected, while
// hovering the enabled one selects it at once.
TEST_F(UserIndicatorsGalleryTest, ANonDrawableIndicatorIsShownButCannotBeChosen)
{
    kfl.Add(QStringLiteral("Rysowany"));
    kfl.Add(QStringLiteral("Tylko obliczany"), false);
    UserIndicatorsGallery::Fill(&kfl, gallery, font);
    ASSERT_EQ(Captions(), (QStringList{QStringLiteral("Rysowany"), QStringLiteral("Tylko obliczany")}));

    gallery.HoverItem(1);
    EXPECT_EQ(gallery.GetSelectedItem(), -1);
    gallery.ChooseItem(1);
    EXPECT_EQ(gallery.GetSelectedItem(), -1);
    gallery.HoverItem(0);
    EXPECT_EQ(gallery.GetSelectedItem(), 0);
}

// Up to 16 rows are shown. Beyond that the height stays at 16 rows and the width grows by 20
// pixels, with the scroll bar shown; 17 items still give 16 item heights.
TEST_F(UserIndicatorsGalleryTest, MoreThanSixteenIndicatorsScrollInAWiderGallery)
{
    struct Case
    {
        int count;
        int visible;
        bool scrolls;
    };
    for (const Case c : {Case{16, 16, false}, Case{17, 16, true}, Case{20, 16, true}})
    {
        SCOPED_TRACE(c.count);
        // The fake and the gallery persist across cases, so the list is cleared here and Fill must
        // replace the previous case's items.
        kfl.indicators.clear();
        for (int i = 0; i < c.count; ++i)
            kfl.Add(QStringLiteral("Wskaźnik %1").arg(i, 2, 10, QLatin1Char('0')));
        UserIndicatorsGallery::Fill(&kfl, gallery, font);

        const QSize itemSize = ExpectedItemSize();
        EXPECT_EQ(gallery.GetItemCount(), c.count);
        EXPECT_EQ(gallery.GetHeight(), c.visible * itemSize.height());
        EXPECT_EQ(gallery.GetWidth(), itemSize.width() + (c.scrolls ? 20 : 0));
        EXPECT_EQ(gallery.GetShowScrollBar(), c.scrolls);
    }
}
