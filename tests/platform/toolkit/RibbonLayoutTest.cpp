/*
 * Checks ribbon layout rules: how captions are turned into shown text, that the height known
 * before layout matches the laid-out height, how the image manager handles icon sizes and strip
 * positions, and how a context header caption is cut. Each layout test first calls
 * TestApplication::Ensure so that fonts have an application. It then builds a CommandBars with one
 * ribbon, adds tabs, and lays the ribbon out by constructing RibbonLayout from the ribbon, an
 * image manager, a font and a width.
 */
#include "platform/toolkit/CommandBars.h"
#include "platform/toolkit/RibbonBarBase.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonImageManager.h"
#include "platform/toolkit/RibbonLayout.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "tests/support/ui/TestApplication.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

TEST(RibbonLayoutTest, CaptionsShowWithoutMnemonicMarkersAndShortcuts)
{
    // A single '&' before a letter is dropped, "&&" becomes one literal ampersand, and everything
    // after a tab (the shortcut) is cut off. A trailing '&' with no letter after it stays as it
    // is.
    const std::pair<const char*, const char*> cases[] = {
        {"&Tabela", "Tabela"},
        {"Ko&mórka", "Komórka"},
        {"Zysk && strata", "Zysk & strata"},
        {"Zapisz okno...\tCtrl+S", "Zapisz okno..."},
        {"Koniec&", "Koniec&"},
    };
    for (const auto& [caption, shown] : cases)
        EXPECT_EQ(RibbonLayout::DisplayText(QString::fromUtf8(caption)), QString::fromUtf8(shown)) << caption;
}

TEST(RibbonLayoutTest, TheHeightKnownBeforehandIsTheLaidOutHeightAtAnyWidth)
{
    TestApplication::Ensure();
    CommandBars commandBars;
    RibbonBarBase* ribbon = commandBars.AddRibbonBar(std::make_unique<RibbonBarBase>(), QStringLiteral("Wstążka"));
    RibbonTabBase* tab = ribbon->InsertTab(0, QStringLiteral("Główna"), 1);
    tab->AddGroup(QStringLiteral("Nowe okno"), 2)->Add(RibbonControlButton, 3, QStringLiteral("Wykres"));
    ribbon->SetCurrentTab(tab);
    const RibbonImageManager images;
    // Width 1 is narrower than any tab and 1600 is wider than all of them, so the height must not
    // depend on the width, whether the ribbon is expanded or minimised.
    for (const bool minimized : {false, true})
    {
        ribbon->SetRibbonMinimized(minimized);
        for (const int width : {1, 200, 1600})
            EXPECT_EQ(RibbonLayout::HeightOf(*ribbon), RibbonLayout(*ribbon, images, QFont(), width).Height())
                << "minimised " << minimized << ", width " << width;
    }
}

TEST(RibbonImageManagerTest, KnowsWhichSizesACommandHasAndMapsStripsByPosition)
{
    TestApplication::Ensure();
    RibbonImageManager images;
    // A size of 24 is refused; only the kSmall and kLarge sizes are accepted.
    EXPECT_FALSE(images.SetIcon(1, 500, 24)) << "only 16 and 32 px";
    EXPECT_TRUE(images.SetIcon(1, 500, RibbonImageManager::kSmall));
    // The list gives the command at each strip position, with 0 for a position without a command.
    // Commands 2 and 3 get large icons from resource 700; command 0 gets none.
    EXPECT_TRUE(images.SetIcons(700, {0, 2, 3}, RibbonImageManager::kLarge));

    EXPECT_TRUE(images.HasIcon(1, RibbonImageManager::kSmall));
    EXPECT_FALSE(images.HasIcon(1, RibbonImageManager::kLarge));
    EXPECT_FALSE(images.HasIcon(0, RibbonImageManager::kLarge)) << "position without a command";
    EXPECT_EQ(images.ResourceId(3, RibbonImageManager::kLarge), 700u);
    // Command 1 has only a small icon, yet asking for the large one still yields an image.
    EXPECT_FALSE(images.Icon(1, RibbonImageManager::kLarge).isNull()) << "the other size stands in";
    // Even an unknown command yields a non-null icon.
    EXPECT_FALSE(images.Icon(99, RibbonImageManager::kSmall).isNull()) << "never blank";
}

TEST(RibbonLayoutTest, AContextCaptionIsCutOnlyWhenTheRibbonLacksRoom)
{
    TestApplication::Ensure();
    CommandBars commandBars;
    RibbonBarBase* ribbon = commandBars.AddRibbonBar(std::make_unique<RibbonBarBase>(), QStringLiteral("Wstążka"));
    ribbon->InsertTab(0, QStringLiteral("Główna"), 1);
    RibbonTabBase* sheet = ribbon->InsertTab(1, QStringLiteral("Arkusz"), 2);
    sheet->SetContextColor(3);
    const QString caption = QStringLiteral("Arkusz zleceń Śląski Bank Rolniczy obligacje 03/28");
    sheet->SetContextCaption(caption);
    RibbonTabBase* after = ribbon->InsertTab(2, QStringLiteral("Widok"), 3);
    after->SetContextColor(5);
    const RibbonImageManager images;
    const QFont font;
    // The width the header needs to show the caption whole is the caption's advance in the header
    // font plus the padding on both sides. The narrow case gives the ribbon only half of that, so
    // the header cannot fit the caption.
    const int needed = QFontMetrics(RibbonLayout::HeaderFont(font)).horizontalAdvance(caption)
                       + 2 * RibbonLayout::kHeaderPadding;
    struct Case
    {
        int width;
        bool whole;
    };
    // At 1600 px the caption must fit whole; at needed / 2 px it must come out elided.
    for (const Case& c : {Case{1600, true}, Case{needed / 2, false}})
    {
        const RibbonLayout layout(*ribbon, images, font, c.width);
        ASSERT_FALSE(layout.headers.empty());
        const RibbonLayout::HeaderItem& header = layout.headers[0];
        // As the header is painted: the caption elided to the room between its paddings.
        const QString shown = QFontMetrics(RibbonLayout::HeaderFont(font))
                                  .elidedText(caption, Qt::ElideRight, header.rect.width() - 2 * RibbonLayout::kHeaderPadding);
        EXPECT_EQ(shown == caption, c.whole) << "width " << c.width;
        ASSERT_EQ(layout.tabs.size(), 3u);
        // The context header ends exactly where its tab ends, and the following tab starts past
        // it.
        EXPECT_EQ(header.rect.right(), layout.tabs[1].rect.right()) << "the header spans its tab";
        EXPECT_GT(layout.tabs[2].rect.left(), layout.tabs[1].rect.right()) << "later tabs move aside";
        // Only when there is enough room is the last tab expected to end within the given width.
        if (c.whole)
            EXPECT_LE(layout.tabs[2].rect.right(), c.width);
    }
}
