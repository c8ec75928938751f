/*
 * Checks ReadableTint, which mixes a tint colour into a background only as far as every given text
 * colour keeps the minimum contrast against the result. When some text fails even on the untinted
 * background, the background comes back unchanged. Contrast itself is checked against ratios whose
 * values are known.
 */
#include "platform/base/ReadableTint.h"

#include <gtest/gtest.h>

namespace
{
constexpr qint32 kWhite = 0xFFFFFF;
constexpr qint32 kBlack = 0x000000;
constexpr qint32 kBlue = 0xC68C30;  // 0x00BBGGRR: a mid blue
constexpr qint32 kGreen = 0x008000;
}

TEST(ReadableTint, TintsAsStronglyAsEveryTextStaysReadable)
{
    struct Case
    {
        const char* what;
        qint32 background;
        std::initializer_list<qint32> texts;
        bool tinted;
    };
    const Case cases[] = {
        {"black text on white takes a tint", kWhite, {kBlack}, true},
        {"green on white, barely readable untinted, takes a weaker one", kWhite, {kGreen}, true},
        {"light text on black takes a tint", kBlack, {0xE6E6E6}, true},
        {"a text unreadable even untinted leaves the background plain", kWhite, {0xC0C0C0}, false},
        {"one unreadable text among readable ones leaves it plain", kWhite, {kBlack, 0xC0C0C0}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A result equal to the background means no tint was applied. For a tinted case, each text
        // must still reach kMinimumContrast on the returned colour.
        const qint32 tint = ReadableTint::Background(c.background, kBlue, 0.25, c.texts);
        EXPECT_EQ(tint != c.background, c.tinted);
        if (c.tinted)
            for (const qint32 text : c.texts)
                EXPECT_GE(ReadableTint::Contrast(text, tint), ReadableTint::kMinimumContrast);
    }
    // The weaker tint for green is lighter than the full one black text allows.
    EXPECT_GT(ReadableTint::Background(kWhite, kBlue, 0.25, {kGreen}) & 0xFF,
              ReadableTint::Background(kWhite, kBlue, 0.25, {kBlack}) & 0xFF);
}

TEST(ReadableTint, ContrastMatchesTheKnownRatios)
{
    // Black on white gives the widest possible ratio, 21, and a colour against itself gives 1.
    EXPECT_NEAR(ReadableTint::Contrast(kBlack, kWhite), 21.0, 0.01);
    // Mid grey on white falls just under 4.5, so small rounding in Contrast would show here.
    EXPECT_NEAR(ReadableTint::Contrast(0x777777, kWhite), 4.48, 0.01);
    EXPECT_NEAR(ReadableTint::Contrast(kBlue, kBlue), 1.0, 0.01);
}
