/*
 * Checks that PreferPolishLocale sets LANG to pl_PL.UTF-8 when it is unset or names another
 * language, and leaves any Polish value, the ISO-8859-2 one included, as it was; the caller's LANG
 * is saved first and restored afterwards.
 */
#include "platform/ui/QtPolishTranslations.h"

#include <QByteArray>

#include <gtest/gtest.h>

// Qt's dialogs read the system locale from LANG: one that is not Polish is made Polish.
TEST(QtPolishTranslationsTest, ALangThatIsNotPolishBecomesPolish)
{
    const QByteArray kept = qgetenv("LANG");
    // Needed beside kept because qgetenv returns an empty array both for an unset variable and for
    // one set to nothing, so only this flag tells whether to restore or unset at the end.
    const bool wasSet = qEnvironmentVariableIsSet("LANG");
    const struct
    {
        const char* before;  // null: unset
        const char* after;
    } cases[] = {
        {nullptr, "pl_PL.UTF-8"},         {"C.UTF-8", "pl_PL.UTF-8"}, {"en_US.UTF-8", "pl_PL.UTF-8"},
        {"pl_PL.ISO-8859-2", "pl_PL.ISO-8859-2"}, {"pl_PL.UTF-8", "pl_PL.UTF-8"},
    };
    for (const auto& c : cases)
    {
        if (c.before)
            qputenv("LANG", c.before);
        else
            qunsetenv("LANG");
        QtPolishTranslations::PreferPolishLocale();
        EXPECT_EQ(qgetenv("LANG"), QByteArray(c.after)) << (c.before ? c.before : "(unset)");
    }
    if (wasSet)
        qputenv("LANG", kept);
    else
        qunsetenv("LANG");
}
