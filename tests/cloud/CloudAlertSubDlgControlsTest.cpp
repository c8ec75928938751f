/*
 * Checks the alert sub-dialogs of the definition dialog: controls are found by class and object
 * name, combo face text is centred and coloured by row and enabled state, focus returns to the
 * side after a list closes, and the value field draws a flat frame and clears its hint. Each test
 * gets a fresh dialog from the fixture. Pixel tests call Show first so that grabbing paints as on
 * screen. InkOnField reads the grabbed image only inside the combo's TextArea. It treats every
 * pixel that differs from FieldColor as drawn text.
 */
#include "cloud/ui/CloudAlertBeginSideCtrl.h"
#include "cloud/ui/CloudAlertConditNameCtrl.h"
#include "cloud/ui/CloudAlertDefinitionDlg.h"
#include "cloud/ui/CloudAlertKindSubDlg.h"
#include "cloud/ui/CloudAlertOperatorKindCtrl.h"
#include "cloud/ui/CloudAlertPropSubDlg.h"
#include "cloud/ui/CloudAlertValue.h"
#include "platform/toolkit/ToolkitColors.h"
#include "tests/support/ui/TestApplication.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The columns and the darkest pixel of what is drawn on the field apart from the field colour.
struct Ink
{
    // Stays -1 when no pixel in the area differs from the field colour; the tests check this
    // before measuring.
    int left = -1;
    int right = -1;
    QColor darkest;
};

// Scans column by column, so left is the first and right the last column with any ink. For
// example, an area from x=10 to x=89 with ink from 30 to 69 leaves 20 columns free on each side.
// The darkest pixel is tracked by qGray, starting above the 0..255 range so any ink replaces it.
Ink InkOnField(CloudAlertCentredComboBase& combo)
{
    const QImage image = combo.grab().toImage();
    const QRect area = combo.TextArea();
    const QRgb field = combo.FieldColor().rgb();
    Ink ink;
    int darkest = 256;
    for (int x = area.left(); x <= area.right(); ++x)
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
        {
            const QRgb pixel = image.pixel(x, y);
            // Exact colour comparison: antialiased edges count as ink, so the span includes them.
            if (pixel == field)
                continue;
            if (ink.left < 0)
                ink.left = x;
            ink.right = x;
            if (qGray(pixel) < darkest)
            {
                darkest = qGray(pixel);
                ink.darkest = QColor(pixel);
            }
        }
    }
    return ink;
}

QColor Grey(const QWidget& widget)
{
    // The disabled text colour is the expected grey for placeholder rows and disabled lists.
    return widget.palette().color(QPalette::Disabled, QPalette::Text);
}
}

class CloudAlertSubDlgControlsTest : public ::testing::Test
{
protected:
    CloudAlertSubDlgControlsTest()
    {
        // The application object must exist before any widget is built.
        TestApplication::Ensure();
        dialog = std::make_unique<CloudAlertDefinitionDlg>(CloudAlertDefinitionDlg::Services(), nullptr);
        // Every test starts from a dialog that has been given a null alert, so the controls are in
        // their initial rows and the value field shows its hint.
        dialog->LoadAlert(nullptr);
    }

