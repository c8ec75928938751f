/*
 * Turns a formation's anchors into screen shapes for one chart panel, and measures how far a point
 * is from them. Anchors map to pixels through the layout's time axis and the panel's right value
 * scale, and PointAt reverses that mapping. Shapes picks the geometry by formation type and hands
 * the Fibonacci, Gann and regression types to their own helpers. Every straight line passes
 * through AddLine or AddExtendedLine into AddSegment, which clips it to the panel. Distance
 * measures against the same shapes the painter draws, so a hit lands on what is on screen.
 */
#include "modulelibs/chart/FormationShapes.h"

#include "platform/modules/FormationLevels.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>

using P = FormationParam;

namespace
{

// Far enough past any window edge for an extended line; the clip cuts it.
constexpr double kFar = 20000.0;

// The nearest point is the projection onto the segment, clamped to its ends. For p (5,5), a (0,0)
// and b (10,0), t is 0.5 and the nearest point is (5,0), so the distance is 5; a segment of zero
// length measures to a.
double SegmentDistance(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length = QPointF::dotProduct(ab, ab);
    const double t = length > 0.0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + ab * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// Cuts the segment to the rectangle; false when none of it lies inside. A line far longer than
// the window (a formation anchored far off screen, or one run on past its points) then costs
// what the window's width costs.
bool ClipToRect(QPointF& a, QPointF& b, const QRectF& rect)
{
    // Parametric clipping against the four edges keeps the part of a to b with t between from and
    // to. For a (-10,5), b (10,5) and a rectangle from 0 to 4 across and 0 to 10 down, the left
    // edge gives from 0.5 and the right edge gives to 0.7, so the result runs from (0,5) to (4,5).
    const QPointF d = b - a;
    double from = 0.0;
    double to = 1.0;
    const double p[] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(), rect.bottom() - a.y()};
    for (int i = 0; i < 4; ++i)
    {
        // A zero direction means the segment is parallel to this edge; it is either wholly
        // outside, with q below 0, or this edge does not limit it.
        if (p[i] == 0.0)
        {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
    }
    // When the entry parameter passes the exit parameter, the segment misses the rectangle.
    if (from > to)
        return false;
    const QPointF start = a;
    // Both ends are computed from the unchanged start, since a is overwritten first.
    a = start + d * from;
    b = start + d * to;
    return true;
}

QString Percent(double value)
{
    // One decimal place: 38.2 becomes "38.2%".
    return QString::number(value, 'f', 1) + QLatin1Char('%');
}

QString GannName(double ratio)
{
    // Ratios of 1 or more read as "Nx1" and smaller ones as "1xN", both rounded: 2 gives "2x1" and
    // 0.25 gives "1x4".
    return ratio >= 1.0 ? QStringLiteral("%1x1").arg(std::lround(ratio)) : QStringLiteral("1x%1").arg(std::lround(1.0 / ratio));
}

}

FormationShapes::FormationShapes(const ChartLayout& layout, const ChartLayout::ViewArea& view, const ChartBars& bars)
    : m_layout(layout)
    , m_view(view)
    , m_bars(bars)
{
}

// PointXY and PointAt are inverses on the panel's right scale, the scale ViewOf requires to be
// valid.
QPointF FormationShapes::PointXY(const FormationPoint& point) const
{
    return {m_layout.TimeX(point.time), m_layout.ValueY(m_view, m_view.right, point.value)};
}

FormationPoint FormationShapes::PointAt(const QPointF& xy) const
{
    return {m_layout.TimeAt(xy.x()), m_layout.ValueAt(m_view, m_view.right, xy.y())};
}

// The default name for a formation without its own; an unlisted type gets an empty string.
QString FormationShapes::KindName(FormationType type)
{
    switch (type)
    {
    case P::kSegment: return QStringLiteral("Linia");
    case P::kRay: return QStringLiteral("Półprosta");
    case P::kLine: return QStringLiteral("Prosta");
    case P::kVertical: return QStringLiteral("Pionowa");
    case P::kHorizontal: return QStringLiteral("Pozioma");
    case P::kAngleLine: return QStringLiteral("Linia pod kątem");
    case P::kParallelChannel: return QStringLiteral("Kanał równoległy");
    case P::kPitchfork: return QStringLiteral("Andrew's pitchfork");
    case P::kFan: return QStringLiteral("Wachlarz");
    case P::kTriangle: return QStringLiteral("Trójkąt");
    case P::kEllipse: return QStringLiteral("Elipsa");
    case P::kRectangle: return QStringLiteral("Prostokąt");
    case P::kCycleLines: return QStringLiteral("Linie cyklu");
    case P::kGannLine: return QStringLiteral("Linia Ganna");
    case P::kGannGrid: return QStringLiteral("Siatka Ganna");
    case P::kGannFan: return QStringLiteral("Wachlarz Ganna");
    case P::kFiboRetracement: return QStringLiteral("Zniesienia Fibonacciego");
    case P::kFiboFan: return QStringLiteral("Wachlarz Fibonacciego");
    case P::kFiboArcs: return QStringLiteral("Łuki Fibonacciego");
    case P::kFiboProjection: return QStringLiteral("Projekcja Fibonacciego");
    case P::kFiboTimeRange: return QStringLiteral("Zasięg czasowy Fibonacciego");
    case P::kFiboTimeZones: return QStringLiteral("Strefy czasowe Fibonacciego");
    case P::kSymbol: return QStringLiteral("Symbol");
    case P::kRegressionChannel: return QStringLiteral("Kanał regresji");
    case P::kText: return QStringLiteral("Tekst");
    default: return QString();
    }
}

// Both ends are pushed kFar pixels along the line's direction, and the whole run stays one segment
// in one style; a zero-length line is not extended.
void FormationShapes::AddLine(std::vector<FormationShape>& shapes, QPointF a, QPointF b, bool extendBegin,
                              bool extendEnd, bool dashed) const
{
    const QPointF direction = b - a;
    const double length = std::hypot(direction.x(), direction.y());
    if (length > 0.0)
    {
        const QPointF unit = direction / length;
        if (extendBegin)
            a -= unit * kFar;
        if (extendEnd)
            b += unit * kFar;
    }
    AddSegment(shapes, a, b, dashed);
}

void FormationShapes::AddExtendedLine(std::vector<FormationShape>& shapes, QPointF a, QPointF b, bool extendBegin,
                                      bool extendEnd, bool dashed) const
{
    // Here only the span between the anchors takes the given style, and each extension is a
    // separate segment that is always dashed.
    AddSegment(shapes, a, b, dashed);
    const QPointF direction = b - a;
    const double length = std::hypot(direction.x(), direction.y());
    if (length <= 0.0)
        return;
    const QPointF unit = direction / length;
    if (extendBegin)
        AddSegment(shapes, a - unit * kFar, a, true);
    if (extendEnd)
        AddSegment(shapes, b, b + unit * kFar, true);
}

void FormationShapes::AddSegment(std::vector<FormationShape>& shapes, QPointF a, QPointF b, bool dashed) const
{
    // The panel rectangle is grown by 2 px on each side so lines lying on its border are not
    // clipped away; a segment wholly outside adds no shape.
    if (!ClipToRect(a, b, QRectF(m_view.rect).adjusted(-2, -2, 2, 2)))
        return;
    FormationShape line;
    line.points = {a, b};
    line.dashed = dashed;
    shapes.push_back(line);
}

std::vector<FormationShape> FormationShapes::Shapes(const ChartFormation& formation, bool showLabels) const
{
    std::vector<FormationShape> shapes;
    std::vector<QPointF> p;
    for (const FormationPoint& point : formation.points)
        p.push_back(PointXY(point));
    // A formation without anchors draws nothing, and no label either.
    if (p.empty())
        return shapes;
    const QRectF plot = m_view.rect;
    const bool begin = formation.Flag(P::ExtendToBegin);
    const bool end = formation.Flag(P::ExtendToEnd);
    // For one-anchor formations the second point falls back to the first.
    const QPointF p1 = p.size() > 1 ? p[1] : p[0];
    switch (formation.type)
    {
    // These three types share one drawing, and the extension flags decide how far past the anchors
    // the line runs.
    case P::kSegment:
    case P::kRay:
    case P::kLine:
        AddExtendedLine(shapes, p[0], p1, begin, end);
        break;
    case P::kVertical:
        AddLine(shapes, {p[0].x(), plot.top()}, {p[0].x(), plot.bottom()}, false, false);
        // The value shown is the bar number under the line, counted from 1, and it is empty when
        // there are no bars.
        if (formation.Flag(P::ShowValue))
            shapes.push_back({FormationShape::Text, {}, QRectF(p[0].x() + 3, plot.top() + 2, 0, 0),
                              m_bars.Count() > 0 ? QString::number(m_layout.BarAt(p[0].x()) + 1) : QString()});
        break;
    case P::kHorizontal:
        AddLine(shapes, {plot.left(), p[0].y()}, {plot.right(), p[0].y()}, false, false);
        // The printed value is the anchor's stored value with two decimals, placed 14 px above the
        // line.
        if (formation.Flag(P::ShowValue))
            shapes.push_back({FormationShape::Text, {}, QRectF(plot.left() + 3, p[0].y() - 14, 0, 0),
                              QString::number(formation.points[0].value, 'f', 2)});
        break;
    case P::kAngleLine:
    {
        // The direction line is at least 20 px long, so the angle still shows when both anchors
        // coincide.
        const double length = std::max(QLineF(p[0], p1).length(), 20.0);
        // The angle is in degrees. The sine is negated because screen y grows downward; at 45
        // degrees and length 20 the end lies about 14.1 px right of the anchor and 14.1 px up.
        const double radians = formation.Number(P::Angle) * std::numbers::pi / 180.0;
        AddExtendedLine(shapes, p[0], p[0] + QPointF(std::cos(radians), -std::sin(radians)) * length, begin, end);
        break;
    }
    case P::kParallelChannel:
    {
        // The third anchor sets the channel's width: the second line is the first line moved by
        // the offset from the first anchor to the third, and the dashed middle line is moved by
        // half of it.
        const QPointF offset = p[2] - p[0];
        AddExtendedLine(shapes, p[0], p1, begin, end);
        AddExtendedLine(shapes, p[0] + offset, p1 + offset, begin, end);
        AddExtendedLine(shapes, p[0] + offset / 2, p1 + offset / 2, begin, end, true);
        break;
    }
    case P::kPitchfork:
    {
        // The handle runs from the first anchor through the midpoint of the other two. Each tine
        // starts at one of those two anchors and runs parallel to the handle.
        const QPointF middle = (p[1] + p[2]) / 2;
        const QPointF direction = middle - p[0];
        AddLine(shapes, p[0], middle, false, true);
        AddLine(shapes, p[1], p[1] + direction, false, true);
        AddLine(shapes, p[2], p[2] + direction, false, true);
        // The line joining the two tine anchors is dashed unless the connector flag is set.
        AddLine(shapes, p[1], p[2], false, false, !formation.Flag(P::PitchforkConnector));
        break;
    }
    case P::kFan:
        // The three lines end at the second anchor's x at full, two thirds and one third of its
        // rise. With anchors at y 100 and 40, they aim at y 40, 60 and 80 and run on past those
        // points.
        for (const double k : {1.0, 2.0 / 3.0, 1.0 / 3.0})
            AddLine(shapes, p[0], {p1.x(), p[0].y() + (p1.y() - p[0].y()) * k}, false, true);
        break;
    case P::kTriangle:
    case P::kRectangle:
    {
        FormationShape shape;
        shape.kind = FormationShape::Polygon;
        shape.filled = formation.Flag(P::Fill);
        if (formation.type == P::kTriangle)
            shape.points = {p[0], p[1], p[2]};
        else
            shape.points = {p[0], {p1.x(), p[0].y()}, p1, {p[0].x(), p1.y()}};
        // A rectangle's four corners come from the two anchors taken as opposite corners; a
        // triangle uses three anchors as they are.
        shapes.push_back(shape);
        break;
    }
    case P::kEllipse:
        // Normalizing lets the anchors lie in any order, and an ellipse outside the panel adds no
        // shape.
        if (QRectF(p[0], p1).normalized().intersects(plot))
            shapes.push_back({FormationShape::Ellipse, {}, QRectF(p[0], p1).normalized(), {}, false, formation.Flag(P::Fill)});
        break;
    case P::kCycleLines:
    {
        // One step is the cycle length in bars times the bar width, at least 1 px; a bar width of
        // 6 and a cycle of 5 give a line every 30 px.
        const double step = std::max(1.0, m_layout.BarWidth() * formation.Get(P::CycleLength).toUInt());
        // Lines are drawn only from the first anchor rightward, up to 2000 shapes at most.
        for (double x = p[0].x(); x <= plot.right() && shapes.size() < 2000; x += step)
            AddLine(shapes, {x, plot.top()}, {x, plot.bottom()}, false, false);
        break;
    }
    case P::kGannLine:
    case P::kGannGrid:
    case P::kGannFan:
        Gann(shapes, formation);
        break;
    case P::kFiboRetracement:
    case P::kFiboProjection:
    case P::kFiboTimeRange:
    case P::kFiboTimeZones:
    case P::kFiboFan:
    case P::kFiboArcs:
        Fibo(shapes, formation);
        break;
    case P::kSymbol:
        // The symbol is a 16 px square centred on the anchor.
        shapes.push_back({FormationShape::Symbol, {}, QRectF(p[0].x() - 8, p[0].y() - 8, 16, 16), {}, false, false,
                          formation.Get(P::SymbolId).toInt()});
        break;
    case P::kRegressionChannel:
        Regression(shapes, formation);
        break;
    case P::kText:
    {
        const QString name = formation.Get(P::Name).toString();
        // A text formation shows its name, or the type's default name when the name is empty.
        shapes.push_back({FormationShape::Text, {}, QRectF(p[0], QSizeF()), name.isEmpty() ? KindName(P::kText) : name});
        break;
    }
    default:
        break;
    }
    // A label appears when the chart shows labels or the formation asks for its own. A text
    // formation never gets one, since its name is already its drawing.
    if ((showLabels || formation.Flag(P::ShowLabel)) && formation.type != P::kText)
    {
        // The label sits 8 px right of and 24 px above the first anchor, and that anchor is kept
        // as the shape's point for the painter's connector.
        const QString name = formation.Get(P::Name).toString();
        shapes.push_back({FormationShape::Label, QPolygonF({p[0]}), QRectF(p[0] + QPointF(8, -24), QSizeF()),
                          name.isEmpty() ? KindName(formation.type) : name});
    }
    return shapes;
}

void FormationShapes::Fibo(std::vector<FormationShape>& shapes, const ChartFormation& formation) const
{
    std::vector<QPointF> p;
    for (const FormationPoint& point : formation.points)
        p.push_back(PointXY(point));
    const QPointF p1 = p.size() > 1 ? p[1] : p[0];
    const bool descriptions = formation.Flag(P::ShowDescriptions);
    // Only the enabled levels of the formation's parameter are used, in their stored order.
    const auto nested = FormationLevels::Unwrap<FiboFormationParamValue>(formation.Get(P::FiboLevels));
    std::vector<FiboLevel> levels;
    if (nested && nested->Levels())
        for (std::size_t i = 0; i < nested->Levels()->Size(); ++i)
            if (nested->Levels()->Level(i).enabled)
                levels.push_back(nested->Levels()->Level(i));
    // The fan and the arcs always draw 38.2, 50 and 61.8 on top of the stored levels.
    if (formation.type == P::kFiboFan || formation.type == P::kFiboArcs)
        for (const double value : {38.2, 50.0, 61.8})
            levels.push_back({value, true});
    const QRectF plot = m_view.rect;
    switch (formation.type)
    {
    case P::kFiboRetracement:
    case P::kFiboProjection:
    {
        AddLine(shapes, p[0], p1, false, false, true);
        // A retracement measures from the second anchor, and a projection from the third.
        const double from = formation.points[formation.type == P::kFiboProjection ? 2 : 1].value;
        // Height is the first anchor's value minus the second's.
        const double height = formation.points[0].value - formation.points[1].value;
        const double sign = formation.type == P::kFiboProjection ? -1.0 : 1.0;
        // A retracement spans the two anchors' x range; a projection starts at the third anchor
        // and runs to whichever lies further right, the third or the second.
        const double left = formation.type == P::kFiboProjection ? p[2].x() : std::min(p[0].x(), p1.x());
        const double right = formation.type == P::kFiboProjection ? std::max(p[2].x(), p1.x()) : std::max(p[0].x(), p1.x());
        for (const FiboLevel& level : levels)
        {
            // For a retracement from 120 down to 100 at level 61.8, the line lies at 100 + 20 ×
            // 0.618 = 112.36. A projection subtracts instead, counting from the third anchor.
            const double value = from + sign * height * level.value / 100.0;
            const double y = m_layout.ValueY(m_view, m_view.right, value);
            AddExtendedLine(shapes, {left, y}, {right, y}, formation.Flag(P::ExtendToBegin), formation.Flag(P::ExtendToEnd));
            QStringList text;
            if (descriptions)
                text << Percent(level.value);
            if (formation.Flag(P::NumericDescriptions))
                text << QString::number(value, 'f', 2);
            // A level gets text only when it has a percentage or a number to show; the two are
            // joined by two spaces.
            if (!text.isEmpty())
                shapes.push_back({FormationShape::Text, {}, QRectF(left + 2, y - 14, 0, 0), text.join(QStringLiteral("  "))});
        }
        break;
    }
    case P::kFiboTimeRange:
        for (const FiboLevel& level : levels)
        {
            // A time range puts vertical lines at the level's fraction of the way from the first
            // anchor's x to the second's.
            const double x = p[0].x() + (p1.x() - p[0].x()) * level.value / 100.0;
            AddLine(shapes, {x, plot.top()}, {x, plot.bottom()}, false, false);
            if (descriptions)
                shapes.push_back({FormationShape::Text, {}, QRectF(x + 2, plot.top() + 2, 0, 0), Percent(level.value)});
        }
        break;
    case P::kFiboTimeZones:
    {
        // A level value counts units of bar width times the multiplier, and a unit is at least
        // 0.01 px.
        const double unit = std::max(0.01, m_layout.BarWidth() * formation.Number(P::TimeZoneMultiplier));
        for (const FiboLevel& level : levels)
        {
            // A zone lies at the level value times the unit right of the first anchor; with a unit
            // of 5 px, level 13 falls 65 px away.
            const double x = p[0].x() + unit * level.value;
            // The first level beyond the window edge plus kFar ends the loop, so any later levels
            // are not drawn.
            if (x > plot.right() + kFar)
                break;
            AddLine(shapes, {x, plot.top()}, {x, plot.bottom()}, false, false);
            if (descriptions)
                shapes.push_back({FormationShape::Text, {}, QRectF(x + 2, plot.top() + 2, 0, 0), QString::number(level.value)});
        }
        break;
    }
    case P::kFiboFan:
        AddLine(shapes, p[0], p1, false, false, true);
        for (const FiboLevel& level : levels)
        {
            // Each fan line aims at the second anchor's x, moved from the second anchor's y toward
            // the first's by the level's percentage. With anchors at y 100 and 40, level 50 aims
            // at y 70.
            const QPointF target(p1.x(), p1.y() + (p[0].y() - p1.y()) * level.value / 100.0);
            AddLine(shapes, p[0], target, false, true);
            if (descriptions)
                shapes.push_back({FormationShape::Text, {}, QRectF(target + QPointF(3, -14), QSizeF()), Percent(level.value)});
        }
        break;
    case P::kFiboArcs:
    {
        AddLine(shapes, p[0], p1, false, false, true);
        // The arcs are circles centred on the second anchor, whose radius is the level's
        // percentage of the distance between the two anchors.
        const double radius = QLineF(p[0], p1).length();
        for (const FiboLevel& level : levels)
        {
            const double r = radius * level.value / 100.0;
            const QRectF circle(p1.x() - r, p1.y() - r, 2 * r, 2 * r);
            // A circle that misses the panel is left out, but its percentage text is still added,
            // above the circle's top.
            if (circle.intersects(m_view.rect))
                shapes.push_back({FormationShape::Ellipse, {}, circle, {}, false, false});
            if (descriptions)
                shapes.push_back({FormationShape::Text, {}, QRectF(p1.x() + 2, p1.y() - r - 14, 0, 0), Percent(level.value)});
        }
        break;
    }
    default:
        break;
    }
}

void FormationShapes::Gann(std::vector<FormationShape>& shapes, const ChartFormation& formation) const
{
    // The Gann types read only the first two anchors, and a one-anchor formation uses its first
    // anchor twice.
    const QPointF p0 = PointXY(formation.points[0]);
    const QPointF p1 = PointXY(formation.points.size() > 1 ? formation.points[1] : formation.points[0]);
    if (formation.type == P::kGannLine)
    {
        // The line rises by the increment for every bar from its first point.
        const double bars = std::max(1.0, std::abs(p1.x() - p0.x()) / std::max(m_layout.BarWidth(), 0.01));
        // The line covers the anchors' pixel span counted in bars, at least one bar. With a bar
        // width of 5, anchors 50 px apart give 10 bars, so an increment of 0.5 from 100 ends at
        // 105. It always runs rightward.
        const double value = formation.points[0].value + formation.Number(P::GannIncrement) * bars;
        AddLine(shapes, p0, {p0.x() + bars * m_layout.BarWidth(), m_layout.ValueY(m_view, m_view.right, value)}, false,
                formation.Flag(P::ExtendToEnd));
        return;
    }
    if (formation.type == P::kGannGrid)
    {
        // The grid step is the anchors' horizontal distance, at least 4 px; the slope is their
        // rise over that distance, with a divisor of at least 1 px.
        const double step = std::max(4.0, std::abs(p1.x() - p0.x()));
        const double slope = (p1.y() - p0.y()) / std::max(1.0, p1.x() - p0.x());
        const QRectF plot = m_view.rect;
        // The first x is a whole number of steps back from the first anchor and at least a panel
        // width left of the panel, which keeps the lines aligned to the anchor. The loop stops a
        // panel width past the right edge or at 400 shapes.
        for (double x = p0.x() - std::ceil((p0.x() - plot.left()) / step + plot.width() / step) * step;
             x <= plot.right() + plot.width() && shapes.size() < 400; x += step)
        {
            // Each grid point gets a rising and a falling line of the same slope, extended both
            // ways.
            AddLine(shapes, {x, p0.y()}, {x + 1.0, p0.y() + slope}, true, true);
            AddLine(shapes, {x, p0.y()}, {x + 1.0, p0.y() - slope}, true, true);
        }
        return;
    }
    const auto nested = FormationLevels::Unwrap<GannFanFormationLevelsParam>(formation.Get(P::GannLevels));
    // A fan without a levels parameter draws nothing.
    if (!nested || !nested->Levels())
        return;
    const QPointF d = p1 - p0;
    for (const GannLevel& level : nested->Levels()->All())
    {
        if (!level.visible)
            continue;
        // Each visible level's line keeps the anchors' horizontal span and scales their rise by
        // the level's ratio, then runs on past its target.
        const QPointF target = p0 + QPointF(d.x(), d.y() * level.ratio);
        AddLine(shapes, p0, target, false, true);
        if (formation.Flag(P::GannDescriptions))
            shapes.push_back({FormationShape::Text, {}, QRectF(target + QPointF(3, -14), QSizeF()), GannName(level.ratio)});
    }
}

void FormationShapes::Regression(std::vector<FormationShape>& shapes, const ChartFormation& formation) const
{
    // The anchors' x positions are ordered and turned into bar indices, so the channel covers the
    // bars between them whichever anchor is left.
    const int first = m_layout.BarAt(std::min(PointXY(formation.points[0]).x(), PointXY(formation.points[1]).x()));
    const int last = m_layout.BarAt(std::max(PointXY(formation.points[0]).x(), PointXY(formation.points[1]).x()));
    // At least two distinct bars are needed for a fit; otherwise nothing is drawn.
    if (m_bars.Count() == 0 || last <= first)
        return;
    // A price setting of 0 reads the open, 2 the high and 3 the low; any other value reads the
    // close.
    const int price = formation.Get(P::ChannelPrice).toInt();
    auto value = [&](int index) {
        const PriceBar& bar = m_bars.At(index);
        return price == 0 ? bar.open : price == 2 ? bar.high : price == 3 ? bar.low : bar.close;
    };
    const int n = last - first + 1;
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (int i = first; i <= last; ++i)
    {
        const double x = i - first;
        sumX += x;
        sumY += value(i);
        sumXY += x * value(i);
        sumXX += x * x;
    }
    // Least squares over x = 0 to n - 1. For closes 10, 12 and 14 the slope is 2 and the intercept
    // is 10. The floor on the divisor keeps it from reaching zero.
    const double slope = (n * sumXY - sumX * sumY) / std::max(1e-12, n * sumXX - sumX * sumX);
    const double intercept = (sumY - slope * sumX) / n;
    double width = 0.0;
    double squares = 0.0;
    double absolute = 0.0;
    for (int i = first; i <= last; ++i)
    {
        // Residuals are measured from the fitted line at each bar.
        const double residual = value(i) - (intercept + slope * (i - first));
        width = std::max(width, std::abs(residual));
        squares += residual * residual;
        absolute += std::abs(residual);
    }
    // Channel type 1 sets the half-width to the residuals' root mean square times the deviation,
    // and type 2 to their mean absolute value times the deviation. Any other type keeps the
    // largest absolute residual, so every bar fits inside.
    const unsigned type = formation.Get(P::ChannelType).toUInt();
    if (type == 1)
        width = std::sqrt(squares / n) * formation.Number(P::Deviation);
    else if (type == 2)
        width = absolute / n * formation.Number(P::Deviation);
    // The centre line is solid and the two bands at plus and minus the width are dashed; they all
    // run from the first bar's x to the last's.
    for (const double offset : {0.0, width, -width})
    {
        const QPointF a(m_layout.BarX(first), m_layout.ValueY(m_view, m_view.right, intercept + offset));
        const QPointF b(m_layout.BarX(last), m_layout.ValueY(m_view, m_view.right, intercept + slope * (n - 1) + offset));
        AddExtendedLine(shapes, a, b, formation.Flag(P::ExtendToBegin), formation.Flag(P::ExtendToEnd), offset != 0.0);
    }
}

double FormationShapes::Distance(const ChartFormation& formation, const QPointF& point) const
{
    // kFar is the result when nothing of the formation lies in the panel and it has no anchors.
    double best = kFar;
    // The chart-wide label option is not applied here, so labels count only for formations that
    // show their own.
    for (const FormationShape& shape : Shapes(formation, false))
    {
        switch (shape.kind)
        {
        case FormationShape::Polyline:
        case FormationShape::Polygon:
        {
            QPolygonF outline = shape.points;
            if (shape.kind == FormationShape::Polygon && !outline.isEmpty())
            {
                // A point inside a filled polygon counts as on it.
                if (shape.filled && outline.containsPoint(point, Qt::OddEvenFill))
                    return 0.0;
                // The outline is closed by repeating its first point, so the last edge is measured
                // too.
                outline << outline.first();
            }
            for (qsizetype i = 1; i < outline.size(); ++i)
                best = std::min(best, SegmentDistance(point, outline[i - 1], outline[i]));
            break;
        }
        case FormationShape::Ellipse:
        {
            const QPointF centre = shape.rect.center();
            const double a = std::max(shape.rect.width() / 2, 1.0);
            const double b = std::max(shape.rect.height() / 2, 1.0);
            const double dx = (point.x() - centre.x()) / a;
            const double dy = (point.y() - centre.y()) / b;
            // The point is scaled into the ellipse's unit circle, with each half-axis at least 1
            // px to avoid dividing by zero. Inside a filled ellipse the distance is 0; otherwise
            // it is the gap to the rim, approximated in pixels by the smaller half-axis.
            const double r = std::hypot(dx, dy);
            if (shape.filled && r <= 1.0)
                return 0.0;
            best = std::min(best, std::abs(r - 1.0) * std::min(a, b));
            break;
        }
        case FormationShape::Symbol:
            if (shape.rect.contains(point))
                return 0.0;
            break;
        case FormationShape::Text:
        case FormationShape::Label:
            // Text has no measured size here, so it is hit in a box 7 px wide per character, at
            // least one, and 16 px high.
            if (QRectF(shape.rect.topLeft(), QSizeF(std::max<qsizetype>(1, shape.text.size()) * 7.0, 16.0)).contains(point))
                return 0.0;
            break;
        }
    }
    // Anchors count as well, so a formation whose lines are clipped away can still be picked up at
    // its anchor.
    for (const FormationPoint& anchor : formation.points)
        best = std::min(best, QLineF(PointXY(anchor), point).length());
    return best;
}
