/*
 * Tests StylePreviewGalleryHelper as the helper behind a DynamicGallery. It checks how
 * OnCalcDynamicSize orders items from a window's special-styles answer and the container's styles,
 * how copying from a selected preview item writes into the edited style, what a right-click on an
 * item offers, and how FitCaptions sizes items. The first two tests point the bench owner's
 * command bars at a SpecialStylesTarget so the gallery's request reaches it, and restore the
 * owner's own target as their last step. StyleEditBench supplies the ribbon, the edited style
 * named "Pole testowe" and a target that counts copies.
 */
#include "ribbon/galleries/DynamicGallery.h"
#include "styles/ui/StylePreviewGalleryHelper.h"
#include "styles/ui/StylePreviewGalleryItem.h"
#include "styles/engine/GdiObject.h"
#include "styles/engine/StyleFormation.h"
#include "tests/styles/ui/StyleEditBench.h"
#include "tests/support/ui/FakeMenuTracker.h"
#include "tests/support/ui/ScopedFakeDialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{
// The gallery and the target's notify handler must share this id, or the special-styles request
// goes unanswered.
constexpr std::uint32_t ID_STYLES = 33095;

// The window's command target as the ribbon routing reaches it: it answers the gallery's
// special-styles request with what the test sets.
class SpecialStylesTarget : public CmdTarget
{
public:
    SpecialStylesTarget()
    {
        // The handler stores the address of the member special, not a copy. The target must
        // therefore outlive the gallery's reading of the result, and changes made to special after
        // construction are still seen.
        OnNotify(ID_STYLES, NotifyCodes::SpecialStylesRequest,
                 [this](NotifyInfo& info) { info.result = reinterpret_cast<std::intptr_t>(&special); });
    }
    SpecialStylesInfo special;
};

// Captions in item order, label items included, so tests can check both position and grouping.
std::vector<QString> Captions(const GalleryControl& gallery)
{
    std::vector<QString> captions;
    for (int index = 0; index < gallery.GetItemCount(); ++index)
        captions.push_back(gallery.GetItem(index)->GetCaption());
    return captions;
}
}

TEST(StylePreviewGalleryHelperTest, TheWindowsSpecialStylesComeBeforeTheKeptStylesOfTheKind)
{
    StyleEditBench bench;
    SpecialStylesTarget target;
    bench.owner.GetCommandBars()->SetCommandTarget(&target);
    auto own = StyleTextField::CreateInstance();
    own->SetName(QStringLiteral("Własny okna"));
    target.special.firstStyle = StyleTextField::CreateInstance();
    target.special.firstStyle->SetName(QStringLiteral("Automatyczny"));
    // The answer's own style is expected right after firstStyle and a label, and the container's
    // kept text fields follow after that.
    target.special.styles = {own};
    target.special.checkedStyleId = bench.style->GetId();

    auto helper = std::make_shared<StylePreviewGalleryHelper>(StyleTextField::Type);
    DynamicGallery gallery(helper, ID_STYLES);
    // Attaching the ribbon gives the gallery a route to the command bars whose target answers
    // ID_STYLES.
    gallery.AttachRibbon(&bench.Ribbon());
    gallery.OnCalcDynamicSize();

    const std::vector<QString> captions = Captions(gallery);
    ASSERT_GE(captions.size(), 4u);
    EXPECT_EQ(captions[0], QStringLiteral("Automatyczny"));
    EXPECT_EQ(captions[1], QStringLiteral("Używane style własne"));
    EXPECT_TRUE(gallery.GetItem(1)->IsLabel());
    EXPECT_EQ(captions[2], QStringLiteral("Własny okna"));
    EXPECT_NE(std::find(captions.begin() + 3, captions.end(), QStringLiteral("Pole testowe")), captions.end());
    // Item ids are style ids, so the checked item equals the id named in checkedStyleId.
    EXPECT_EQ(gallery.GetCheckedItem(), static_cast<std::uint32_t>(bench.style->GetId()));
    bench.owner.GetCommandBars()->SetCommandTarget(&bench.owner.Target());
}

