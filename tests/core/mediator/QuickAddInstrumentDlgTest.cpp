/*
 * Tests AssetNameMatches::Build and the QuickAddInstrumentDlg popup. Typing filters instrument
 * names from the providers, and a keystroke that no instrument continues is refused with a reason.
 * Arrow and page keys open and move a list. Enter or OnOk delivers the choice, either as a message
 * to a recorded window or to a receiver callback. The fixture builds each popup from Services
 * lambdas that record default provider changes and opacities as 0–255 alphas and that skip
 * sleeping. Tests fire the popup's timers directly instead of waiting for them.
 */
#include "core/engine/AssetNameMatches.h"
#include "core/mediator/MovementBarDlg.h"
#include "core/mediator/QuickAddInstrumentDlg.h"
#include "tests/support/SimFeedProvider.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// A window that counts the quick-add message.
class ReceiverWindow : public QWidget, public Wnd
{
public:
    // Counts only WM_QUICK_ADD_ASSET_CHOSEN, while every message still goes on to Wnd::WindowProc.
    ReceiverWindow()
        : Wnd(this)
    {
    }
    int chosen = 0;

protected:
    LResult WindowProc(const WindowMessage& message) override
    {
        if (message.message == WM_QUICK_ADD_ASSET_CHOSEN)
            ++chosen;
        return Wnd::WindowProc(message);
    }
};

// A provider whose instrument list the test sets and whose reads it counts.
class ListProvider : public FakeProvider
{
public:
    ListProvider()
        : FakeProvider(QStringLiteral("Lista"))
    {
    }
    // The reads field is mutable because this method is const, and atomic so that a read from
    // another thread is counted without a race.
    std::vector<Asset> GetAllAssets() const override
    {
        ++reads;
        return assets;
    }
    std::vector<Asset> assets;
    mutable std::atomic<int> reads{0};
};

Asset MakeAsset(ProviderBase* provider, const QString& shortName, const QString& longName, const QString& market = QStringLiteral("GPW"))
{
    // Every test asset gets AssetParams::kAll and, unless a market is given, "GPW".
    return Asset(provider, QString(), shortName, longName, market, AssetParams(AssetParams::kAll));
}

class QuickAddInstrumentDlgTest : public ::testing::Test
{
protected:
    void SetUp() override { TestApplication::Ensure(); }

    std::unique_ptr<QuickAddInstrumentDlg> Make(ProviderBase* provider)
    {
        QuickAddInstrumentDlg::Services services;
        // The popup sees exactly one provider, which is also the default, even when that provider
        // is null.
        services.providers = [provider] { return std::vector<ProviderBase*>{provider}; };
        services.defaultProvider = [provider] { return provider; };
        services.setDefaultProvider = [this](ProviderBase* p) { defaults.push_back(p); };
        // The alpha is opacity times 255 plus 0.5, cut to an int: 0.5 gives 128 and 1.0 gives 255.
        services.setOpacity = [this](double opacity) { alphas.push_back(static_cast<int>(opacity * 255.0 + 0.5)); };
        services.setBarOpacity = [this](double opacity) { barAlphas.push_back(static_cast<int>(opacity * 255.0 + 0.5)); };
        // The sleep does nothing, so all fade steps run back to back inside ShowAt and OnCancel.
        services.sleep = [](int) {};
        return std::make_unique<QuickAddInstrumentDlg>(services);
    }

