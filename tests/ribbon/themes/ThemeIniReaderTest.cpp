/*
 * For each candidate value, writes a one-key theme file into a temporary folder. It checks that
 * ThemeIniReader accepts only a hash followed by exactly six hex digits in either case, and reads
 * it as the same QColor Qt parses from that text. Every other value must leave the colour invalid
 * and set the error flag.
 */
#include "ribbon/themes/ThemeIniReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

TEST(ThemeIniReaderTest, AColourIsAHashAndSixHexDigits)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::pair<const char*, bool> cases[] = {{"#1A2b3C", true}, {"#ffffff", true}, {"#12345", false},
                                                  {"#1234567", false}, {"1A2B3C0", false}, {"#1A2G3C", false},
                                                  {"##1A2B3", false}};
    for (const auto& [value, valid] : cases)
    {
        const QString path = folder.filePath(QStringLiteral("theme.ini"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Truncated and rewritten for each case, so each reader sees only that value.
        file.write(QByteArray("[Ribbon]\nFrame=") + value + '\n');
        file.close();

        ThemeIniReader reader(path);
        const QColor colour = reader.Color(QStringLiteral("Ribbon"), QStringLiteral("Frame"));
        EXPECT_EQ(colour.isValid(), valid) << value;
        EXPECT_EQ(reader.HasError(), !valid) << value;
        if (valid)
        {
            EXPECT_EQ(colour, QColor(QString::fromLatin1(value))) << value;
        }
    }
}
