#include "platform/modules/DDBaseDataObjectMime.h"
#include "tests/support/ui/DragEvents.h"
#include "tests/support/ui/TestApplication.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace
{
struct TextBox
{
    const char* kind;
    std::function<QWidget*(QWidget& parent)> make;
    // What the box shows, to see that nothing was inserted.
    std::function<QString(QWidget& box)> text;
};

template <typename Box>
TextBox Kind(const char* kind, std::function<QString(Box&)> text)
{
    return {kind, [](QWidget& parent) -> QWidget* { return new Box(&parent); },
            [text](QWidget& box) { return text(static_cast<Box&>(box)); }};
}

// Every kind of typed box that takes plain text dropped on it (spin boxes never take drops), so
// the program's own drags, which land only on their drop targets, must carry none.
TEST(DDBaseDataObjectMimeTest, NoTypedBoxTakesTheProgramsDrags)
{
    TestApplication::Ensure();
    const std::vector<TextBox> boxes = {
        Kind<QLineEdit>("line edit", [](QLineEdit& box) { return box.text(); }),
        Kind<QTextEdit>("text edit", [](QTextEdit& box) { return box.toPlainText(); }),
        Kind<QPlainTextEdit>("plain text edit", [](QPlainTextEdit& box) { return box.toPlainText(); }),
        {"editable combo box",
         [](QWidget& parent) -> QWidget* {
             auto* combo = new QComboBox(&parent);
             combo->setEditable(true);
             return combo;
         },
         [](QWidget& box) { return static_cast<QComboBox&>(box).currentText(); }},
    };
    DDBaseDataObject object;
    object.SetupAlertArg(QStringLiteral("QuoteTable"), 2, QStringLiteral("KLV"), QStringLiteral("Kurs w tabeli notowań"));
    const std::unique_ptr<QMimeData> argument = DDBaseDataObjectMime::Pack(object);
    const std::unique_ptr<QMimeData> instrument = DDBaseDataObjectMime::PackAsset(QStringLiteral("QuoteTable"), QStringLiteral("KLV"));
    QMimeData plainText;
    plainText.setText(QStringLiteral("7"));

    for (const TextBox& kind : boxes)
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QWidget* box = kind.make(window);
        layout->addWidget(box);
        window.resize(300, 200);
        window.show();
        const QString before = kind.text(*box);
        EXPECT_FALSE(DragEvents::DropOn(*box, *argument)) << kind.kind;
        EXPECT_FALSE(DragEvents::DropOn(*box, *instrument)) << kind.kind;
        EXPECT_EQ(kind.text(*box), before) << kind.kind;
        // The same box with text from outside: the drag reaches it as a user's would.
        EXPECT_TRUE(DragEvents::DropOn(*box, plainText)) << kind.kind;
    }
}
}
