#pragma once

#include "sdk/vstgui/cbaseobject.h"
#include "sdk/vstgui/crect.h"

#include <vector>

namespace VSTGUI {

// A figure of lines and curves, made by a draw context and drawn by it (filled or stroked).
class CGraphicsPath : public CBaseObject
{
public:
    // One step of the path.
    struct Element
    {
        enum Type
        {
            kBeginSubpath,
            kLine,
            kBezierCurve,
            kCloseSubpath
        };
        Type type;
        CPoint points[3];
    };

    void beginSubpath(const CPoint& start);
    void addLine(const CPoint& to);
    void addBezierCurve(const CPoint& control1, const CPoint& control2, const CPoint& end);
    void closeSubpath();
    void addRect(const CRect& rect);
    // A rectangle with quarter-circle corners of the radius (limited to half the shorter side).
    void addRoundRect(const CRect& rect, CCoord radius);
    void addEllipse(const CRect& rect);
    // An arc of the ellipse in rect, angles in degrees, clockwise on screen from the x axis.
    void addArc(const CRect& rect, double startAngle, double endAngle);
    bool isEmpty() const { return elements.empty(); }
    void clear() { elements.clear(); }

    const std::vector<Element>& getElements() const { return elements; }

private:
    void addQuarterArc(const CPoint& center, CCoord rx, CCoord ry, double startRadians, double endRadians);

    std::vector<Element> elements;
    CPoint current;
};

} // namespace VSTGUI