    // Polish letters have no key code: each character goes as the text of a key press.
    static void Type(QuickAddInstrumentDlg& popup, const QString& text)
    {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::KeyAction::Click, popup.NameEdit(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // keyClick sends a press and a release to the name field.
    static void Key(QuickAddInstrumentDlg& popup, Qt::Key key) { QTest::keyClick(popup.NameEdit(), key); }

    SimFeedProvider m_feed;
    std::vector<ProviderBase*> defaults;
    std::vector<int> alphas;
    std::vector<int> barAlphas;
};

TEST(AssetNameMatchesTest, MatchesFoldCaseDropDuplicatesAndKeepKeyOrder)
{
    ListProvider p;
    const std::vector<Asset> assets = {MakeAsset(&p, QStringLiteral("ABC"), QStringLiteral("Abc")),
                                       MakeAsset(&p, QStringLiteral("ŁDZ"), QStringLiteral("Łódź Kolej")),
                                       MakeAsset(&p, QStringLiteral("ZET"), QStringLiteral("Zetka")),
                                       MakeAsset(&p, QStringLiteral("abc"), QStringLiteral("Inny"))};
    struct Case
    {
        QString typed;
        QStringList displays;
    };
    const Case cases[] = {
        // Short equal to long gives one entry; a later equal key replaces the earlier instrument.
        {QStringLiteral("a"), {QStringLiteral("abc\nGPW")}},
        // "Ł" sorts after "Z" by code unit.
        {QStringLiteral("ł"), {QStringLiteral("ŁDZ\nGPW"), QStringLiteral("Łódź Kolej\nGPW")}},
        {QStringLiteral("q"), {}},
        {QString(),
         {QStringLiteral("abc\nGPW"), QStringLiteral("Inny\nGPW"), QStringLiteral("ZET\nGPW"), QStringLiteral("Zetka\nGPW"),
          QStringLiteral("ŁDZ\nGPW"), QStringLiteral("Łódź Kolej\nGPW")}},
    };
    for (const Case& c : cases)
    {
        QStringList displays;
        for (const AssetNameMatch& match : AssetNameMatches::Build(assets, c.typed))
            displays << match.display;
        EXPECT_EQ(displays, c.displays) << c.typed.toStdString();
    }
    // Typing "a" keeps one entry whose key is "abc". The row "abc" at index 3 replaced "ABC" at
    // index 0 because keys fold case, so the index is 3.
    EXPECT_EQ(AssetNameMatches::Build(assets, QStringLiteral("a")).front().assetIndex, 3u);
}

TEST_F(QuickAddInstrumentDlgTest, KeystrokesThatNoInstrumentContinuesAreRefused)
{
    auto popup = Make(&m_feed);
    popup->ShowAt(QPoint(100, 100), true, {}, nullptr);
    // The final "q" is refused, because no name starting with "śląski" continues with it.
    Type(*popup, QStringLiteral("śląskiq"));
    EXPECT_EQ(popup->NameEdit()->text(), QStringLiteral("śląski"));
    ASSERT_EQ(popup->Matches().size(), 2u);
    EXPECT_EQ(popup->Matches()[0].display, QStringLiteral("Śląski Bank Rolniczy\nGPW"));
    EXPECT_EQ(popup->Matches()[1].display, QStringLiteral("Śląski Bank Rolniczy obligacje 03/28\nCatalyst"));
    // The refused letter is told, not silently dropped; the next accepted one takes the word away.
    QApplication::processEvents();
    // The refusal is read after event processing, which is when the test expects it to be shown.
    EXPECT_EQ(popup->GetRefusal(), QStringLiteral("Nie znaleziono instrumentu „śląskiq”."));
    // A space is accepted because both names continue "śląski " with it.
    Type(*popup, QStringLiteral(" "));
    EXPECT_TRUE(popup->GetRefusal().isEmpty());

    ListProvider empty;
    auto open = Make(&empty);
    open->ShowAt(QPoint(100, 100), true, {}, nullptr);
    Type(*open, QStringLiteral("xyz"));
    // With an empty list there is nothing to refuse against, so every letter is kept.
    EXPECT_EQ(open->NameEdit()->text(), QStringLiteral("xyz"));
}

TEST_F(QuickAddInstrumentDlgTest, AnEmptyFieldChoosesOnlyFromTheOpenList)
{
    auto popup = Make(&m_feed);
    ReceiverWindow window;
    std::vector<QString> told;
    const auto receiver = [&told](QWidget*, const Asset& asset) { told.push_back(asset.GetShortName()); };

    // Every letter refused and Enter: nothing the user saw names an instrument.
    popup->ShowAt(QPoint(10, 10), true, receiver, &window);
    // Every "Q" is refused, so the field stays empty and the refusal quotes only the one letter
    // that was tried.
    Type(*popup, QStringLiteral("QQQ"));
    QApplication::processEvents();
    EXPECT_EQ(popup->GetRefusal(), QStringLiteral("Nie znaleziono instrumentu „Q”."));
    // Enter on an empty field with the list closed chooses nothing and asks for a symbol instead.
    Key(*popup, Qt::Key_Return);
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->GetRefusal(), QStringLiteral("Wpisz symbol lub nazwę instrumentu."));

    // The open list shows what is chosen.
    Key(*popup, Qt::Key_Down);
    Key(*popup, Qt::Key_Down);
    ASSERT_TRUE(popup->IsExpanded());
    // assetIndex points into the feed's own list, giving the instrument the user actually sees in
    // row 1.
    const Asset second = m_feed.GetAllAssets()[popup->Matches()[1].assetIndex];
    Key(*popup, Qt::Key_Return);
    EXPECT_EQ(told, std::vector<QString>{second.GetShortName()});
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(QuickAddInstrumentDlgTest, KeysExpandMoveAndPageTheList)
{
    auto popup = Make(&m_feed);
    popup->ShowAt(QPoint(100, 100), false, {}, nullptr);
    // With the list closed, none of these keys opens it or moves the selection off 0.
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_PageUp, Qt::Key_PageDown})
    {
        Key(*popup, key);
        EXPECT_FALSE(popup->IsExpanded());
        EXPECT_EQ(popup->GetSelected(), 0);
    }
    Key(*popup, Qt::Key_Down);
    ASSERT_TRUE(popup->IsExpanded());
    // More than twenty matches are needed for the scroll bar to show and for the paging below.
    ASSERT_GT(popup->Matches().size(), 20u);
    EXPECT_FALSE(popup->ScrollBar()->isHidden());
    Key(*popup, Qt::Key_Up);
    EXPECT_EQ(popup->GetSelected(), 0);
    Key(*popup, Qt::Key_PageDown);
    // From entry 0 one PageDown selects entry 10 and scrolls the first visible row to 1.
    EXPECT_EQ(popup->GetSelected(), 10);
    EXPECT_EQ(popup->GetFirstVisible(), 1);
    // Twenty more pages go past the end, and the selection stops at the last match.
    for (int i = 0; i < 20; ++i)
        Key(*popup, Qt::Key_PageDown);
    EXPECT_EQ(popup->GetSelected(), static_cast<int>(popup->Matches().size()) - 1);

