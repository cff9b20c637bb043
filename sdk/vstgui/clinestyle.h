/*
 * Bundles the stroke settings of a line into a value type that can be copied and compared. The
 * constructor takes them all, and there are no setters for single fields, so a different style
 * means a new object.
 */
#pragma once

#include "sdk/vstgui/vstguifwd.h"

#include <vector>

namespace VSTGUI {

// How lines are stroked: solid, or dashed with on/off lengths in multiples of the line width.
class CLineStyle
{
public:
    enum LineCap
    {
        kLineCapButt = 0,
        kLineCapRound,
        kLineCapSquare
    };
    enum LineJoin
    {
        kLineJoinMiter = 0,
        kLineJoinRound,
        kLineJoinBevel
    };

    // An empty dash list means a solid line; lengths of {1, 1} at a line width of 3 give 3 on and
    // 3 off. As the constructor is not explicit, a bare LineCap converts to a style.
    CLineStyle(LineCap cap = kLineCapButt, LineJoin join = kLineJoinMiter, CCoord dashPhase = 0.,
               std::vector<CCoord> dashLengths = {})
    : cap(cap), join(join), dashPhase(dashPhase), dashLengths(std::move(dashLengths))
    {}

    LineCap getLineCap() const { return cap; }
    LineJoin getLineJoin() const { return join; }
    CCoord getDashPhase() const { return dashPhase; }
    const std::vector<CCoord>& getDashLengths() const { return dashLengths; }

    // Compares the fields exactly, so two solid styles with different dash phases are unequal.
    bool operator==(const CLineStyle& other) const
    {
        return cap == other.cap && join == other.join && dashPhase == other.dashPhase &&
               dashLengths == other.dashLengths;
    }

private:
    LineCap cap;
    LineJoin join;
    CCoord dashPhase;
    std::vector<CCoord> dashLengths;
};

extern const CLineStyle kLineSolid;
extern const CLineStyle kLineOnOffDash;

} // namespace VSTGUI
