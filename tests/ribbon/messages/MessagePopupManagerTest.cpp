/*
 * Tests for message popups and the manager that opens them near an anchor point.
 * MessagePopup::MakeRichText turns a caption and a text into rich text, which the tests read back
 * through QTextDocument. The manager puts each new popup's bottom-right corner at the anchor and
 * keeps it inside the screen's available area. It stacks later popups above earlier ones and keeps
 * them clear of areas held through HeldScreenAreas. A popup leaves the manager's list when
 * CloseAllPopups, its timer, a click or the manager's destruction closes it. Deletion is deferred,
 * so tests send DeferredDelete events before checking their QPointers.
 */
#include "platform/ui/HeldScreenAreas.h"
#include "ribbon/messages/MessagePopup.h"
#include "ribbon/messages/MessagePopupManager.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// What a reader sees of the popup's text: line breaks as line feeds.
QString ShownText(const QString& richText)
{
    // Parsing the HTML as a QTextDocument displays it means tags and entities are judged by what
    // shows, not by the markup. Line separators are turned into line feeds so a break reads the
    // same whichever kind the HTML produced.
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n'));
}

class MessagePopupManagerTest : public ::testing::Test
{
protected:
    // Popups are widgets, so the application is made once for the whole suite before any test
    // builds one.
    static void SetUpTestSuite() { TestApplication::Ensure(); }

    void SetUp() override
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // 20 pixels in from the corner, the popup fits without being moved, so the first fixture
        // test can compare its corner with the anchor exactly.
        anchor = area.bottomRight() - QPoint(20, 20);
    }

    QPoint anchor;
    MessagePopupManager manager;
};

TEST(MessagePopupTest, CaptionAndTextAreShownAsWritten)
{
    // Each case gives the caption, the text and what a reader must see. The caption stands on its
    // own line, and both line feeds and CRLF in the text become line breaks. Tags, entities and
    // braces show literally instead of being interpreted, and runs of spaces are kept.
    const struct
    {
        const char* caption;
        const char* text;
        const char* shown;
    } cases[] = {
        {"Alert", "Kurs przekroczył 12,50", "Alert\nKurs przekroczył 12,50"},
        {"Dwie linie", "pierwsza\ndruga\r\ntrzecia", "Dwie linie\npierwsza\ndruga\ntrzecia"},
        {"<i>Tytuł</i>", "<b>nie pogrubione</b> & <br> {\\par} &amp;",
         "<i>Tytuł</i>\n<b>nie pogrubione</b> & <br> {\\par} &amp;"},
        {"Spacje", "  wcięcie  zachowane", "Spacje\n  wcięcie  zachowane"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ShownText(MessagePopup::MakeRichText(QString::fromUtf8(c.caption), QString::fromUtf8(c.text))),
                  QString::fromUtf8(c.shown))
            << c.text;
    }
}