    // Shown and active, so that painting and focus work as on screen.
    void Show()
    {
        dialog->show();
        dialog->activateWindow();
        // Without an active window, focus changes and popup visibility would not happen as they do
        // on screen.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    std::unique_ptr<CloudAlertDefinitionDlg> dialog;
};

TEST_F(CloudAlertSubDlgControlsTest, SidesCarryTheirControlsByClassAndId)
{
    for (CloudAlertKindSubDlg* side : {dialog->BuySubDlg(), dialog->SellSubDlg()})
    {
        // Object names and control types must both match, and the found child must be the very
        // pointer the accessor returns.
        EXPECT_EQ(side->findChild<CloudAlertConditNameCtrl*>(QStringLiteral("1433")), side->ConditionCombo());
        EXPECT_EQ(side->findChild<CloudAlertOperatorKindCtrl*>(QStringLiteral("1437")), side->OperatorCombo());
        EXPECT_EQ(side->findChild<CloudAlertValue*>(QStringLiteral("1372")), side->ValueEdit());
        EXPECT_NE(side->findChild<QGroupBox*>(QStringLiteral("1386")), nullptr);
        // Ten rows in the condition list and six in the operator list; the colour tests use rows
        // up to 9 and 5.
        EXPECT_EQ(side->ConditionCombo()->count(), 10);
        EXPECT_EQ(side->OperatorCombo()->count(), 6);
    }
}

TEST_F(CloudAlertSubDlgControlsTest, PropertiesCarryTheirControlsByClassAndId)
{
    CloudAlertPropSubDlg& properties = *dialog->PropSubDlg();
    EXPECT_EQ(properties.findChild<CloudAlertBeginSideCtrl*>(QStringLiteral("1368")), properties.StartSideCombo());
    EXPECT_EQ(properties.findChild<QLineEdit*>(QStringLiteral("1367")), properties.NameEdit());
    const QGroupBox* group = properties.findChild<QGroupBox*>(QStringLiteral("1388"));
    ASSERT_NE(group, nullptr);
    // Titles and texts are compared exactly as UTF-8, including the leading space of each check
    // box text.
    EXPECT_EQ(group->title(), QStringLiteral("Właściwości alertu"));
    const struct
    {
        const char* id;
        QCheckBox* box;
        const char* text;
    } boxes[] = {{"1369", properties.SoundBox(), " dźwięk"}, {"1370", properties.WindowBox(), " okno"},
                 {"1444", properties.MailBox(), " mail"},    {"1383", properties.SmsBox(), " sms"},
                 {"1375", properties.PushBox(), " push"},    {"1445", properties.OnceBox(), " tylko raz"}};
    for (const auto& b : boxes)
    {
        // Ids are ASCII, so Latin-1 is enough here; the texts contain non-ASCII letters and go
        // through fromUtf8.
        EXPECT_EQ(properties.findChild<QCheckBox*>(QString::fromLatin1(b.id)), b.box) << b.id;
        EXPECT_EQ(b.box->text(), QString::fromUtf8(b.text)) << b.id;
    }
    const QStringList sides = {QStringLiteral("Kupno"), QStringLiteral("Sprzedaż"), QStringLiteral("Obie")};
    for (int side = 0; side < sides.size(); ++side)
    {
        EXPECT_EQ(properties.StartSideCombo()->itemText(side), sides[side]);
        // Each start-side row carries its own index as item data, 0 to 2.
        EXPECT_EQ(properties.StartSideCombo()->itemData(side).toInt(), side);
    }
    // Both just above and below the valid range give the same error text.
    EXPECT_EQ(CloudAlertPropSubDlg::StartSideText(3), QStringLiteral("błąd"));
    EXPECT_EQ(CloudAlertPropSubDlg::StartSideText(-1), QStringLiteral("błąd"));
}

// "wybierz warunek" (or no row) and a disabled list are grey; the operator is in button text.
TEST_F(CloudAlertSubDlgControlsTest, FaceTextColourFollowsTheRowAndTheEnabledState)
{
    CloudAlertConditNameCtrl& condition = *dialog->BuySubDlg()->ConditionCombo();
    CloudAlertOperatorKindCtrl& op = *dialog->BuySubDlg()->OperatorCombo();
    const QColor grey = Grey(condition);
    const QColor text = condition.palette().color(QPalette::Active, QPalette::Text);
    const QColor buttonText = op.palette().color(QPalette::Active, QPalette::ButtonText);
    // If grey and the active text colour were equal, the cases below could not tell the states
    // apart.
    ASSERT_NE(grey, text);
    const struct
    {
        CloudAlertCentredComboBase* combo;
        int row;
        bool enabled;
        QColor colour;
    } cases[] = {
        {&condition, 0, true, grey},  {&condition, -1, true, grey}, {&condition, 1, true, text},
        {&condition, 9, true, text},  {&condition, 1, false, grey}, {&op, 0, true, buttonText},
        {&op, -1, true, buttonText},  {&op, 5, false, grey},
    };
    for (const auto& c : cases)
    {
        c.combo->setCurrentIndex(c.row);
        c.combo->setEnabled(c.enabled);
        EXPECT_EQ(c.combo->TextColor(), c.colour) << c.combo->objectName().toStdString() << ' ' << c.row;
    }
}

TEST_F(CloudAlertSubDlgControlsTest, FaceTextIsCentredOnAPlainFieldInItsColour)
{
    Show();
    CloudAlertConditNameCtrl& condition = *dialog->SellSubDlg()->ConditionCombo();
    CloudAlertOperatorKindCtrl& op = *dialog->SellSubDlg()->OperatorCombo();
    const struct
    {
        CloudAlertCentredComboBase* combo;
        int row;
    } cases[] = {{&condition, 0}, {&condition, 1}, {&condition, 7}, {&op, 0}, {&op, 5}};
    for (const auto& c : cases)
    {
        c.combo->setCurrentIndex(c.row);
        const Ink ink = InkOnField(*c.combo);
        const QRect area = c.combo->TextArea();
        ASSERT_GE(ink.left, 0) << c.row;
        // Left and right of the text stay within a pixel or two of each other.
        EXPECT_NEAR(ink.left - area.left(), area.right() - ink.right, 3) << c.row;
        // Stems are drawn in the text colour itself; grey text has nothing darker than grey.
        EXPECT_NEAR(qGray(ink.darkest.rgb()), qGray(c.combo->TextColor().rgb()), 24) << c.row;
    }
    // Row 0 is the grey placeholder. Its darkest ink must stay more than 40 levels lighter than
    // normal text, so it cannot be drawn in the text colour.
    condition.setCurrentIndex(0);
    EXPECT_GT(qGray(InkOnField(condition).darkest.rgb()), qGray(condition.palette().color(QPalette::Text).rgb()) + 40);
}

TEST_F(CloudAlertSubDlgControlsTest, ClosingAListGivesTheFocusBackToTheSide)
{
    Show();
    CloudAlertKindSubDlg& side = *dialog->BuySubDlg();
    const struct
    {
        CloudAlertCentredComboBase* combo;
        Qt::Key key;
    } cases[] = {{side.ConditionCombo(), Qt::Key_Escape},
                 {side.ConditionCombo(), Qt::Key_Return},
                 {side.OperatorCombo(), Qt::Key_Escape},
                 {side.OperatorCombo(), Qt::Key_Return}};
    for (const auto& c : cases)
    {
        // Each case first waits for the combo to hold focus, so a pass cannot come from focus left
        // by the case before.
        c.combo->setFocus();
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return c.combo->hasFocus(); }));
        c.combo->showPopup();
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return c.combo->view()->isVisible(); }));
        // The key goes to the popup view, not the combo, as a keyboard user would close the open
        // list.
        QTest::keyClick(c.combo->view(), c.key);
        EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return !c.combo->view()->isVisible(); }));
        // Focus lands on the side sub-dialog itself, not on the combo that opened the list.
        EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return QApplication::focusWidget() == &side; }))
            << c.combo->objectName().toStdString() << ' ' << c.key;
    }
}

