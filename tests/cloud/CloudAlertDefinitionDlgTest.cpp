/*
 * Tests the alert definition dialog as a whole: the checks made on OK, the XML it posts or puts
 * through the cloud link, name uniqueness, closing, layout, value parsing, the enabling of the
 * start side, the instrument field's type-ahead, and drag and drop. The fixture builds on
 * CloudLinkFixture and fills a fake provider with three instruments. Its Services callbacks record
 * message box texts, queued add and edit calls and closing rectangles into fields that the tests
 * then check. Open builds a parentless dialog and loads an alert or none; the QPointer lets
 * Deleted and the destructor tell whether the dialog has already destroyed itself. FillSell enters
 * the smallest input that passes every check.
 */
#include "cloud/engine/CloudAlertData.h"
#include "cloud/engine/CloudAlertsGeneralSettingsBase.h"
#include "cloud/ui/CloudAlertAssetCtrl.h"
#include "cloud/ui/CloudAlertBeginSideCtrl.h"
#include "cloud/ui/CloudAlertConditNameCtrl.h"
#include "cloud/ui/CloudAlertDefAssetSubDlg.h"
#include "cloud/ui/CloudAlertDefinitionDlg.h"
#include "cloud/ui/CloudAlertKindSubDlg.h"
#include "cloud/ui/CloudAlertOperatorKindCtrl.h"
#include "cloud/ui/CloudAlertPropSubDlg.h"
#include "cloud/ui/CloudAlertValue.h"
#include "platform/modules/DDBaseDataObjectMime.h"
#include "platform/modules/DSProp.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/ui/DragEvents.h"
#include "tests/support/ui/TestApplication.h"

#include "CloudLinkFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <set>
#include <string>
#include <utility>

namespace
{
// A provider whose instruments are set by the fixture and whose every instrument has the same two
// series, numbered 2 and 3. The third argument acts as the series' precision, which the edit test
// relies on to show one decimal.
class InstrumentsProvider : public FakeProvider
{
public:
    InstrumentsProvider()
        : FakeProvider(QStringLiteral("Kelvora"))
    {
    }

    std::vector<Asset> GetAllAssets() const override { return assets; }
    std::vector<DSProp> GetAssetSeries(const Asset&) const override
    {
        return {DSProp(2, QStringLiteral("Kurs"), 2), DSProp(3, QStringLiteral("Wolumen"), 1)};
    }

    std::vector<Asset> assets;
};
}

class CloudAlertDefinitionDlgTest : public CloudLinkFixture
{
protected:
    CloudAlertDefinitionDlgTest()
    {
        TestApplication::Ensure();
        // Three instruments on one market. Two symbols begin with the same two letters as a third
        // instrument's name, and one instrument's symbol and name differ only in case; the
        // type-ahead test depends on both facts.
        provider.assets = {Asset(&provider, QStringLiteral("PLKGHM000017"), QStringLiteral("KGHM"),
                                 QStringLiteral("KGHM Polska Miedź"), QStringLiteral("GPW")),
                           Asset(&provider, QStringLiteral("PLPKO0000016"), QStringLiteral("PKOBP"),
                                 QStringLiteral("PKO BANK POLSKI"), QStringLiteral("GPW")),
                           Asset(&provider, QStringLiteral("PLORLEN00005"), QStringLiteral("PKNORLEN"),
                                 QStringLiteral("PKNOrlen"), QStringLiteral("GPW"))};
    }

    // Deletes the dialog only if it has not already destroyed itself; a null QPointer makes this a
    // no-op.
    ~CloudAlertDefinitionDlgTest() override { delete dialog.data(); }

