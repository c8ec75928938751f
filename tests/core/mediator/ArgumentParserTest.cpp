/*
 * Tests ArgumentParser in two ways. ParseOptions sets the extended flag only for an argument list
 * that is exactly the one text "--extended". Opening a file from the command line takes two stages
 * run against the mediator fixture. OpenCommandLineFile runs before the session and sends a ".q4s"
 * path to the frame's LoadSession. OpenCommandLineWindowFile runs afterwards and sends a ".q4c"
 * path to the chart module. The plug-in event list is drained after each stage, so each
 * expectation shows which stage acted.
 */
#include "core/mediator/ArgumentParser.h"
#include "tests/core/mediator/MediatorFixture.h"

class ArgumentParserTest : public MediatorFixture
{
};

TEST(ArgumentParserOptionsTest, ExtendedModeOnlyForTheExactSingleArgument)
{
    // Each row pairs an argument list with the expected flag. A different case, an extra argument
    // before or after, a leading space and an empty list all leave the flag false, while
    // ParseOptions still returns true.
    const struct
    {
        QStringList arguments;
        bool extended;
    } cases[] = {
        {{QStringLiteral("--extended")}, true},
        {{QStringLiteral("--Extended")}, false},
        {{QStringLiteral("--extended"), QStringLiteral("x")}, false},
        {{QStringLiteral("x"), QStringLiteral("--extended")}, false},
        {{QStringLiteral(" --extended")}, false},
        {{}, false},
    };
    for (const auto& testCase : cases)
    {
        bool extended = false;
        EXPECT_TRUE(ArgumentParser().ParseOptions(testCase.arguments, extended));
        // The arguments joined with '|' name the failing row in the message.
        EXPECT_EQ(extended, testCase.extended) << testCase.arguments.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(ArgumentParserTest, TheOneArgumentOpensAsADesktopAndOtherwiseAsAWindowFileOnceThePanelsAreThere)
{
    MakeInitialised();
    // Only a single argument opens anything: ".q4s" in the first stage, ".q4c" only in the second.
    // "--extended", two files or no arguments open nothing, though both calls still return true.
    const struct
    {
        QStringList arguments;
        QStringList beforeSession;
        QStringList afterSession;
    } cases[] = {
        {{QStringLiteral("/d/a.q4s")}, {QStringLiteral("Frame:LoadSession(/d/a.q4s)")}, {}},
        {{QStringLiteral("/d/a.q4c")}, {}, {QStringLiteral("Chart:Open(/d/a.q4c)")}},
        {{QStringLiteral("--extended")}, {}, {}},
        {{QStringLiteral("/d/a.q4c"), QStringLiteral("/d/b.q4c")}, {}, {}},
        {{}, {}, {}},
    };
    for (const auto& testCase : cases)
    {
        ArgumentParser parser;
        const std::string name = testCase.arguments.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(parser.OpenCommandLineFile(testCase.arguments, *mediator));
        // TakePluginEvents empties the list, so the second check sees only what the window-file
        // stage did.
        EXPECT_EQ(TakePluginEvents(), testCase.beforeSession) << name;
        EXPECT_TRUE(parser.OpenCommandLineWindowFile(testCase.arguments, *mediator, true));
        EXPECT_EQ(TakePluginEvents(), testCase.afterSession) << name;
    }
}

TEST_F(ArgumentParserTest, AWindowFileThatDoesNotOpenIsNamedInTheLog)
{
    MakeInitialised();
    ArgumentParser parser;
    // No module owns this extension, yet both stages still return true and the failure only
    // reaches the log.
    const QStringList arguments{QStringLiteral("/d/nieznany.xyz")};
    EXPECT_TRUE(parser.OpenCommandLineFile(arguments, *mediator));
    EXPECT_TRUE(parser.OpenCommandLineWindowFile(arguments, *mediator, true));
    // The log line quotes the exact path that was given.
    EXPECT_TRUE(folder.LogText().contains(QStringLiteral("Nie otwarto pliku \"/d/nieznany.xyz\" podanego w wierszu poleceń.")));
}
