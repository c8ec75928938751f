/*
 * A paint device whose engine forwards each drawing call to a QPainter on its own image. Each
 * non-blank text item is recorded instead of drawn, with the pen colour and its box mapped through
 * the current transform. Qt drives the engine through begin, updateState, the draw calls and end.
 * Texts() later counts the image's pixels under each box to find the background, and Contrast
 * compares two colours by relative luminance.
 */
#include "tests/support/ui/PaintedTexts.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace
{
double Luminance(const QColor& colour)
{
    // Turns an sRGB channel into linear light before weighting. For example, 0.5 gives (0.555 /
    // 1.055)^2.4, about 0.214.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}
}

class PaintedTexts::Engine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating anything on the engine's behalf, so text
    // reaches drawTextItem whole rather than as paths.
    explicit Engine(QImage& canvas)
        : QPaintEngine(AllFeatures)
        , m_canvas(canvas)
    {
    }

    bool begin(QPaintDevice*) override
    {
        // The inner painter works on the canvas image, not on this device. Begin always reports
        // success, even if the inner painter did not start.
        m_painter.begin(&m_canvas);
        return true;
    }
    bool end() override
    {
        m_painter.end();
        return true;
    }
    Type type() const override { return User; }

    // Copies only the parts of the state Qt marks dirty onto the inner painter, so the canvas gets
    // the same pen, transform and clip as the outer painter. The pen set here is the colour
    // drawTextItem records.
    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            m_painter.setPen(state.pen());
        if (dirty & DirtyBrush)
            m_painter.setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            m_painter.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyTransform)
            m_painter.setTransform(state.transform());
        if (dirty & DirtyHints)
            m_painter.setRenderHints(state.renderHints());
        if (dirty & DirtyOpacity)
            m_painter.setOpacity(state.opacity());
        if (dirty & DirtyCompositionMode)
            m_painter.setCompositionMode(state.compositionMode());
        if (dirty & DirtyBackground)
            m_painter.setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            m_painter.setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyClipEnabled)
            m_painter.setClipping(state.isClipEnabled());
        if (dirty & DirtyClipRegion)
            m_painter.setClipRegion(state.clipRegion(), state.clipOperation());
        if (dirty & DirtyClipPath)
            m_painter.setClipPath(state.clipPath(), state.clipOperation());
    }

    void drawPath(const QPainterPath& path) override { m_painter.drawPath(path); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        // Only PolylineMode draws an open line. Winding mode fills by winding, and every other
        // mode, convex included, fills odd-even.
        if (mode == PolylineMode)
            m_painter.drawPolyline(points, count);
        else
            m_painter.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawRects(const QRectF* rects, int count) override { m_painter.drawRects(rects, count); }
    void drawLines(const QLineF* lines, int count) override { m_painter.drawLines(lines, count); }
    void drawEllipse(const QRectF& rect) override { m_painter.drawEllipse(rect); }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        m_painter.drawPixmap(target, pixmap, source);
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source, Qt::ImageConversionFlags) override
    {
        m_painter.drawImage(target, image, source);
    }
    void drawTiledPixmap(const QRectF& target, const QPixmap& pixmap, const QPointF& offset) override
    {
        m_painter.drawTiledPixmap(target, pixmap, offset);
    }

    // Texts are recorded but never drawn into the canvas, so the pixel count under a box sees only
    // what lies beneath the glyphs. Items made only of whitespace are skipped.
    void drawTextItem(const QPointF& point, const QTextItem& item) override
    {
        if (item.text().trimmed().isEmpty())
            return;
        const QFontMetricsF metrics(item.font());
        // The box runs from the ascent above the baseline to the descent below it. For example,
        // point (10, 30), ascent 12, descent 3 and width 40 give (10, 18, 40, 15) before the
        // transform.
        const QRectF box(point.x(), point.y() - metrics.ascent(), item.width(), metrics.ascent() + metrics.descent());
        // The background is left invalid here; Texts() fills it from the canvas.
        m_texts.push_back({item.text(), m_painter.pen().color(), QColor(), m_painter.transform().mapRect(box)});
    }

    std::vector<Text> m_texts;

private:
    QImage& m_canvas;
    QPainter m_painter;
};

// m_canvas is declared before m_engine, so it exists when the engine takes its reference.
PaintedTexts::PaintedTexts(const QSize& size, const QColor& surface)
    : m_canvas(size, QImage::Format_ARGB32_Premultiplied)
    , m_engine(std::make_unique<Engine>(m_canvas))
{
    m_canvas.fill(surface);
}

PaintedTexts::~PaintedTexts() = default;

QPaintEngine* PaintedTexts::paintEngine() const
{
    return m_engine.get();
}

int PaintedTexts::metric(PaintDeviceMetric metric) const
{
    // The device reports a fixed 96 dpi, and the millimetre sizes follow from it. For example, 960
    // pixels gives 960 * 254 / 960 = 254 mm.
    constexpr int kDpi = 96;
    switch (metric)
    {
    case PdmWidth:
        return m_canvas.width();
    case PdmHeight:
        return m_canvas.height();
    case PdmWidthMM:
        return m_canvas.width() * 254 / (10 * kDpi);
    case PdmHeightMM:
        return m_canvas.height() * 254 / (10 * kDpi);
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return kDpi;
    }
}

// Backgrounds are worked out afresh on each call from the canvas as it is now. Each text is a
// copy, so the recorded list keeps an invalid background.
std::vector<PaintedTexts::Text> PaintedTexts::Texts() const
{
    std::vector<Text> texts;
    for (Text text : m_engine->m_texts)
    {
        // A text wholly off the device is not seen.
        const QRect box = text.box.toAlignedRect() & m_canvas.rect();
        if (box.isEmpty())
            continue;
        // The background is the most frequent pixel value in the box. On a tie max_element keeps
        // the first maximum, which is the smallest QRgb key in the ordered map.
        std::map<QRgb, int> counts;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                ++counts[m_canvas.pixel(x, y)];
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        text.background = QColor::fromRgba(most->first);
        texts.push_back(text);
    }
    return texts;
}

double PaintedTexts::Contrast(const QColor& first, const QColor& second)
{
    const double a = Luminance(first);
    const double b = Luminance(second);
    // Adding 0.05 keeps the ratio finite for black. For example, white against a grey of luminance
    // 0.214 gives 1.05 / 0.264, about 3.98.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