    CloudAlertDefinitionDlg::Services Services()
    {
        CloudAlertDefinitionDlg::Services services;
        // Records each message box text. Every validation error is expected with an empty caption
        // and the same flags, and the box always answers 1.
        services.showMessageBox = [this](const QString& caption, const QString& text, unsigned flags) {
            boxes << text;
            EXPECT_TRUE(caption.isEmpty());
            EXPECT_EQ(flags, 0x10U);
            return 1;
        };
        // withProvider lets a test run the dialog with no default provider.
        services.defaultProvider = [this]() -> ProviderBase* { return withProvider ? &provider : nullptr; };
        // The lookup is exact, so only names in existing count as taken; a name differing only in
        // case is free.
        services.alertExists = [this](const QString& name) { return existing.count(name) > 0; };
        // queued counts every add or edit the dialog asks for, whether or not the fixture has a
        // manager to pass it on to.
        services.addAlert = [this](const QString& xml) {
            ++queued;
            if (manager)
                manager->AddAlert(xml);
        };
        services.editAlert = [this](const QString& xml, std::int32_t id) {
            ++queued;
            if (manager)
                manager->EditAlert(xml, id);
        };
        services.generalSettings = [] { return std::make_shared<CloudAlertsGeneralSettingsBase>(); };
        services.newAlertName = [] { return QStringLiteral("Mój alert"); };
        // Each close reports the dialog's rectangle; tests count these entries to check that a
        // dialog closes exactly once.
        services.closed = [this](const QRect& rect) { closedAt.push_back(rect); };
        return services;
    }