TEST_F(CloudAlertSubDlgControlsTest, AListThatWasNotOpenTakesNoFocusWhenDisabled)
{
    Show();
    CloudAlertValue* value = dialog->SellSubDlg()->ValueEdit();
    value->setFocus();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return value->hasFocus(); }));
    dialog->SellSubDlg()->ConditionCombo()->setEnabled(false);
    dialog->SellSubDlg()->OperatorCombo()->setEnabled(false);
    // One pass of the event loop lets any focus move caused by disabling take effect before the
    // check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(value->hasFocus());
}

TEST_F(CloudAlertSubDlgControlsTest, ValueFieldHasAFlatFrameGreyWhenDisabled)
{
    Show();
    CloudAlertValue& value = *dialog->BuySubDlg()->ValueEdit();
    // hasFrame is false, yet a one-pixel border of FrameColor is expected on all four edges, so
    // the widget paints its own frame.
    EXPECT_FALSE(value.hasFrame());
    for (const bool enabled : {true, false})
    {
        value.setEnabled(enabled);
        const QColor expected = enabled ? ToolkitColors::Get(ToolkitColors::GroupFrame)
                                        : value.palette().color(QPalette::Disabled, QPalette::Mid);
        EXPECT_EQ(value.FrameColor(), expected) << enabled;
        const QImage image = value.grab().toImage();
        const int middle = image.height() / 2;
        // The midpoints of the four edges are sampled, which avoids the corners.
        for (const QPoint& edge : {QPoint(0, middle), QPoint(image.width() - 1, middle), QPoint(image.width() / 2, 0),
                                   QPoint(image.width() / 2, image.height() - 1)})
            EXPECT_EQ(image.pixel(edge), expected.rgb()) << enabled << ' ' << edge.x() << ',' << edge.y();
    }
}

TEST_F(CloudAlertSubDlgControlsTest, EnteringTheHintEmptiesItAndTypesToTheRight)
{
    Show();
    CloudAlertValue& value = *dialog->BuySubDlg()->ValueEdit();
    ASSERT_TRUE(value.ShowsHint());
    // The hint is centred; once focused, the field is empty and right-aligned for typing a number.
    EXPECT_EQ(value.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    value.setFocus();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return value.hasFocus(); }));
    EXPECT_TRUE(value.text().isEmpty());
    EXPECT_EQ(value.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// After a list closed, the keyboard goes on from the side: into its row, the check box first.
TEST_F(CloudAlertSubDlgControlsTest, TabGoesFromTheSideThroughItsControlsInReadingOrder)
{
    Show();
    CloudAlertKindSubDlg& side = *dialog->SellSubDlg();
    side.OperatorCombo()->setFocus();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return side.OperatorCombo()->hasFocus(); }));
    side.OperatorCombo()->showPopup();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return side.OperatorCombo()->view()->isVisible(); }));
    // Closing the list with Escape puts focus on the side widget, which is the starting point for
    // the Tab sequence.
    QTest::keyClick(side.OperatorCombo()->view(), Qt::Key_Escape);
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return QApplication::focusWidget() == &side; }));
    // Reading order: the side's box first, then condition, operator and value.
    const QWidget* order[] = {side.Box(), side.ConditionCombo(), side.OperatorCombo(), side.ValueEdit()};
    for (const QWidget* expected : order)
    {
        // Each Tab is sent to whatever holds focus now, so one wrong step also fails the steps
        // after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return QApplication::focusWidget() == expected; }))
            << expected->metaObject()->className();
    }
}
