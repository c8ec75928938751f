/*
 * Builds the popup's three text records and lays them out: Layout gives each a band of the drawing
 * area at fixed fractions of its height, WrapWhole tries pixel sizes from the largest down, and
 * Wrap splits a text at spaces into lines measured through the caller's Measure. Only the
 * instrument may grow upward, to kInstrumentHighestTop, when it does not fit whole.
 */
#include "cloud/ui/CloudAlertPopupData.h"

#include <QStringList>

namespace
{
constexpr int kSideMargin = 15;
// A word wider than the text less this margin is shortened.
constexpr int kWordMargin = 16;

// The room a line takes where it is drawn.
int Pitch(int lineHeight)
{
    return static_cast<int>(CloudAlertPopupData::kLineSpacing * lineHeight);
}

QRect Band(int width, int top, int bottom)
{
    // Corners are inclusive, so bottom - 1 makes the bottom exclusive; width 131 gives x 15 to
    // 115, 101 wide.
    return QRect(QPoint(kSideMargin, top), QPoint(width - kSideMargin - 1, bottom - 1));
}
}

CloudAlertPopupData::CloudAlertPopupData(bool cloud, const QString& alertName, const QString& valueText,
                                         const QString& instrumentText, int buy)
    : isCloud(cloud)
    , name(std::make_shared<TextData>())
    , isBuy(buy)
{
    name->text = alertName;
    value.text = valueText;
    instrument.text = instrumentText;
}

bool CloudAlertPopupData::Layout(int width, int height, const Measure& measure)
{
    // Height 182 gives instrument rows 63 to 90, value 92 to 113 and name 132 to 181.
    instrument.rect = Band(width, static_cast<int>(0.35 * height), static_cast<int>(0.5 * height));
    value.rect = Band(width, static_cast<int>(0.51 * height), static_cast<int>(0.63 * height));
    name->rect = Band(width, static_cast<int>(0.73 * height), height);
    bool whole = WrapWhole(instrument, Font::Title, kTitlePixelSize, measure);
    // Retried only when the first try failed and the band's top is still below row 48.
    if (!whole && instrument.rect.top() > kInstrumentHighestTop)
    {
        instrument.rect.setTop(kInstrumentHighestTop);
        whole = WrapWhole(instrument, Font::Title, kTitlePixelSize, measure);
    }
    // The wrap comes before && so value and name are always laid out even after an earlier
    // failure.
    whole = WrapWhole(value, Font::Title, kTitlePixelSize, measure) && whole;
    return WrapWhole(*name, Font::Name, kNamePixelSize, measure) && whole;
}

bool CloudAlertPopupData::WrapWhole(TextData& text, Font font, int pixelSize, const Measure& measure)
{
    // From 21 the loop tries 21 down to 10; size 9 is tried last and its result kept whether whole
    // or not.
    for (text.pixelSize = pixelSize; text.pixelSize > kSmallestPixelSize; --text.pixelSize)
    {
        if (Wrap(text, font, measure))
            return true;
    }
    return Wrap(text, font, measure);
}

QString CloudAlertPopupData::FullText() const
{
    return QStringList{instrument.text, value.text, name->text}.join(QLatin1Char('\n'));
}

bool CloudAlertPopupData::Wrap(TextData& text, Font font, const Measure& measure)
{
    text.lines.clear();
    const int width = text.rect.width();
    const int height = text.rect.height();
    const QStringList words = text.text.split(QLatin1Char(' '));
    QString current;
    int running = 0;
    const int size = text.pixelSize;
    const auto lineSize = [&measure, font, size](const QString& line) { return measure(line, font, size); };
    const auto addLine = [&text, &lineSize](const QString& line) {
        text.lines.push_back(std::make_shared<TextLineData>(TextLineData{line, lineSize(line).height()}));
    };
    bool whole = true;
    for (int i = 0; i < words.size(); ++i)
    {
        // Each word keeps the space that followed it.
        QString word = i + 1 < words.size() ? words[i] + QLatin1Char(' ') : words[i];
        const int wordWidth = lineSize(word).width();
        // The width test above 0 keeps the division below from dividing by zero.
        if (wordWidth > width - kWordMargin && wordWidth > 0)
        {
            // Characters are scaled by width: with 101 - 16 = 85 pixels, a 10-character word 170
            // wide gives fits 5 and keeps 3 characters plus "...".
            const int fits = static_cast<int>(static_cast<double>(width - kWordMargin) / wordWidth * word.size());
            if (fits > 2)
                word = word.left(fits - 2) + QStringLiteral("...");
            whole = false;
        }
        if (lineSize(current + word).width() > width)
        {
            const int lineHeight = lineSize(current).height();
            // Lines are drawn a pitch apart: a line counts as fitting only when all of it is inside.
            running += Pitch(lineHeight);
            if (running + Pitch(lineHeight) > height)
            {
                // The words left out are marked at the end of what is shown.
                addLine(current.trimmed() + QStringLiteral("..."));
                return false;
            }
            // A first word already too wide for the line leaves current empty, and no empty line
            // is added.
            if (!current.isEmpty())
            {
                addLine(current);
                current.clear();
            }
        }
        current += word;
    }
    // The last line is always added, so every wrapped text has at least one line.
    addLine(current);
    return whole;
}
