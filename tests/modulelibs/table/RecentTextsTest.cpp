#include "modulelibs/table/RecentTexts.h"

#include <gtest/gtest.h>

// Filling a generation forgets nothing at once: a text goes only when it was not used during
// the two latest generations, and a text found again is kept as newly used.
TEST(RecentTextsTest, ForgetsOnlyWhatWasNotUsedLately)
{
    RecentTexts<int> texts(2);
    texts.Insert(QStringLiteral("a"), 1);
    texts.Insert(QStringLiteral("b"), 2);
    texts.Insert(QStringLiteral("c"), 3);
    ASSERT_NE(texts.Find(QStringLiteral("a")), nullptr);
    EXPECT_EQ(*texts.Find(QStringLiteral("a")), 1);
    // A third generation starts: b was not used since the first.
    texts.Insert(QStringLiteral("d"), 4);
    EXPECT_EQ(texts.Find(QStringLiteral("b")), nullptr);
    for (const auto& [text, value] : {std::pair{"a", 1}, std::pair{"c", 3}, std::pair{"d", 4}})
    {
        const int* found = texts.Find(QString::fromLatin1(text));
        ASSERT_NE(found, nullptr) << text;
        EXPECT_EQ(*found, value) << text;
    }

    texts.Clear();
    EXPECT_EQ(texts.Find(QStringLiteral("d")), nullptr);
}
