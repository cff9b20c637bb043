/*
 * Records figures as a list of begin, line, curve and close elements. Rectangles, ellipses and
 * arcs are all reduced to these four kinds, with round parts going through addQuarterArc as Bezier
 * curves. Shapes append to what is already there, and addArc looks at the last element to decide
 * whether it continues an open figure.
 */
#include "sdk/vstgui/cgraphicspath.h"

#include <algorithm>
#include <cmath>

namespace VSTGUI {
namespace {
constexpr double kPi = 3.14159265358979323846;
}

void CGraphicsPath::beginSubpath(const CPoint& start)
{
    elements.push_back({Element::kBeginSubpath, {start, {}, {}}});
    current = start;
}

void CGraphicsPath::addLine(const CPoint& to)
{
    elements.push_back({Element::kLine, {to, {}, {}}});
    current = to;
}

void CGraphicsPath::addBezierCurve(const CPoint& control1, const CPoint& control2, const CPoint& end)
{
    elements.push_back({Element::kBezierCurve, {control1, control2, end}});
    current = end;
}

void CGraphicsPath::closeSubpath()
{
    elements.push_back({Element::kCloseSubpath, {}});
}

void CGraphicsPath::addRect(const CRect& rect)
{
    beginSubpath(rect.getTopLeft());
    addLine({rect.right, rect.top});
    addLine({rect.right, rect.bottom});
    addLine({rect.left, rect.bottom});
    closeSubpath();
}

// A Bezier approximation of an elliptic arc no wider than a quarter turn, starting at current.
void CGraphicsPath::addQuarterArc(const CPoint& center, CCoord rx, CCoord ry, double startRadians, double endRadians)
{
    // Distance of the control points along the end tangents, as a fraction of the radius: a
    // quarter turn gives 4/3 * tan(22.5 degrees), about 0.552. The error grows with the angle,
    // hence the quarter-turn limit.
    const double k = 4. / 3. * std::tan((endRadians - startRadians) / 4.);
    const double c0 = std::cos(startRadians), s0 = std::sin(startRadians);
    const double c1 = std::cos(endRadians), s1 = std::sin(endRadians);
    addBezierCurve({center.x + rx * (c0 - k * s0), center.y + ry * (s0 + k * c0)},
                   {center.x + rx * (c1 + k * s1), center.y + ry * (s1 - k * c1)},
                   {center.x + rx * c1, center.y + ry * s1});
}

void CGraphicsPath::addRoundRect(const CRect& rect, CCoord radius)
{
    // In a 100 x 20 rectangle a radius of 15 becomes 10, which turns the short sides into half
    // circles. A radius of zero or less gives a plain rectangle.
    radius = std::min({radius, rect.getWidth() * 0.5, rect.getHeight() * 0.5});
    if (radius <= 0.) {
        addRect(rect);
        return;
    }
    const CCoord l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    // Runs clockwise on screen from the top edge. With y pointing down, -90 degrees is up, so the
    // top right corner sweeps from -90 to 0.
    beginSubpath({l + radius, t});
    addLine({r - radius, t});
    addQuarterArc({r - radius, t + radius}, radius, radius, -kPi / 2., 0.);
    addLine({r, b - radius});
    addQuarterArc({r - radius, b - radius}, radius, radius, 0., kPi / 2.);
    addLine({l + radius, b});
    addQuarterArc({l + radius, b - radius}, radius, radius, kPi / 2., kPi);
    addLine({l, t + radius});
    addQuarterArc({l + radius, t + radius}, radius, radius, kPi, kPi * 1.5);
    closeSubpath();
}

void CGraphicsPath::addEllipse(const CRect& rect)
{
    const CPoint center = rect.getCenter();
    const CCoord rx = rect.getWidth() * 0.5, ry = rect.getHeight() * 0.5;
    beginSubpath({center.x + rx, center.y});
    // Each quarter starts where the previous one ended, beginning at the rightmost point.
    for (int quarter = 0; quarter < 4; ++quarter)
        addQuarterArc(center, rx, ry, quarter * kPi / 2., (quarter + 1) * kPi / 2.);
    closeSubpath();
}

void CGraphicsPath::addArc(const CRect& rect, double startAngle, double endAngle)
{
    const CPoint center = rect.getCenter();
    const CCoord rx = rect.getWidth() * 0.5, ry = rect.getHeight() * 0.5;
    // An end before the start is moved on by full turns: 270 to 90 becomes 270 to 450, a half turn
    // through 0. A sweep above 360 is not shortened.
    while (endAngle < startAngle)
        endAngle += 360.;
    double from = startAngle * kPi / 180.;
    const double to = endAngle * kPi / 180.;
    const CPoint start {center.x + rx * std::cos(from), center.y + ry * std::sin(from)};
    // After an unclosed figure the arc is joined by a straight line, so a pie slice can begin at
    // its centre.
    if (elements.empty() || elements.back().type == Element::kCloseSubpath)
        beginSubpath(start);
    else
        addLine(start);
    // Splits the sweep into pieces addQuarterArc can take: 200 degrees becomes 90, 90 and 20.
    // Equal angles add no curve, just the start point.
    while (from < to) {
        const double next = std::min(to, from + kPi / 2.);
        addQuarterArc(center, rx, ry, from, next);
        from = next;
    }
}

} // namespace VSTGUI
