/*
 * Groups glyph runs into batches keyed by colour, raw font and run flags. Each batch collects
 * glyph indexes and positions shifted by each run's origin, and Draw sends each batch to the
 * painter as one glyph run. Callers clear, add every cell of a row, then draw. Clear keeps the
 * batch objects and their lists' capacity, so the next row reuses them.
 */
#include "modulelibs/table/GlyphBatches.h"

#include <QPainter>

#include <algorithm>

void GlyphBatches::Add(const QColor& colour, const QList<QGlyphRun>& runs, const QPoint& origin)
{
    for (const QGlyphRun& run : runs)
    {
        const QRawFont font = run.rawFont();
        const auto used = m_batches.begin() + static_cast<std::ptrdiff_t>(m_used);
        // Only the first m_used batches are searched. The kept ones past them are reused before
        // any new batch is made.
        auto batch = std::find_if(m_batches.begin(), used, [&](const Batch& candidate) {
            return candidate.colour == colour && candidate.flags == run.flags() && candidate.font == font;
        });
        if (batch == used)
        {
            if (m_used == m_batches.size())
                m_batches.emplace_back();
            batch = m_batches.begin() + static_cast<std::ptrdiff_t>(m_used++);
            batch->colour = colour;
            batch->font = font;
            batch->flags = run.flags();
        }
        batch->glyphs.append(run.glyphIndexes());
        const QList<QPointF> positions = run.positions();
        const qsizetype start = batch->positions.size();
        // Sizing once and writing through the pointer places the positions without appending them
        // one by one.
        batch->positions.resize(start + positions.size());
        QPointF* placed = batch->positions.data() + start;
        for (const QPointF& position : positions)
            *placed++ = position + origin;
    }
}

void GlyphBatches::Clear()
{
    // The lists keep their room for the next row.
    for (Batch& batch : m_batches)
    {
        batch.glyphs.clear();
        batch.positions.clear();
    }
    m_used = 0;
}

void GlyphBatches::Draw(QPainter& painter) const
{
    for (std::size_t i = 0; i < m_used; ++i)
    {
        const Batch& batch = m_batches[i];
        QGlyphRun run;
        run.setRawFont(batch.font);
        run.setFlags(batch.flags);
        run.setGlyphIndexes(batch.glyphs);
        run.setPositions(batch.positions);
        painter.setPen(batch.colour);
        // The positions already carry their origins, so every run is drawn at 0,0.
        painter.drawGlyphRun(QPointF(), run);
    }
}
