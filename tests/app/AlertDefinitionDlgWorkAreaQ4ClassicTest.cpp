#include "alerts/ui/AddExpressionButton.h"
#include "alerts/ui/AlertDefinitionDlg.h"
#include "alerts/ui/AlertDefinitionReportControl.h"
#include "alerts/ui/AlertSubexpressionsReportControl.h"
#include "alerts/ui/CmdTargetAlerts.h"
#include "alerts/ui/DirectAlertPanelDlg.h"
#include "app/CmdTargetGeneral.h"
#include "core/mediator/AppMediator.h"
#include "platform/modules/WorkAreaFit.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/ModuleWindowFrame.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <sstream>
#include <string>

namespace
{
// The alert definition dialog of the running program in its panel, as the user sees it: the
// frame the panel draws around it, with "OK" and "Anuluj", must stay within the panel's view.
class AlertDefinitionDlgWorkAreaQ4ClassicTest : public ClassicAppFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        ASSERT_TRUE(ExecuteCommand(CmdTargetGeneral::ID_ALERTS_MANAGER));
    }
    void TearDown() override { Exit(); }

    // The main window at that size; the panel's view follows it.
    void SizeMainWindow(const QSize& size)
    {
        Frame().setWindowState(Qt::WindowNoState);
        Frame().resize(size);
        Frame().show();
        TestApplication::ProcessEventsUntil([&] { return Frame().size() == size; });
        QCoreApplication::processEvents();
    }

    // "Nowy" on the alerts tab.
    AlertDefinitionDlg* OpenNew()
    {
        EXPECT_TRUE(ExecuteCommand(CmdTargetAlerts::ID_ALERT_NEW));
        QCoreApplication::processEvents();
        auto* dialog = qobject_cast<AlertDefinitionDlg*>(Mediator().GetAlertModule()->GetShownAlertDefinitionDlg());
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    static PanelView& View(AlertDefinitionDlg& dialog) { return *qobject_cast<PanelView*>(dialog.parentWidget()); }

    // The user drags the dialog by its caption so that its frame ends just above the view's bottom.
    static void PutLow(AlertDefinitionDlg& dialog)
    {
        const PanelView& view = View(dialog);
        const QMargins frame = WorkAreaFit::PanelFrameMargins(view);
        dialog.move(view.width() - frame.right() - dialog.width() - 10, view.height() - frame.bottom() - dialog.height() - 5);
        QCoreApplication::processEvents();
    }

    // What of the frame, "OK" and "Anuluj" lies outside the view; empty when nothing does.
    static std::string OutsideTheView(AlertDefinitionDlg& dialog)
    {
        PanelView& view = View(dialog);
        std::ostringstream out;
        const auto check = [&](const char* what, const QRect& rect) {
            if (!view.rect().contains(rect))
                out << what << " (" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height()
                    << ") is not within the view of " << view.width() << " x " << view.height() << "; ";
        };
        const ModuleWindowFrame* frame = view.FrameOf(&dialog);
        if (frame == nullptr)
            out << "no frame; ";
        else
            check("the frame", frame->geometry());
        for (QPushButton* button : {&dialog.OkButton(), &dialog.CancelButton()})
        {
            const QRect rect(button->mapTo(&view, QPoint(0, 0)), button->size());
            check(button->text().toUtf8().constData(), rect);
            if (!button->isVisible() || !dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size())))
                out << button->text().toStdString() << " is not shown whole in the dialog; ";
        }
        return out.str();
    }
};
}

TEST_F(AlertDefinitionDlgWorkAreaQ4ClassicTest, RowsAddedToADialogLowInThePanelKeepItsFrameAndButtonsInTheView)
{
    for (const QSize screen : {QSize(1600, 1000), QSize(1280, 800)})
    {
        SCOPED_TRACE(testing::Message() << "main window " << screen.width() << " x " << screen.height());
        SizeMainWindow(screen);
        AlertDefinitionDlg* dialog = OpenNew();
        ASSERT_NE(dialog, nullptr);
        PutLow(*dialog);
        ASSERT_EQ(OutsideTheView(*dialog), "");
        const PanelView& view = View(*dialog);
        const QMargins frame = WorkAreaFit::PanelFrameMargins(view);
        const int tallest = view.height() - frame.top() - frame.bottom();
        const int left = dialog->x();
        AddExpressionButton& add = *dialog->Report()->HeaderAddButton(AlertDefinitionReportControl::kBuyRecord);
        for (int rows = 1; rows <= 6; ++rows)
        {
            SCOPED_TRACE(testing::Message() << rows << " rows added");
            add.click();
            QCoreApplication::processEvents();
            ASSERT_EQ(dialog->BuyPanel().Report().RowCount(), rows + 1);
            EXPECT_EQ(OutsideTheView(*dialog), "");
            if (dialog->NaturalHeight() <= tallest)
            {
                // Moved up just enough: the frame ends at the view's bottom.
                EXPECT_EQ(dialog->x(), left);
                EXPECT_EQ(dialog->height(), dialog->NaturalHeight());
                EXPECT_EQ(dialog->geometry().bottom() + frame.bottom(), view.rect().bottom());
                EXPECT_FALSE(dialog->ReportScroll().verticalScrollBar()->isVisible());
            }
            else
            {
                // Taller than the view: it fills it, and the report scrolls inside, as wide as
                // before beside the scroll bar.
                EXPECT_EQ(dialog->height(), tallest);
                EXPECT_GE(dialog->ReportScroll().viewport()->width(), dialog->Report()->minimumSizeHint().width());
                EXPECT_TRUE(dialog->ReportScroll().verticalScrollBar()->isVisible());
                EXPECT_GT(dialog->ReportScroll().verticalScrollBar()->maximum(), 0);
            }
        }
        dialog->CancelButton().click();
    }
}

TEST_F(AlertDefinitionDlgWorkAreaQ4ClassicTest, TheDialogOpensWhereItWasLastOrMovedInWhenThatNoLongerFits)
{
    SizeMainWindow(QSize(1600, 1000));
    AlertDefinitionDlg* dialog = OpenNew();
    ASSERT_NE(dialog, nullptr);
    const QPoint place(300, 200);
    dialog->move(place);
    dialog->CancelButton().click();
    QCoreApplication::processEvents();

    dialog = OpenNew();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->pos(), place);
    PutLow(*dialog);
    const QPoint low = dialog->pos();
    dialog->CancelButton().click();
    QCoreApplication::processEvents();

    // A smaller main window: the place it had lies outside its panel now.
    SizeMainWindow(QSize(1000, 700));
    dialog = OpenNew();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(OutsideTheView(*dialog), "");
    EXPECT_LT(dialog->y(), low.y());
    EXPECT_LT(dialog->x(), low.x());
}