    // Escape on an open list only closes the list.
    Key(*popup, Qt::Key_Escape);
    EXPECT_FALSE(popup->IsExpanded());
    EXPECT_TRUE(popup->isVisible());
    Key(*popup, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(QuickAddInstrumentDlgTest, ChoiceGoesToTheRecordedWindowOrTheReceiver)
{
    auto popup = Make(&m_feed);
    ReceiverWindow window;
    // A recorded receiver window gets the chosen message when no receiver callback is given.
    popup->RecordReceiverWindow(&window);
    popup->ShowAt(QPoint(10, 10), true, {}, &window);
    Type(*popup, QStringLiteral("kra"));
    Key(*popup, Qt::Key_Return);
    EXPECT_EQ(window.chosen, 1);
    // "kra" picks KRK from the simulated feed, and the popup keeps it as its chosen asset.
    EXPECT_EQ(popup->GetChosenAsset().GetShortName(), QStringLiteral("KRK"));
    EXPECT_FALSE(popup->isVisible());
    // The chosen asset's provider was set as the default exactly once.
    EXPECT_EQ(defaults, std::vector<ProviderBase*>{&m_feed});

    // A receiver object is called; the chosen asset of the popup stays.
    std::vector<QString> told;
    popup->ShowAt(QPoint(10, 10), true, [&told](QWidget*, const Asset& asset) { told.push_back(asset.GetShortName()); },
                  &window);
    Type(*popup, QStringLiteral("ekw"));
    popup->OnOk();
    EXPECT_EQ(told, std::vector<QString>{QStringLiteral("EKW")});
    // The callback path leaves the popup's chosen asset at KRK and sends no message to the window.
    EXPECT_EQ(popup->GetChosenAsset().GetShortName(), QStringLiteral("KRK"));
    EXPECT_EQ(window.chosen, 1);

    // Without a receiver window handle nobody is told.
    popup->ShowAt(QPoint(10, 10), true, [&told](QWidget*, const Asset& asset) { told.push_back(asset.GetShortName()); },
                  nullptr);
    // With a null window the callback is not called, so told still holds only EKW.
    popup->OnOk();
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(QuickAddInstrumentDlgTest, ARefusedChoiceComesBackWithItsReasonForAnotherChoice)
{
    auto popup = Make(&m_feed);
    ReceiverWindow window;
    std::vector<QString> told;
    QuickAddInstrumentDlg* shown = popup.get();
    // The receiver refuses its first choice from inside the callback, and the choices after that
    // go through.
    popup->ShowAt(QPoint(10, 10), true,
                  [&](QWidget*, const Asset& asset) {
                      told.push_back(asset.GetShortName());
                      if (told.size() == 1)
                          shown->Refuse(QStringLiteral("Instrument KRK jest już w tabeli."));
                  },
                  &window);
    // The height with no refusal row, kept to compare against below.
    const int plainHeight = popup->height();
    Type(*popup, QStringLiteral("kra"));
    popup->OnOk();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->GetRefusal(), QStringLiteral("Instrument KRK jest już w tabeli."));
    EXPECT_EQ(popup->NameEdit()->text(), QStringLiteral("kra"));
    // The refusal row makes the popup taller and keeps the typed text.
    EXPECT_GT(popup->height(), plainHeight);

    // Typing again takes the reason away; the next choice goes to the same receiver.
    popup->NameEdit()->clear();
    Type(*popup, QStringLiteral("ekw"));
    EXPECT_TRUE(popup->GetRefusal().isEmpty());
    EXPECT_EQ(popup->height(), plainHeight);
    popup->OnOk();
    EXPECT_EQ(told, (std::vector<QString>{QStringLiteral("KRK"), QStringLiteral("EKW")}));
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(QuickAddInstrumentDlgTest, TextThatMatchesNothingMakesAnInstrumentOfTheProvider)
{
    ListProvider empty;
    auto popup = Make(&empty);
    ReceiverWindow window;
    popup->RecordReceiverWindow(&window);
    popup->ShowAt(QPoint(10, 10), true, {}, &window);
    // "NOWY" matches nothing in the empty list and is taken as typed.
    Type(*popup, QStringLiteral("NOWY"));
    popup->OnOk();
    EXPECT_EQ(window.chosen, 1);
    const Asset chosen = popup->GetChosenAsset();
    EXPECT_EQ(chosen.GetShortName(), QStringLiteral("NOWY"));
    // The new instrument belongs to the single provider the popup was given.
    EXPECT_EQ(chosen.GetProvider(), &empty);
    ASSERT_TRUE(chosen.GetAssetParams());
    EXPECT_EQ(chosen.GetAssetParams()->Kinds(), 7u);

    // No provider: nothing is chosen and the default provider is left alone.
    auto none = Make(nullptr);
    defaults.clear();
    ReceiverWindow other;
    none->RecordReceiverWindow(&other);
    none->ShowAt(QPoint(10, 10), true, {}, &other);
    none->OnOk();
    EXPECT_EQ(other.chosen, 0);
    EXPECT_TRUE(defaults.empty());
}

TEST_F(QuickAddInstrumentDlgTest, FadesInToTwoHundredFiftyAndOutToZero)
{
    auto popup = Make(&m_feed);
    alphas.clear();
    popup->ShowAt(QPoint(10, 10), true, {}, nullptr);
    // Twelve values: two zeros, then steps of 25 up to 250.
    const std::vector<int> fadeIn = {0, 0, 25, 50, 75, 100, 125, 150, 175, 200, 225, 250};
    EXPECT_EQ(alphas, fadeIn);
    // The focus timer runs for as long as the popup is shown, and cancelling stops it.
    EXPECT_TRUE(popup->HasTimer(QuickAddInstrumentDlg::kFocusTimer));
    alphas.clear();
    popup->OnCancel();
    const std::vector<int> fadeOut = {250, 225, 200, 175, 150, 125, 100, 75, 50, 25, 0};
    EXPECT_EQ(alphas, fadeOut);
    EXPECT_FALSE(popup->HasTimer(QuickAddInstrumentDlg::kFocusTimer));
}

TEST_F(QuickAddInstrumentDlgTest, ProviderUpdatesFromAnotherThreadRefillTheListOnce)
{
    ListProvider provider;
    provider.assets = {MakeAsset(&provider, QStringLiteral("AAA"), QStringLiteral("Alfa"))};
    auto popup = Make(&provider);
    popup->ShowAt(QPoint(10, 10), true, {}, nullptr);
    // The read count is taken after ShowAt, so only reads caused by the updates are counted.
    const int readsBefore = provider.reads;
    provider.assets.push_back(MakeAsset(&provider, QStringLiteral("BBB"), QStringLiteral("Beta")));
    // Three updates from another thread leave a single pending list timer.
    std::thread feed([&popup, &provider] {
        for (int i = 0; i < 3; ++i)
            popup->UpdateProvidersAssetsList(&provider);
    });
    feed.join();
    QCoreApplication::processEvents();
    ASSERT_TRUE(popup->HasTimer(QuickAddInstrumentDlg::kListTimer));
    popup->FireTimer(QuickAddInstrumentDlg::kListTimer);
    // Firing that timer reads the provider once, however many updates came in.
    EXPECT_EQ(provider.reads, readsBefore + 1);
    EXPECT_FALSE(popup->HasTimer(QuickAddInstrumentDlg::kListTimer));
    // "b" is accepted because the refilled list now holds BBB.
    Type(*popup, QStringLiteral("b"));
    EXPECT_EQ(popup->NameEdit()->text(), QStringLiteral("b"));
}

TEST_F(QuickAddInstrumentDlgTest, FocusInAnotherWindowCancelsAtTheNextTick)
{
    auto popup = Make(&m_feed);
    QLineEdit elsewhere;
    elsewhere.show();
    popup->ShowAt(QPoint(10, 10), true, {}, nullptr);
    ASSERT_TRUE(popup->isVisible());
    // A tick while the popup holds the focus leaves it open.
    popup->FireTimer(QuickAddInstrumentDlg::kFocusTimer);
    EXPECT_TRUE(popup->isVisible());
    elsewhere.activateWindow();
    elsewhere.setFocus();
    // The test waits until the focus has really moved, because window activation is applied
    // through events.
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&elsewhere] { return QApplication::focusWidget() == &elsewhere; }));
    popup->FireTimer(QuickAddInstrumentDlg::kFocusTimer);
    EXPECT_FALSE(popup->isVisible());
}

}