TEST(StylePreviewGalleryHelperTest, TheWindowsCurrentStyleIsListedOnceThoughTheContainerKeepsItToo)
{
    StyleEditBench bench;
    SpecialStylesTarget target;
    bench.owner.GetCommandBars()->SetCommandTarget(&target);
    // The bench style is firstStyle, is in styles, and is also kept by the container, yet it may
    // appear only once. Because it is its only own style, the own-styles label must be dropped as
    // well.
    target.special.firstStyle = bench.style;
    target.special.styles = {bench.style};
    target.special.checkedStyleId = bench.style->GetId();

    auto helper = std::make_shared<StylePreviewGalleryHelper>(StyleTextField::Type);
    DynamicGallery gallery(helper, ID_STYLES);
    gallery.AttachRibbon(&bench.Ribbon());
    gallery.OnCalcDynamicSize();

    const std::vector<QString> captions = Captions(gallery);
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions[0], QStringLiteral("Pole testowe"));
    EXPECT_EQ(std::count(captions.begin(), captions.end(), QStringLiteral("Pole testowe")), 1);
    EXPECT_EQ(std::count(captions.begin(), captions.end(), QStringLiteral("Używane style własne")), 0) << "no empty group";
    EXPECT_EQ(gallery.GetCheckedItem(), static_cast<std::uint32_t>(bench.style->GetId()));
    bench.owner.GetCommandBars()->SetCommandTarget(&bench.owner.Target());
}

TEST(StylePreviewGalleryHelperTest, CopyingFromAStyleTheContainerDoesNotKeepTakesTheItemsStyle)
{
    StyleEditBench bench;
    bench.Begin();
    auto own = StyleTextField::CreateInstance();
    // own is never added to the container; its font colour marks whether the copy reached the
    // edited style.
    own->SetValue(StyleTextField::ParamFontColor, 0x123456);
    GalleryControl gallery(ID_STYLES);
    gallery.AddItem(std::make_unique<StylePreviewGalleryItem>(own));
    // Read before the copy so exactly one counted copy can be checked.
    const int copied = bench.target->copiedCount;

    gallery.SetSelectedItem(0);
    StyleEditCmdHelper::CopyFromSelectedStyle(*bench.style, NotifyInfo(ID_STYLES, NotifyCodes::Execute, &gallery),
                                              *bench.target);

    // The value comes from the item's style while the edited style keeps its own name.
    EXPECT_EQ(bench.style->GetValue(StyleTextField::ParamFontColor), 0x123456);
    EXPECT_EQ(bench.style->GetName(), QStringLiteral("Pole testowe"));
    EXPECT_EQ(bench.target->copiedCount, copied + 1);
}

TEST(StylePreviewGalleryHelperTest, TheContextMenuBeginsEditingTheStyleUnderThePointer)
{
    StyleEditBench bench;
    ScopedFakeDialogs dialogs;
    std::vector<std::pair<std::shared_ptr<StyleBase>, QString>> requests;
    auto helper = std::make_shared<StylePreviewGalleryHelper>(
        StyleTextField::Type, QStringLiteral("pola"),
        [&requests](const std::shared_ptr<StyleBase>& style, const QString& title) { requests.emplace_back(style, title); });
    DynamicGallery gallery(helper, ID_STYLES);
    // Without AttachRibbon the gallery has no special-styles answer; the bench style is still
    // found among the container's kept styles by its id.
    gallery.OnCalcDynamicSize();
    int index = -1;
    for (int item = 0; item < gallery.GetItemCount(); ++item)
    {
        if (gallery.GetItem(item)->GetID() == static_cast<std::uint32_t>(bench.style->GetId()))
            index = item;
    }
    ASSERT_GE(index, 0);

    gallery.SetSelectedItem(index);
    // The fake menu is dismissed without a choice, so the right-click is handled but no edit is
    // requested.
    EXPECT_TRUE(gallery.OnRButtonUp(QPoint()));
    EXPECT_TRUE(requests.empty()) << "dismissed";
    ASSERT_EQ(dialogs.MenuTracker().TimesShown(), 1);
    EXPECT_EQ(dialogs.MenuTracker().Items().begin()->second.text, QStringLiteral("Podgląd i edycja stylu pola"));

    // Choosing an item of the fake menu sets the answer for the next time it is shown, so the next
    // right-click takes the edit path.
    dialogs.MenuTracker().Choose(dialogs.MenuTracker().Items().begin()->first);
    gallery.OnRButtonUp(QPoint());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, bench.style);
    EXPECT_EQ(requests[0].second, QStringLiteral("Podgląd i edycja stylu pola"));

    // Without the kind's text the ribbon's own handling runs.
    DynamicGallery plain(std::make_shared<StylePreviewGalleryHelper>(StyleTextField::Type), ID_STYLES);
    plain.OnCalcDynamicSize();
    plain.SetSelectedItem(index);
    EXPECT_FALSE(plain.OnRButtonUp(QPoint()));
}