    bool Deleted()
    {
        // Runs deferred deletions so that a dialog which asked to delete itself is gone before the
        // QPointer is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }

    CloudAlertDefinitionDlg& Open(const std::shared_ptr<const CloudAlertData>& alert = nullptr)
    {
        // The dialog has no parent, so the test owns it through the QPointer until it deletes
        // itself.
        dialog = new CloudAlertDefinitionDlg(Services(), nullptr);
        dialog->LoadAlert(alert);
        return *dialog;
    }

    // A complete new alert on the sell side: KGHM, price below 100.
    void FillSell(CloudAlertDefinitionDlg& dlg, const QString& value = QStringLiteral("100"))
    {
        dlg.AssetSubDlg()->Field()->setText(QStringLiteral("KGHM"));
        // Index 1 is the first real condition; index 0 means none is chosen, as the error cases
        // below show.
        dlg.SellSubDlg()->ConditionCombo()->setCurrentIndex(1);
        dlg.SellSubDlg()->Box()->setChecked(true);
        dlg.SellSubDlg()->ValueEdit()->setText(value);
    }

    InstrumentsProvider provider;
    bool withProvider = true;
    std::set<QString> existing{QStringLiteral("Stary")};
    QStringList boxes;
    int queued = 0;
    std::vector<QRect> closedAt;
    QPointer<CloudAlertDefinitionDlg> dialog;
};

TEST_F(CloudAlertDefinitionDlgTest, EachFirstErrorShowsItsTextAndQueuesNothing)
{
    using Setup = std::function<void(CloudAlertDefinitionDlg&)>;
    // The cases build on one another's valid input so that exactly the next check is the first to
    // fail; their order follows the order of the dialog's checks.
    const auto kghm = [](CloudAlertDefinitionDlg& dlg) { dlg.AssetSubDlg()->Field()->setText(QStringLiteral("KGHM")); };
    // Returns a setup that turns the buy side on with the given condition index, operator index
    // and value text.
    const auto buy = [kghm](int condition, int op, const QString& value) {
        return [=](CloudAlertDefinitionDlg& dlg) {
            kghm(dlg);
            dlg.BuySubDlg()->Box()->setChecked(true);
            dlg.BuySubDlg()->ConditionCombo()->setCurrentIndex(condition);
            dlg.BuySubDlg()->OperatorCombo()->setCurrentIndex(op);
            dlg.BuySubDlg()->ValueEdit()->setText(value);
        };
    };
    const struct
    {
        Setup setup;
        QString text;
    } cases[] = {
        {[](CloudAlertDefinitionDlg& dlg) { dlg.PropSubDlg()->NameEdit()->clear(); },
         QStringLiteral("Instrument nie został wybrany.")},
        {[](CloudAlertDefinitionDlg& dlg) { dlg.AssetSubDlg()->Field()->setText(QStringLiteral("kghm")); },
         QStringLiteral("Wpisano niepoprawną nazwę instrumentu.")},
        {kghm, QStringLiteral("Żaden alert kierunkowy nie został zdefiniowany.\n"
                              "Przynajmniej jeden alert kierunkowy musi być zdefiniowany.\n")},
        {buy(0, 0, QStringLiteral("1")), QStringLiteral("Warunek alertu kupna nie został wybrany.")},
        {buy(1, -1, QStringLiteral("1")), QStringLiteral("Operator alertu kupna nie został wybrany.")},
        {buy(1, 0, QStringLiteral("wartość")), QStringLiteral("Niepoprawnie ustawiona wartość alertu kupna.")},
        {buy(4, 0, QStringLiteral("-1")), QStringLiteral("Niepoprawnie ustawiona wartość alertu kupna.")},
        {[this](CloudAlertDefinitionDlg& dlg) {
             FillSell(dlg);
             dlg.SellSubDlg()->ConditionCombo()->setCurrentIndex(0);
         },
         QStringLiteral("Warunek alertu sprzedaży nie został wybrany.")},
        {[this](CloudAlertDefinitionDlg& dlg) {
             FillSell(dlg);
             dlg.SellSubDlg()->OperatorCombo()->setCurrentIndex(-1);
         },
         QStringLiteral("Operator alertu sprzedaży nie został wybrany.")},
        {[this](CloudAlertDefinitionDlg& dlg) { FillSell(dlg, QStringLiteral("1,2,3")); },
         QStringLiteral("Niepoprawnie ustawiona wartość alertu sprzedaży.")},
        {[this](CloudAlertDefinitionDlg& dlg) {
             FillSell(dlg);
             dlg.PropSubDlg()->NameEdit()->clear();
         },
         QStringLiteral("Nie wprowadzono nazwy alertu.")},
        {[this](CloudAlertDefinitionDlg& dlg) {
             FillSell(dlg);
             // Stary is already in existing, so a new alert may not take that name.
             dlg.PropSubDlg()->NameEdit()->setText(QStringLiteral("Stary"));
         },
         QStringLiteral("Istnieje już alert o nazwie \"Stary\". Wprowadź inną nazwę alertu.")},
    };
    for (const auto& c : cases)
    {
        boxes.clear();
        CloudAlertDefinitionDlg& dlg = Open();
        c.setup(dlg);
        // The name is read before OK so the test can check that the refused dialog still holds it.
        const QString name = dlg.PropSubDlg()->GetName();
        dlg.OnOk();
        EXPECT_EQ(boxes, QStringList{c.text});
        EXPECT_EQ(queued, 0) << c.text.toStdString();
        EXPECT_TRUE(closedAt.empty());
        // The dialog stays open with what was entered.
        EXPECT_EQ(dlg.PropSubDlg()->GetName(), name);
        // Each case deletes its dialog before the next Open replaces the QPointer.
        delete dialog.data();
    }
}

TEST_F(CloudAlertDefinitionDlgTest, NewAlertIsPostedWithItsEscapedValuesAndTheAnswerIsShown)
{
    // Every POST is answered with status 1; any other request goes to the fixture's scripted
    // server.
    client->SetHandler([](const HttpRequest& request) -> HttpResponse {
        if (request.verb == QStringLiteral("POST"))
            return {200, QStringLiteral("<?xml version=\"1.0\"?><r><alertdefinition><status>1</status></alertdefinition></r>")};
        return ScriptedServer(request);
    });
    StartSignedIn();
    CloudAlertDefinitionDlg& dlg = Open();
    // Spaces around the value are trimmed and the decimal comma is accepted; the value is then
    // sent with six decimals, as 12.500000.
    FillSell(dlg, QStringLiteral(" 12,5 "));
    // The name holds XML special characters: the body escapes < and & but keeps > and the quotes
    // as they are.
    dlg.PropSubDlg()->NameEdit()->setText(QStringLiteral("Miedź <&> \"x\""));
    dlg.PropSubDlg()->MailBox()->setChecked(true);
    dlg.OnOk();
    EXPECT_TRUE(boxes.isEmpty());
    ASSERT_TRUE(PumpUntilSent(5));
    // The alert's request is the fifth one sent, after the requests made by StartSignedIn.
    const HttpRequest sent = client->Sent()[4];
    EXPECT_EQ(Lines()[4], QStringLiteral("POST alertdefinition/"));
    EXPECT_TRUE(sent.body.contains(QStringLiteral("<isin>PLKGHM000017</isin><name>Miedź &lt;&amp;> \"x\"</name>")))
        << sent.body.toStdString();
    EXPECT_TRUE(sent.body.contains(QStringLiteral("<sell_value>12.500000</sell_value>"))) << sent.body.toStdString();
    // Window (the default) and mail; once by default.
    EXPECT_TRUE(sent.body.contains(QStringLiteral("<notifications>68</notifications>")));
    EXPECT_TRUE(sent.body.contains(QStringLiteral("<once>1</once>")));
    // Pump runs the manager and the window until the mediator shows the success text produced from
    // the answer.
    EXPECT_TRUE(Pump(*manager, *window, [this] {
        return mediator->ShownTexts().contains(QStringLiteral("Alert został prawidłowo uruchomiony w Chmurze."));
    }));
    // OK closed the dialog exactly once.
    EXPECT_EQ(closedAt.size(), 1U);
}

TEST_F(CloudAlertDefinitionDlgTest, RefusedAddShowsTheServersText)
{
    client->SetHandler([](const HttpRequest& request) -> HttpResponse {
        if (request.verb == QStringLiteral("POST"))
            return {200, QStringLiteral("<?xml version=\"1.0\"?><r><alertdefinition><return_code>-32</return_code></alertdefinition></r>")};
        return ScriptedServer(request);
    });
    StartSignedIn();
    CloudAlertDefinitionDlg& dlg = Open();
    FillSell(dlg);
    dlg.OnOk();
    // The server's return code is turned into this readable text, which is shown through the
    // mediator.
    const QString refused = QStringLiteral("Przekroczono limit alertów.");
    EXPECT_TRUE(Pump(*manager, *window, [&] { return mediator->ShownTexts().contains(refused); }))
        << mediator->ShownTexts().join(QLatin1Char('|')).toStdString();
}

TEST_F(CloudAlertDefinitionDlgTest, EditedAlertIsPutUnderItsIdAndMayKeepItsName)
{
    StartSignedIn();
    auto alert = std::make_shared<CloudAlertData>();
    alert->id = 5;
    alert->name = QStringLiteral("Stary");
    // The alert names its instrument only by ISIN; the dialog finds the instrument's name through
    // the provider.
    alert->isin = QStringLiteral("PLPKO0000016");
    alert->buyDefined = true;
    alert->buyItemType = 8;
    alert->buyOperator = 2;
    alert->buyValue = 1500;
    alert->notifications = CloudAlertData::kSmsBit;
    CloudAlertDefinitionDlg& dlg = Open(alert);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Stary - edycja alertu w Chmurze"));
    EXPECT_EQ(dlg.AssetSubDlg()->GetInstrumentName(), QStringLiteral("PKO BANK POLSKI"));
    // Volume is shown with the precision of the instrument's series 3.
    EXPECT_EQ(dlg.BuySubDlg()->ValueEdit()->text(), QStringLiteral("1500.0"));
    EXPECT_FALSE(dlg.SellSubDlg()->IsInUse());
    EXPECT_TRUE(dlg.PropSubDlg()->SmsBox()->isChecked());
    EXPECT_FALSE(dlg.PropSubDlg()->WindowBox()->isChecked());
    // Changing the shared alert's name after loading does not change what is sent, because the
    // dialog sends the name held in its field.
    alert->name = QStringLiteral("Zmieniony w menedżerze");
    dlg.OnOk();
    EXPECT_TRUE(boxes.isEmpty());
    ASSERT_TRUE(PumpUntilSent(5));
    // An edit is addressed by the alert's id in the path, and its body carries no uniqueid
    // element.
    EXPECT_EQ(Lines()[4], QStringLiteral("PUT alertdefinition/5"));
    const QString body = client->Sent()[4].body;
    EXPECT_FALSE(body.contains(QStringLiteral("uniqueid")));
    // Keeping the edited alert's own name passes even though Stary is in existing.
    EXPECT_TRUE(body.contains(QStringLiteral("<name>Stary</name>"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("<buy_value>1500.000000</buy_value>"))) << body.toStdString();
}

TEST_F(CloudAlertDefinitionDlgTest, NameCheckIsExactAndSkippedForTheEditedName)
{
    const struct
    {
        bool editing;
        QString name;
        bool accepted;
    } cases[] = {
        {false, QStringLiteral("Stary"), false},
        {false, QStringLiteral("stary"), true},
        {true, QStringLiteral("Stary"), true},
        {true, QStringLiteral("Inny"), true},
    };
    // Inny is now taken as well, so an edited alert renamed to Inny is refused.
    existing.insert(QStringLiteral("Inny"));
    for (const auto& c : cases)
    {
        auto alert = std::make_shared<CloudAlertData>();
        alert->name = QStringLiteral("Stary");
        CloudAlertDefinitionDlg& dlg = Open(c.editing ? alert : nullptr);
        FillSell(dlg);
        dlg.PropSubDlg()->NameEdit()->setText(c.name);
        // Every row marked accepted passes except editing to Inny, which another alert holds. For
        // example, {true, "Inny", true} gives true && !(true && true), which is false.
        const bool expected = c.accepted && !(c.editing && c.name == QStringLiteral("Inny"));
        // BuildAlertData returns null when validation fails and an alert otherwise.
        EXPECT_EQ(dlg.BuildAlertData(c.editing) != nullptr, expected) << c.name.toStdString() << c.editing;
        delete dialog.data();
    }
}

TEST_F(CloudAlertDefinitionDlgTest, CancelQueuesNothingAndBothEndingsCloseTheDialog)
{
    CloudAlertDefinitionDlg& dlg = Open();
    FillSell(dlg);
    dlg.move(40, 30);
    dlg.OnCancel();
    // A second Cancel must not report another close or queue anything.
    dlg.OnCancel();
    EXPECT_EQ(queued, 0);
    ASSERT_EQ(closedAt.size(), 1U);
    // The reported rectangle is the dialog's own position at the moment of cancelling.
    EXPECT_EQ(closedAt[0].topLeft(), QPoint(40, 30));
    EXPECT_TRUE(Deleted());

    CloudAlertDefinitionDlg& second = Open();
    FillSell(second);
    // OK on valid input queues exactly one request and closes the dialog.
    second.OnOk();
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(closedAt.size(), 2U);
    EXPECT_TRUE(Deleted());

    // Escape in a field of the dialog cancels it, whatever has the focus inside.
    CloudAlertDefinitionDlg& third = Open();
    FillSell(third);
    // The first line edit found serves as the focused child; Escape there must reach the dialog's
    // cancel path.
    QWidget* field = third.findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(closedAt.size(), 3U);
    EXPECT_TRUE(Deleted());
}

// Three sub-dialogs 65 high with 2-pixel gaps sit under a 9-pixel margin, so the properties start
// at 9 + 3*67 = 210. Being 160 high, they end at 369, and the dialog becomes 369 + 1 + 45 = 415
// high while keeping its width of 500. The asset row is 500 - 18 = 482 wide, with 9 pixels on each
// side.
TEST_F(CloudAlertDefinitionDlgTest, FitPutsTheBottom45PixelsBelowTheProperties)
{
    CloudAlertDefinitionDlg& dlg = Open();
    dlg.resize(500, 900);
    dlg.Fit();
    const QRect properties = dlg.PropSubDlg()->geometry();
    EXPECT_EQ(properties.height(), 160);
    EXPECT_EQ(properties.top(), 9 + 3 * (65 + 2));
    EXPECT_EQ(dlg.height(), properties.bottom() + 1 + 45);
    EXPECT_EQ(dlg.width(), 500);
    EXPECT_EQ(dlg.AssetSubDlg()->geometry(), QRect(9, 9, 500 - 18, 65));
}

// The comma is read as a decimal point and surrounding spaces are trimmed. Empty text, a word, an
// exponent or two decimal points all fail. Conditions 4 and 9 accept zero; condition 4 refuses a
// negative value while condition 6 accepts it.
TEST_F(CloudAlertDefinitionDlgTest, ValueParsing)
{
    const struct
    {
        QString text;
        int condition;
        std::optional<double> value;
    } cases[] = {
        {QStringLiteral("12,5"), 1, 12.5},      {QStringLiteral(" 3 "), 1, 3.0},
        {QString(), 1, std::nullopt},           {QStringLiteral("wartość"), 1, std::nullopt},
        {QStringLiteral("0"), 4, 0.0},          {QStringLiteral("0"), 9, 0.0},
        {QStringLiteral("-1"), 6, -1.0},        {QStringLiteral("-1"), 4, std::nullopt},
        {QStringLiteral("1e3"), 1, std::nullopt}, {QStringLiteral("1.2.3"), 1, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CloudAlertKindSubDlg::ParseValue(c.text, c.condition), c.value) << c.text.toStdString();
}

TEST_F(CloudAlertDefinitionDlgTest, ChoosingAConditionTurnsTheSideOnAndTheStartSideFollowsBothSides)
{
    CloudAlertDefinitionDlg& dlg = Open();
    QComboBox* startSide = dlg.PropSubDlg()->StartSideCombo();
    // On a new alert the start side reads Obie and cannot be changed.
    EXPECT_EQ(startSide->currentText(), QStringLiteral("Obie"));
    EXPECT_FALSE(startSide->isEnabled());
    QComboBox* buyCondition = dlg.BuySubDlg()->ConditionCombo();
    buyCondition->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to act like a
    // user's choice. Index 0 leaves the side off, and a real condition turns it on.
    emit buyCondition->activated(0);
    EXPECT_FALSE(dlg.BuySubDlg()->IsInUse());
    buyCondition->setCurrentIndex(2);
    emit buyCondition->activated(2);
    EXPECT_TRUE(dlg.BuySubDlg()->IsInUse());

    QCheckBox* once = dlg.PropSubDlg()->OnceBox();
    const struct
    {
        bool sell;
        bool once;
        bool enabled;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const auto& c : cases)
    {
        dlg.SellSubDlg()->Box()->setChecked(c.sell);
        // setChecked does not emit clicked, so the signal is emitted by hand for the dialog to
        // react.
        emit dlg.SellSubDlg()->Box()->clicked(c.sell);
        // Clicks only when needed, since each click toggles the box.
        if (once->isChecked() != c.once)
            once->click();
        EXPECT_EQ(startSide->isEnabled(), c.enabled) << c.sell << c.once;
    }
}

TEST_F(CloudAlertDefinitionDlgTest, NewAlertTakesTheDefaultOptionsAndDefaultOperators)
{
    CloudAlertDefinitionDlg& dlg = Open();
    CloudAlertPropSubDlg& properties = *dlg.PropSubDlg();
    EXPECT_TRUE(properties.WindowBox()->isChecked());
    EXPECT_TRUE(properties.OnceBox()->isChecked());
    for (QCheckBox* box : {properties.MailBox(), properties.SmsBox(), properties.SoundBox(), properties.PushBox()})
        EXPECT_FALSE(box->isChecked());
    // The name comes from the newAlertName callback in Services.
    EXPECT_EQ(properties.GetName(), QStringLiteral("Mój alert"));
    EXPECT_EQ(dlg.BuySubDlg()->OperatorCombo()->currentText(), QStringLiteral(">"));
    EXPECT_EQ(dlg.SellSubDlg()->OperatorCombo()->currentText(), QStringLiteral("<"));
    // ShowsHint means the empty sell value shows its hint text instead of a value.
    EXPECT_TRUE(dlg.SellSubDlg()->ValueEdit()->ShowsHint());
}

TEST_F(CloudAlertDefinitionDlgTest, LoadingASideNotInUseKeepsItsControls)
{
    CloudAlertDefinitionDlg& dlg = Open();
    dlg.SellSubDlg()->ConditionCombo()->setCurrentIndex(3);
    dlg.SellSubDlg()->ValueEdit()->setText(QStringLiteral("7"));
    auto alert = std::make_shared<CloudAlertData>();
    alert->buyDefined = true;
    alert->buyItemType = 1;
    alert->buyOperator = 0;
    // This alert defines only buy, so sell is turned off, but the condition and value the user had
    // entered there are kept.
    dlg.LoadAlert(alert);
    EXPECT_FALSE(dlg.SellSubDlg()->IsInUse());
    EXPECT_EQ(dlg.SellSubDlg()->ConditionCombo()->currentIndex(), 3);
    EXPECT_EQ(dlg.SellSubDlg()->ValueEdit()->text(), QStringLiteral("7"));
}

TEST_F(CloudAlertDefinitionDlgTest, InstrumentFieldTypeAheadAndKeys)
{
    CloudAlertDefinitionDlg& dlg = Open();
    CloudAlertDefAssetSubDlg& asset = *dlg.AssetSubDlg();
    CloudAlertAssetCtrl& field = *asset.Field();
    // PKNORLEN and PKNOrlen are one entry.
    EXPECT_EQ(asset.Matches().size(), 5U);
    EXPECT_FALSE(field.IsTyped());
    // No entry begins with pkx, so the x is refused and the field keeps pk.
    QTest::keyClicks(&field, QStringLiteral("pkx"));
    EXPECT_EQ(field.text(), QStringLiteral("pk"));
    EXPECT_TRUE(field.IsTyped());
    // Matching ignores case: the typed pk matches three entries.
    ASSERT_EQ(asset.Matches().size(), 3U);
    // InstrumentText shows the current match with its market on a second line.
    EXPECT_EQ(field.InstrumentText(), QStringLiteral("PKNORLEN\nGPW"));
    // PageDown from the first of three matches lands on index 2; Up then steps back one, and
    // PageUp returns to index 0.
    QTest::keyClick(&field, Qt::Key_PageDown);
    EXPECT_EQ(asset.CurrentMatch(), 2);
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(asset.CurrentMatch(), 1);
    QTest::keyClick(&field, Qt::Key_PageUp);
    EXPECT_EQ(asset.CurrentMatch(), 0);
    // Down from index 0 moves to the next match, which is shown by the instrument's full name.
    QTest::keyClick(&field, Qt::Key_Down);
    EXPECT_EQ(field.InstrumentText(), QStringLiteral("PKO BANK POLSKI\nGPW"));
    // "pk" names no instrument exactly until the match is taken.
    EXPECT_TRUE(asset.GetIsin().isEmpty());
    // Return takes the current match into the field, and only then is the ISIN found.
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.text(), QStringLiteral("PKO BANK POLSKI"));
    EXPECT_EQ(asset.GetIsin(), QStringLiteral("PLPKO0000016"));
    // Clearing the field counts as typing; only LoadAlert resets the typed flag.
    field.clear();
    EXPECT_TRUE(field.IsTyped());
    dlg.LoadAlert(nullptr);
    EXPECT_FALSE(field.IsTyped());
}

TEST_F(CloudAlertDefinitionDlgTest, WithoutAProviderEveryKeyIsAcceptedAndNoIsinIsFound)
{
    withProvider = false;
    CloudAlertDefinitionDlg& dlg = Open();
    // Without a provider no key is filtered and there are no matches, so OK fails on the
    // instrument because nothing can be looked up.
    QTest::keyClicks(dlg.AssetSubDlg()->Field(), QStringLiteral("xyz"));
    EXPECT_EQ(dlg.AssetSubDlg()->GetInstrumentName(), QStringLiteral("xyz"));
    EXPECT_TRUE(dlg.AssetSubDlg()->Matches().empty());
    dlg.OnOk();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Wpisano niepoprawną nazwę instrumentu.")});
}

TEST_F(CloudAlertDefinitionDlgTest, DroppedInstrumentFillsTheFieldAndOtherDropsChangeNothing)
{
    CloudAlertDefinitionDlg& dlg = Open();
    CloudAlertAssetCtrl& field = *dlg.AssetSubDlg()->Field();
    const auto drop = [&](const QString& format, const QByteArray& data) {
        QMimeData mime;
        mime.setData(format, data);
        field.DropData(mime);
    };
    // Plain text is ignored even when it is a known symbol.
    drop(QStringLiteral("text/plain"), "KGHM");
    EXPECT_TRUE(field.text().isEmpty());
    // The asset drag format carries two lines with the symbol on the second; the field then shows
    // the instrument's full name and the ISIN is found.
    drop(CloudAlertAssetCtrl::kAssetDragFormat, "SessionStatistics\nKGHM");
    EXPECT_EQ(field.text(), QStringLiteral("KGHM Polska Miedź"));
    EXPECT_EQ(dlg.AssetSubDlg()->GetIsin(), QStringLiteral("PLKGHM000017"));
}

namespace
{
// The dialog's entries, the instrument field's aside, readable in a failure.
std::string Entries(CloudAlertDefinitionDlg& dlg)
{
    QStringList entries;
    // For each side, records its checked state, condition index, operator index and value text.
    for (CloudAlertKindSubDlg* side : {dlg.BuySubDlg(), dlg.SellSubDlg()})
        entries << QStringLiteral("%1 %2 %3 %4")
                       .arg(side->Box()->isChecked())
                       .arg(side->ConditionCombo()->currentIndex())
                       .arg(side->OperatorCombo()->currentIndex())
                       .arg(side->ValueEdit()->text());
    CloudAlertPropSubDlg& properties = *dlg.PropSubDlg();
    entries << properties.NameEdit()->text() << QString::number(properties.StartSideCombo()->currentIndex());
    for (QCheckBox* box : {properties.SoundBox(), properties.WindowBox(), properties.MailBox(), properties.SmsBox(),
                           properties.PushBox(), properties.OnceBox()})
        entries << box->text() + (box->isChecked() ? QStringLiteral(" x") : QString());
    return entries.join(QStringLiteral(" / ")).toStdString();
}
}

TEST_F(CloudAlertDefinitionDlgTest, DragsLandOnlyAsInstrumentsAndNeverInTheEntries)
{
    CloudAlertDefinitionDlg& dlg = Open();
    // The dialog is shown and events are processed so every control is visible and can take drag
    // events.
    dlg.show();
    QCoreApplication::processEvents();
    CloudAlertPropSubDlg& properties = *dlg.PropSubDlg();
    const std::vector<std::pair<const char*, QWidget*>> controls = {
        {"instrument", dlg.AssetSubDlg()->Field()},
        {"buy side", dlg.BuySubDlg()->Box()},
        {"buy condition", dlg.BuySubDlg()->ConditionCombo()},
        {"buy operator", dlg.BuySubDlg()->OperatorCombo()},
        {"buy value", dlg.BuySubDlg()->ValueEdit()},
        {"sell side", dlg.SellSubDlg()->Box()},
        {"sell condition", dlg.SellSubDlg()->ConditionCombo()},
        {"sell operator", dlg.SellSubDlg()->OperatorCombo()},
        {"sell value", dlg.SellSubDlg()->ValueEdit()},
        {"name", properties.NameEdit()},
        {"start side", properties.StartSideCombo()},
        {"sound", properties.SoundBox()},
        {"window", properties.WindowBox()},
        {"mail", properties.MailBox()},
        {"sms", properties.SmsBox()},
        {"push", properties.PushBox()},
        {"once", properties.OnceBox()},
        {"OK", dlg.OkButton()},
        {"Anuluj", dlg.CancelButton()},
    };
    DDBaseDataObject argument;
    // A packed alert argument, which no control of the dialog may accept.
    argument.SetupAlertArg(QStringLiteral("QuoteTable"), 2, QStringLiteral("KGHM"), QStringLiteral("Kurs w tabeli notowań"));
    const std::unique_ptr<QMimeData> argumentData = DDBaseDataObjectMime::Pack(argument);
    QMimeData text;
    text.setText(QStringLiteral("12"));
    // An asset drag of one symbol, which every control must accept and hand to the instrument
    // field.
    const std::unique_ptr<QMimeData> instrument =
        DDBaseDataObjectMime::PackAsset(QStringLiteral("QuoteTable"), QStringLiteral("KGHM"));
    // A snapshot of every entry except the instrument field, compared after each drop.
    const std::string before = Entries(dlg);
    for (const auto& [name, control] : controls)
    {
        ASSERT_TRUE(control->isVisible()) << name;
        // DropOn reports whether the drop was accepted.
        EXPECT_FALSE(DragEvents::DropOn(*control, *argumentData)) << name;
        // The instrument field takes any text and changes nothing, as its own drop target does.
        if (control != dlg.AssetSubDlg()->Field())
            EXPECT_FALSE(DragEvents::DropOn(*control, text)) << name;
        EXPECT_EQ(Entries(dlg), before) << name;
        EXPECT_TRUE(dlg.AssetSubDlg()->Field()->text().isEmpty()) << name;
    }

    // An instrument dropped anywhere on the dialog goes to the instrument field alone.
    for (const auto& [name, control] : controls)
    {
        // The field is cleared first so each drop has to fill it anew.
        dlg.AssetSubDlg()->Field()->clear();
        EXPECT_TRUE(DragEvents::DropOn(*control, *instrument)) << name;
        EXPECT_EQ(dlg.AssetSubDlg()->Field()->text(), QStringLiteral("KGHM Polska Miedź")) << name;
        EXPECT_EQ(Entries(dlg), before) << name;
    }
}
