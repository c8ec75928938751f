/*
 * Tests how CloudAlertDefinitionDlgHolder builds, reuses, places and forgets the one alert
 * definition dialog it holds. The fixture makes a 900x700 frame and gives the holder two
 * callbacks: one returns that frame as the dialog's parent, the other builds the dialog's Services
 * with a fixed new alert name. Each test drives the holder through ShowDefinitionDlg,
 * OnAlertRenamed or the dialog's Cancel button, then checks the dialog that GetDefinitionDlg
 * reports. The fixture's destructor deletes any dialog still held and flushes deferred deletions,
 * so no dialog outlives the frame.
 */
#include "cloud/engine/CloudAlertData.h"
#include "cloud/ui/CloudAlertDefinitionDlgHolder.h"
#include "cloud/ui/CloudAlertPropSubDlg.h"
#include "tests/support/ui/TestApplication.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace
{
// Runs pending deferred deletions at once, so a dialog that was scheduled for deletion is
// destroyed before a test reads the holder or a QPointer to it.
void Flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}

class CloudAlertDefinitionDlgHolderTest : public ::testing::Test
{
protected:
    CloudAlertDefinitionDlgHolderTest()
    {
        // The application object must exist before any widget is built, so it is ensured before
        // the frame is made.
        TestApplication::Ensure();
        frame = std::make_unique<QWidget>();
        // Gives the frame a known place on screen, because the dialog positions below are checked
        // relative to the frame through mapFromGlobal.
        frame->setGeometry(100, 100, 900, 700);
    }
    ~CloudAlertDefinitionDlgHolderTest() override
    {
        // Deleting a null pointer does nothing, so this also covers tests that never showed a
        // dialog or whose dialog the holder already forgot.
        delete Dialog();
        Flush();
    }

    // The holder returns a base pointer, and the tests need the definition dialog's own accessors,
    // so it is cast down.
    CloudAlertDefinitionDlg* Dialog() const { return static_cast<CloudAlertDefinitionDlg*>(holder.GetDefinitionDlg()); }

    std::unique_ptr<QWidget> frame;
    // Members are initialised in declaration order and frame comes first, so these lambdas can
    // capture this and read frame when they are called.
    CloudAlertDefinitionDlgHolder holder{[this] { return frame.get(); }, [this] {
                                             CloudAlertDefinitionDlg::Services services;
                                             services.newAlertName = [] { return QStringLiteral("Alert (3)"); };
                                             return services;
                                         }};
};

TEST_F(CloudAlertDefinitionDlgHolderTest, HidingWithoutADialogMakesNone)
{
    // Hiding when nothing was shown must not build a dialog just to hide it.
    holder.ShowDefinitionDlg(false, nullptr);
    EXPECT_EQ(holder.GetDefinitionDlg(), nullptr);
}

TEST_F(CloudAlertDefinitionDlgHolderTest, FirstShowingPlacesTheDialogTwentyPixelsIntoItsParent)
{
    holder.ShowDefinitionDlg(true, nullptr);
    CloudAlertDefinitionDlg* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->parentWidget(), frame.get());
    // On the first showing there is no remembered rectangle, so the dialog's top-left is put 20
    // pixels right of and below the frame's origin.
    EXPECT_EQ(frame->mapFromGlobal(dialog->pos()), QPoint(20, 20));
    EXPECT_EQ(dialog->windowTitle(), CloudAlertDefinitionDlg::kCaption);

    // The same dialog is hidden, then shown again on an alert to edit.
    holder.ShowDefinitionDlg(false, nullptr);
    EXPECT_FALSE(dialog->isVisible());
    auto alert = std::make_shared<CloudAlertData>();
    alert->name = QStringLiteral("Miedź");
    holder.ShowDefinitionDlg(true, alert);
    // Showing again reuses the same dialog object instead of building a new one.
    EXPECT_EQ(Dialog(), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Miedź ") + CloudAlertDefinitionDlg::kEditCaptionSuffix);
}

// A rename made elsewhere reaches the dialog that edits the alert: its caption, and its name
// field unless the user typed another name; other alerts' renames leave it.
TEST_F(CloudAlertDefinitionDlgHolderTest, TheEditedAlertsRenameShowsInTheDialog)
{
    // This rename arrives while no dialog exists, so it is dropped and does not affect the name
    // the later dialog loads.
    holder.OnAlertRenamed(7, QStringLiteral("bez okna"));
    auto alert = std::make_shared<CloudAlertData>();
    alert->id = 7;
    alert->name = QStringLiteral("Miedź");
    holder.ShowDefinitionDlg(true, alert);
    CloudAlertDefinitionDlg* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    // The name field is found by its object name, which is kNameId written as a number.
    QLineEdit* name = dialog->findChild<QLineEdit*>(QString::number(CloudAlertPropSubDlg::kNameId));
    ASSERT_NE(name, nullptr);
    ASSERT_EQ(name->text(), QStringLiteral("Miedź"));

    holder.OnAlertRenamed(8, QStringLiteral("inny"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Miedź ") + CloudAlertDefinitionDlg::kEditCaptionSuffix);
    holder.OnAlertRenamed(7, QStringLiteral("Miedź w górę"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Miedź w górę ") + CloudAlertDefinitionDlg::kEditCaptionSuffix);
    EXPECT_EQ(name->text(), QStringLiteral("Miedź w górę"));

    // Once the user has typed another name, later renames update only the caption and leave the
    // typed text alone.
    name->setText(QStringLiteral("wpisana"));
    holder.OnAlertRenamed(7, QStringLiteral("trzecia"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("trzecia ") + CloudAlertDefinitionDlg::kEditCaptionSuffix);
    EXPECT_EQ(name->text(), QStringLiteral("wpisana"));
}

TEST_F(CloudAlertDefinitionDlgHolderTest, ClosingForgetsTheDialogAndTheNextOneOpensWhereItWas)
{
    holder.ShowDefinitionDlg(true, nullptr);
    QPointer<CloudAlertDefinitionDlg> dialog = Dialog();
    // Moves the dialog away from the default so the remembered spot can be told apart from the
    // 20,20 placement.
    dialog->move(frame->mapToGlobal(QPoint(150, 90)));
    dialog->CancelButton()->click();
    // Cancel destroys the dialog through a deferred delete, so events are flushed before checking
    // that it is gone.
    Flush();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(holder.GetDefinitionDlg(), nullptr);
    // The holder keeps the closed dialog's rectangle in frame coordinates, so its top-left equals
    // the (150, 90) set above.
    ASSERT_TRUE(holder.GetDialogRect().has_value());
    EXPECT_EQ(holder.GetDialogRect()->topLeft(), QPoint(150, 90));

    holder.ShowDefinitionDlg(true, nullptr);
    ASSERT_NE(Dialog(), nullptr);
    // The next dialog opens at the remembered spot instead of at 20,20.
    EXPECT_EQ(frame->mapFromGlobal(Dialog()->pos()), QPoint(150, 90));
}