TEST(StylePreviewGalleryFitTest, ItemsGrowToTheLongestStyleNameAndNeverShrink)
{
    TestApplication::Ensure();
    DynamicGallery gallery(nullptr, 33069);
    // 60 is narrower than the long name, so FitCaptions has to widen both the items and the
    // gallery.
    gallery.SetWidth(60);
    const QString longName = QStringLiteral("Bardzo długa nazwa stylu pola tekstowego");
    gallery.AddItem(1, longName);
    gallery.AddItem(2, QStringLiteral("Krótka"));
    StylePreviewGalleryHelper::FitCaptions(gallery);
    // Uses the application font, which the expectation assumes the gallery also measures with.
    const int needed = QFontMetrics(QApplication::font()).horizontalAdvance(longName);
    EXPECT_GE(gallery.GetItemSize().width(), needed);
    EXPECT_GE(gallery.GetWidth(), 2 * gallery.GetItemSize().width()) << "both side by side";
    // Far larger than either caption needs, so a second fit that changed it would be shrinking.
    const QSize wide(2000, 200);
    gallery.SetItemSize(wide);
    StylePreviewGalleryHelper::FitCaptions(gallery);
    EXPECT_EQ(gallery.GetItemSize(), wide);
}

TEST(StylePreviewGalleryFitTest, AFormationStyleShowsItsLineInItsColourAndWidth)
{
    TestApplication::Ensure();
    const QColor red(0xE0, 0x10, 0x10);
    const auto redPixels = [&](int penWidth) {
        auto style = StyleFormation::CreateInstance();
        style->SetName(QStringLiteral("Trend czerwony"));
        LogPen pen;
        pen.lopnWidth.x = penWidth;
        pen.lopnColor = ColorRef::FromRgb(0xE0, 0x10, 0x10);
        style->SetGdiObject(StyleFormation::ParamBaseLinePen, GdiObject(pen));
        DynamicGallery gallery(nullptr, 33069);
        gallery.AddItem(std::make_unique<StylePreviewGalleryItem>(style));
        StylePreviewGalleryHelper::FitCaptions(gallery);
        const QSize size = gallery.GetItemSize();
        EXPECT_GE(size.height(), StylePreviewGalleryHelper::kPreviewHeight);
        QImage image(size, QImage::Format_RGB32);
        // A white fill means only drawn pixels can match; exact colour equality leaves
        // anti-aliased edges out of the count.
        image.fill(Qt::white);
        QPainter painter(&image);
        gallery.GetItem(0)->Draw(painter, gallery, QRect(QPoint(0, 0), size), GalleryItemState());
        painter.end();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += QColor(image.pixel(x, y)) == red ? 1 : 0;
        return count;
    };
    const int thin = redPixels(1);
    // With a pen three times as wide, the count of exactly-red pixels must at least double.
    const int thick = redPixels(3);
    EXPECT_GE(thin, 30) << "a line, not a dot";
    EXPECT_GE(thick, thin * 2) << "drawn in the style's width";
}
