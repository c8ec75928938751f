/*
 * Checks that GlyphBatches, which gathers shaped glyph runs with a colour and an origin and draws
 * them in one call, renders pixel for pixel what drawing each run directly renders, including
 * after Clear and reuse.
 */
#include "modulelibs/table/GlyphBatches.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Lays the text out as one unbroken line. A text can yield several glyph runs, so every caller
// draws all of them.
QList<QGlyphRun> Shaped(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// Both images start from the same white premultiplied picture, so any pixel difference comes from
// the drawing.
QImage Blank()
{
    QImage picture(QSize(320, 120), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    return picture;
}

struct Text
{
    QString text;
    bool bold = false;
    QColor colour;
    QPoint origin;
};
}

// Texts drawn in batches, whatever their colours, fonts and order, and after the batches were
// cleared and used again, show exactly what drawing each text by itself shows.
TEST(GlyphBatchesTest, BatchedTextsShowWhatTextsDrawnOneByOneShow)
{
    TestApplication::Ensure();
    QFont bold = QApplication::font();
    bold.setBold(true);
    // Mixes colours, regular and bold fonts, digits, a symbol and Polish letters.
    const std::vector<Text> texts = {
        {QStringLiteral("100.25"), false, Qt::black, {4, 20}},  {QStringLiteral("-3.75"), true, Qt::red, {80, 20}},
        {QStringLiteral("KLV SA"), false, Qt::black, {160, 20}}, {QStringLiteral("12 345"), true, Qt::darkGreen, {4, 50}},
        {QStringLiteral("\u25B2 7.10"), false, Qt::red, {80, 50}}, {QStringLiteral("Ząb Ś"), false, Qt::blue, {160, 50}},
    };
    QImage oneByOne = Blank();
    {
        QPainter painter(&oneByOne);
        for (const Text& text : texts)
        {
            painter.setPen(text.colour);
            for (const QGlyphRun& run : Shaped(text.text, text.bold ? bold : QApplication::font()))
                painter.drawGlyphRun(text.origin, run);
        }
    }
    QImage batched = Blank();
    {
        QPainter painter(&batched);
        GlyphBatches batches;
        // The magenta run must vanish after Clear, or it would show at (4, 90) and break the
        // comparison.
        batches.Add(Qt::magenta, Shaped(QStringLiteral("gone"), QApplication::font()), QPoint(4, 90));
        batches.Clear();
        for (const Text& text : texts)
            batches.Add(text.colour, Shaped(text.text, text.bold ? bold : QApplication::font()), text.origin);
        batches.Draw(painter);
    }
    // QImage equality compares every pixel.
    EXPECT_EQ(batched, oneByOne);
}