TEST_F(QuickAddInstrumentDlgTest, DragBarLiesAboveThePopupAndFadesOutWithIt)
{
    auto popup = Make(&m_feed);
    popup->ShowAt(QPoint(40, 60), true, {}, nullptr);
    ASSERT_NE(popup->Bar(), nullptr);
    EXPECT_TRUE(popup->Bar()->isVisible());
    // The bar ends on the row just above the popup's top edge.
    EXPECT_EQ(popup->Bar()->geometry().bottom() + 1, popup->y());
    EXPECT_EQ(popup->Bar()->height(), MovementBarDlg::kHeight);
    EXPECT_EQ(popup->Bar()->width(), popup->width());
    // The bar's alpha is set to 150, then cancelling records the bar's own fade, which falls in
    // eleven steps to zero.
    popup->Bar()->SetAlpha(150);
    barAlphas.clear();
    popup->OnCancel();
    const std::vector<int> fadeOut = {147, 132, 117, 102, 88, 73, 58, 44, 29, 14, 0};
    EXPECT_EQ(barAlphas, fadeOut);
    EXPECT_FALSE(popup->Bar()->isVisible());

    // The bar gives the focus back into the name field, where Enter still chooses.
    popup->ShowAt(QPoint(40, 60), true, {}, nullptr);
    popup->Bar()->activateWindow();
    popup->Bar()->setFocus();
    // Releasing the mouse on the bar sends the focus back into the name field.
    QTest::mouseRelease(popup->Bar(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&popup] { return popup->NameEdit()->hasFocus(); }));
}

TEST_F(QuickAddInstrumentDlgTest, WheelOverTheFrameScrollsTheOpenList)
{
    auto popup = Make(&m_feed);
    QWidget frame;
    // Wheel events sent to frame reach the popup's list.
    popup->ForwardWheelFrom(&frame);
    // A delta of -120 is one wheel notch downward.
    QWheelEvent down(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    popup->ShowAt(QPoint(100, 100), false, {}, nullptr);
    Key(*popup, Qt::Key_Down);
    ASSERT_FALSE(popup->ScrollBar()->isHidden());
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&popup] { return popup->isActiveWindow(); }));
    QApplication::sendEvent(&frame, &down);
    EXPECT_EQ(popup->ScrollBar()->value(), 1);
    QWheelEvent up(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(&frame, &up);
    QApplication::sendEvent(&frame, &up);
    // The first upward notch brings the bar back to 0, and the second finds it already at its top.
    EXPECT_EQ(popup->ScrollBar()->value(), 0);
}