TEST(MessagePopupTest, CaptionIsBoldAndTextIsNot)
{
    QTextDocument document;
    document.setHtml(MessagePopup::MakeRichText(QStringLiteral("Tytuł"), QStringLiteral("treść")));
    // The caption is the first block and bold; the next block holds the text, not bold and
    // indented by a left margin.
    const QTextBlock caption = document.firstBlock();
    EXPECT_EQ(caption.text(), QStringLiteral("Tytuł"));
    EXPECT_EQ(caption.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_NE(caption.next().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_GT(caption.next().blockFormat().leftMargin(), 0);
}

TEST_F(MessagePopupManagerTest, APopupShowsWithItsBottomRightCornerAtTheAnchor)
{
    manager.ShowMessagePopup(nullptr, anchor, QStringLiteral("Quorvanta 4"), QStringLiteral("Zapisano pulpit."));
    ASSERT_EQ(manager.GetOpenPopups().size(), 1u);
    const MessagePopup* popup = manager.GetOpenPopups().front();
    EXPECT_TRUE(popup->isVisible());
    // The target rectangle is where the popup is placed. It has the fixed kSize, the show timer
    // runs, and the popup is shown without taking activation.
    EXPECT_EQ(popup->GetTargetRect().bottomRight(), anchor);
    EXPECT_EQ(popup->GetTargetRect().size(), MessagePopup::kSize);
    EXPECT_TRUE(popup->HasTimer(MessagePopup::kShowTimerId));
    EXPECT_TRUE(popup->testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST_F(MessagePopupManagerTest, APopupNearTheScreensEdgeOrOffItStaysOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Anchored near the top-left, the popup would reach above and left of the screen; anchored far
    // past the bottom-right, below and right of it. The first must be moved to the area's top-left
    // corner and the second to its bottom-right.
    manager.ShowMessagePopup(nullptr, area.topLeft() + QPoint(10, 10), QStringLiteral("Quorvanta 4"), QStringLiteral("x"));
    manager.ShowMessagePopup(nullptr, area.bottomRight() + QPoint(5000, 5000), QStringLiteral("Quorvanta 4"),
                             QStringLiteral("y"));
    const std::vector<MessagePopup*> popups = manager.GetOpenPopups();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0]->GetTargetRect().topLeft(), area.topLeft());
    EXPECT_EQ(popups[1]->GetTargetRect().bottomRight(), area.bottomRight());
}

TEST_F(MessagePopupManagerTest, PopupsAtOnePlaceStackUpwards)
{
    manager.ShowMessagePopup(nullptr, anchor, QStringLiteral("Pierwszy"), QStringLiteral("1"));
    manager.ShowMessagePopup(nullptr, anchor, QStringLiteral("Drugi"), QStringLiteral("2"));
    const std::vector<MessagePopup*> popups = manager.GetOpenPopups();
    ASSERT_EQ(popups.size(), 2u);
    // The second popup at the same anchor ends kStackGap above the first's top, so the two never
    // overlap.
    EXPECT_EQ(popups[1]->GetTargetRect().bottom(), popups[0]->GetTargetRect().top() - MessagePopupManager::kStackGap);
    EXPECT_FALSE(popups[1]->GetTargetRect().intersects(popups[0]->GetTargetRect()));
}

// Alert popups hold the bottom right corner: messages stand above them, one on another, and
// cover none of them, whether shown after the alerts or shown first and moved clear when the
// alerts come (a window manager may keep them above the alert popups).
TEST_F(MessagePopupManagerTest, PopupsStandClearOfTheAlertPopupsWhicheverComesFirst)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Runs once with the alerts held before the messages and once after, so both the placing of
    // new popups and the moving of shown ones are checked.
    for (const bool alertsFirst : {true, false})
    {
        SCOPED_TRACE(alertsFirst ? "alerts first" : "messages first");
        // Only the addresses of these two are used, as keys to hold and release each area.
        const int sell = 0;
        const int buy = 0;
        const auto holdAlerts = [&] {
            // Two 131 by 182 areas side by side near the bottom-right corner, each starting 200
            // pixels above the area's bottom.
            HeldScreenAreas::Hold(&sell, QRect(area.right() - 150, area.bottom() - 200, 131, 182));
            HeldScreenAreas::Hold(&buy, QRect(area.right() - 297, area.bottom() - 200, 131, 182));
        };
        if (alertsFirst)
            holdAlerts();
        manager.ShowMessagePopup(nullptr, anchor, QStringLiteral("Pierwszy"), QStringLiteral("1"));
        manager.ShowMessagePopup(nullptr, anchor, QStringLiteral("Drugi"), QStringLiteral("2"));
        if (!alertsFirst)
            holdAlerts();
        // The held rectangles are copied before release so the checks below can still use them.
        // Releasing before the asserts also means a failed assert cannot leave the areas held for
        // later tests.
        const std::vector<QRect> held = HeldScreenAreas::Areas();
        HeldScreenAreas::Release(&sell);
        HeldScreenAreas::Release(&buy);
        const std::vector<MessagePopup*> popups = manager.GetOpenPopups();
        ASSERT_EQ(popups.size(), 2u);
        for (const MessagePopup* popup : popups)
        {
            EXPECT_TRUE(area.contains(popup->GetTargetRect()));
            for (const QRect& alert : held)
                EXPECT_FALSE(popup->GetTargetRect().intersects(alert));
        }
        // The first popup must end above the held areas' tops, and the second above the first.
        EXPECT_LT(popups[0]->GetTargetRect().bottom(), area.bottom() - 200);
        EXPECT_LT(popups[1]->GetTargetRect().bottom(), popups[0]->GetTargetRect().top());
        // Leaves no popup open, so the second pass starts from an empty list.
        manager.CloseAllPopups();
    }
}

TEST_F(MessagePopupManagerTest, CloseAllPopupsClosesAndForgetsThemAll)
{
    QWidget panel;
    // The first popup gets a parent widget, and the manager must pass it on.
    manager.ShowMessagePopup(&panel, anchor, QStringLiteral("Pierwszy"), QStringLiteral("1"));
    manager.ShowMessagePopup(nullptr, anchor, QStringLiteral("Drugi"), QStringLiteral("2"));
    const std::vector<MessagePopup*> shown = manager.GetOpenPopups();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->parentWidget(), &panel);
    // QPointers show the deletion. CloseAllPopups empties the list at once, but the widgets go
    // only when deferred deletes are sent.
    const QPointer<MessagePopup> first = shown[0];
    const QPointer<MessagePopup> second = shown[1];

    manager.CloseAllPopups();

    EXPECT_TRUE(manager.GetOpenPopups().empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

TEST_F(MessagePopupManagerTest, APopupClosedByItsTimerLeavesTheList)
{
    manager.ShowMessagePopup(nullptr, anchor, QStringLiteral("Pierwszy"), QStringLiteral("1"));
    manager.ShowMessagePopup(nullptr, anchor, QStringLiteral("Drugi"), QStringLiteral("2"));
    MessagePopup* expiring = manager.GetOpenPopups().front();
    MessagePopup* staying = manager.GetOpenPopups().back();

    // Firing the show timer of the older popup closes it. The list shrinks only as events are
    // processed, so the test waits for it instead of checking at once.
    ASSERT_TRUE(expiring->FireTimer(MessagePopup::kShowTimerId));

    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return manager.GetOpenPopups().size() == 1; }));
    EXPECT_EQ(manager.GetOpenPopups().front(), staying);
}

TEST_F(MessagePopupManagerTest, AClickClosesAPopup)
{
    manager.ShowMessagePopup(nullptr, anchor, QStringLiteral("Quorvanta 4"), QStringLiteral("1"));
    MessagePopup* popup = manager.GetOpenPopups().front();
    // A left press inside the popup, sent straight to it. It closes the popup and takes it off the
    // list without running the event loop.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(20, 20), popup->mapToGlobal(QPointF(20, 20)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(popup, &click);
    EXPECT_TRUE(manager.GetOpenPopups().empty());
}

TEST(MessagePopupManagerLifetimeTest, TheManagerClosesItsPopupsWhenItGoes)
{
    TestApplication::Ensure();
    auto manager = std::make_unique<MessagePopupManager>();
    manager->ShowMessagePopup(nullptr, QPoint(400, 400), QStringLiteral("Quorvanta 4"), QStringLiteral("1"));
    const QPointer<MessagePopup> popup = manager->GetOpenPopups().front();
    // Destroying the manager hides its popups at once but leaves their deletion for later, so the
    // QPointer stays set until deferred deletes run.
    manager.reset();
    ASSERT_FALSE(popup.isNull());
    EXPECT_FALSE(popup->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(popup.isNull());
}
}
