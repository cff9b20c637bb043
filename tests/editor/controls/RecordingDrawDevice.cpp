/*
 * Reduces recorded strokes to plain segments that tests can compare, and builds a draw context
 * whose transform carries the device scale.
 */
#include "tests/editor/controls/RecordingDrawDevice.h"

using namespace VSTGUI;

namespace TarnTest {

std::vector<CRect> RecordingDrawDevice::strokedSegments() const
{
    std::vector<CRect> segments;
    for (const Path& recorded : paths) {
        const auto& elements = recorded.path.getElements();
        // Only a stroked path of one start point and one line counts; fills, curves and longer
        // outlines are skipped.
        if (!recorded.stroked || elements.size() != 2 || elements[1].type != CGraphicsPath::Element::kLine)
            continue;
        const CPoint& from = elements[0].points[0];
        const CPoint& to = elements[1].points[0];
        segments.emplace_back(from.x, from.y, to.x, to.y);
    }
    return segments;
}

RecordingContext::RecordingContext(double scale)
: context(device, CRect(0, 0, 1000, 1000), CGraphicsTransform().scale(scale, scale))
{}

} // namespace TarnTest
