#pragma once
// Shaped texts gathered by colour and font, so that the texts of many cells are drawn by one
// call for each colour and font: a call per cell costs more than the few glyphs it draws.

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRawFont>

#include <cstddef>
#include <vector>

class QPainter;

class GlyphBatches
{
public:
    // The runs are placed with their base line's start at the origin.
    void Add(const QColor& colour, const QList<QGlyphRun>& runs, const QPoint& origin);
    // Draws what was added, in the order the colours and fonts first came.
    void Draw(QPainter& painter) const;
    // Forgets what was added.
    void Clear();

private:
    struct Batch
    {
        QColor colour;
        QRawFont font;
        QGlyphRun::GlyphRunFlags flags;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    // The first m_used batches hold what was added; the rest keep their lists' room.
    std::vector<Batch> m_batches;
    std::size_t m_used = 0;
};
