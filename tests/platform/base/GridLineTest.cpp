/*
 * Paints grid lines into white images and finds the pixels of one exact colour to check GridLine's
 * geometry and drawing. For each of four pen styles and each width from 0 to 7, the strip from
 * Bottom or Right must lie inside the cell and be Thickness pixels deep. It must also end on the
 * cell's last row or column and show gaps only for patterned pens. A second test checks that a
 * NoPen pen leaves its strip white.
 */
#include "platform/base/GridLine.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// The painted pixels of the colour, as a set of rows and columns they span.
QRect Painted(const QImage& picture, const QColor& colour)
{
    // The rectangle starts null, and uniting 1×1 rectangles grows it into the bounding box of
    // every matching pixel. It stays null when no pixel matches.
    QRect painted;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == colour)
                painted |= QRect(x, y, 1, 1);
    return painted;
}
}

// A line lies inside its cell along the edge, as thick as the pen is wide, whatever its type.
TEST(GridLineTest, ALineFillsTheStripAlongTheCellsEdgeInsideIt)
{
    // Pixels are compared with this colour exactly, so a pixel only partly covered by the pen does
    // not count as painted.
    const QColor colour(1, 254, 3);
    const QRect cell(10, 20, 120, 60);
    for (const Qt::PenStyle type : {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine})
    {
        for (int width = 0; width <= 7; ++width)
        {
            SCOPED_TRACE(testing::Message() << "type " << type << " width " << width);
            QPen pen(colour, width, type);
            // A width-0 QPen is a cosmetic pen that Qt draws one pixel wide, so widths 0 and 1
            // both expect a thickness of 1.
            const int thickness = std::max(1, width);
            EXPECT_EQ(GridLine::Thickness(pen), thickness);
            for (const bool bottom : {true, false})
            {
                QImage picture(160, 100, QImage::Format_RGB32);
                picture.fill(Qt::white);
                QPainter painter(&picture);
                const QRect strip = bottom ? GridLine::Bottom(cell, thickness) : GridLine::Right(cell, thickness);
                GridLine::Draw(painter, pen, strip);
                painter.end();
                EXPECT_TRUE(cell.contains(strip));
                const QRect painted = Painted(picture, colour);
                EXPECT_EQ(bottom ? painted.height() : painted.width(), thickness);
                // The cell's bottom() is 20 + 60 - 1 = 79 and its right() is 10 + 120 - 1 = 129.
                // For example, a bottom strip of thickness 3 must paint exactly rows 77 to 79.
                EXPECT_EQ(bottom ? painted.bottom() : painted.right(), bottom ? cell.bottom() : cell.right());
                // A patterned line leaves gaps along its strip; a solid one none.
                int gaps = 0;
                const int length = bottom ? strip.width() : strip.height();
                for (int at = 0; at < length; ++at)
                {
                    // Only the strip's first row or column is sampled, along its full length: 120
                    // pixels for a bottom strip and 60 for a right one.
                    const QPoint point = bottom ? QPoint(strip.left() + at, strip.top()) : QPoint(strip.left(), strip.top() + at);
                    gaps += picture.pixelColor(point) == colour ? 0 : 1;
                }
                EXPECT_EQ(gaps > 0, type != Qt::SolidLine);
            }
        }
    }
}

TEST(GridLineTest, ANullPenDrawsNothing)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    GridLine::Draw(painter, QPen(Qt::NoPen), QRect(0, 30, 40, 5));
    painter.end();
    // QPen(Qt::NoPen) keeps black as its colour. So the absence of any black pixel, plus a white
    // pixel inside the strip, shows that nothing was drawn.
    EXPECT_TRUE(Painted(picture, Qt::black).isNull());
    EXPECT_EQ(picture.pixelColor(5, 32), QColor(Qt::white));
}
