#include "ribbon/controls/CheckBoxStaticCtrl.h"
#include "ribbon/controls/ICheckBoxStaticEventsHandler.h"
#include "tests/support/ui/TestApplication.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{
// Records every state it is told of.
class Handler : public ICheckBoxStaticEventsHandler
{
public:
    explicit Handler(const CheckBoxStaticCtrl& box)
        : m_box(box)
    {
    }
    bool OnCheckChanged() override
    {
        states.push_back(m_box.IsChecked());
        return states.back();
    }
    std::vector<bool> states;

private:
    const CheckBoxStaticCtrl& m_box;
};

class CheckBoxStaticCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialog.resize(300, 200);
        group = new QGroupBox(QStringLiteral("Alert kupna"), &dialog);
        group->setGeometry(10, 20, 250, 120);
        QFont font = group->font();
        font.setPointSize(font.pointSize() + 3);
        group->setFont(font);
        // Moves reach a hidden widget only when it is shown.
        dialog.show();
    }

    // The application comes before the first widget.
    const bool m_application = (TestApplication::Ensure(), true);
    QWidget dialog;
    QGroupBox* group = nullptr;
    CheckBoxStaticCtrl box;
};
}

// The box takes the group box's caption, font and place; the group box keeps its panel but no
// caption of its own, and the frame runs round it from the middle of the box down.
TEST_F(CheckBoxStaticCtrlTest, TheBoxTakesTheCaptionFontAndPlaceOfTheItem)
{
    ASSERT_TRUE(box.Create(dialog, *group));
    QCheckBox* check = box.CheckBox();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->parentWidget(), &dialog);
    EXPECT_EQ(check->property("dialogItemId").toInt(), CheckBoxStaticCtrl::kSubCheckBoxId);
    EXPECT_EQ(box.Text(), QStringLiteral("Alert kupna"));
    EXPECT_TRUE(group->title().isEmpty());
    EXPECT_EQ(check->font(), group->font());
    EXPECT_EQ(check->pos(), QPoint(10 + CheckBoxStaticCtrl::kBoxIndent, 20));
    EXPECT_EQ(box.FrameRect(), QRect(10, check->geometry().center().y(), 250, 120 - (check->geometry().center().y() - 20)));

    // The frame and the box follow the item.
    group->setGeometry(30, 40, 200, 100);
    EXPECT_EQ(check->pos(), QPoint(30 + CheckBoxStaticCtrl::kBoxIndent, 40));
    EXPECT_EQ(box.FrameRect().bottomRight(), QPoint(229, 139));
    group->hide();
    EXPECT_TRUE(check->isHidden());
    group->show();
    EXPECT_FALSE(check->isHidden());

    EXPECT_FALSE(box.Create(dialog, *group)) << "one box per control";
    QWidget stranger;
    CheckBoxStaticCtrl other;
    EXPECT_FALSE(other.Create(dialog, stranger)) << "only a control of the dialog is replaced";
}

// The box is as wide as its text and 20 px more (besides its indicator), and 2 px higher than
// the text; a label's caption is taken as a group box's is.
TEST_F(CheckBoxStaticCtrlTest, SetTextFitsTheBoxToTheText)
{
    auto* label = new QLabel(QStringLiteral("Opis grupy"), &dialog);
    ASSERT_TRUE(box.Create(dialog, *label));
    EXPECT_EQ(box.Text(), QStringLiteral("Opis grupy"));
    EXPECT_TRUE(label->text().isEmpty());
    QCheckBox& check = *box.CheckBox();
    const QFontMetrics metrics(check.font());
    const int shortWidth = check.width();
    box.SetText(QStringLiteral("Alert sprzedaży"));
    EXPECT_EQ(check.text(), QStringLiteral("Alert sprzedaży"));
    EXPECT_EQ(check.width() - shortWidth,
              metrics.horizontalAdvance(QStringLiteral("Alert sprzedaży")) - metrics.horizontalAdvance(QStringLiteral("Opis grupy")));
    EXPECT_GE(check.width(), metrics.horizontalAdvance(check.text()) + CheckBoxStaticCtrl::kTextExtraWidth);
    EXPECT_GE(check.height(), metrics.height() + CheckBoxStaticCtrl::kTextExtraHeight);
}

// The owner hears each left-button release (and space bar) after the box toggled, with the new
// state; other buttons and the owner's own SetChecked tell it nothing.
TEST_F(CheckBoxStaticCtrlTest, TheOwnerHearsEveryToggleByTheUserWithTheNewState)
{
    ASSERT_TRUE(box.Create(dialog, *group));
    Handler handler(box);
    box.SetEventsHandler(&handler);
    QCheckBox* check = box.CheckBox();
    const QPoint inside = check->rect().center();

    QTest::mouseClick(check, Qt::LeftButton, {}, inside);
    QTest::mouseClick(check, Qt::LeftButton, {}, inside);
    QTest::mouseClick(check, Qt::RightButton, {}, inside);
    box.SetChecked(true);
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_EQ(handler.states, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(box.IsChecked());

    box.SetEventsHandler(nullptr);
    QTest::mouseClick(check, Qt::LeftButton, {}, inside);
    EXPECT_EQ(handler.states.size(), 3u);
    EXPECT_TRUE(box.IsChecked());
}
