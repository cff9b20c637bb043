#pragma once

#include "sdk/vstgui/cviewcontainer.h"

#include <vector>

namespace TarnTest {

// A container that records every rectangle its children invalidate, so that tests see whether a
// control asked to be redrawn.
class RecordingContainer : public VSTGUI::CViewContainer
{
public:
    explicit RecordingContainer(const VSTGUI::CRect& size) : CViewContainer(size) {}

    void invalidRect(const VSTGUI::CRect& rect) override
    {
        invalidated.push_back(rect);
        CViewContainer::invalidRect(rect);
    }

    // The redraws that each of three moves of a child's bitmap offset asks for (setOffset moves
    // it): to the origin, where the child starts, to `moved`, and to `moved` again.
    template <class SetOffset>
    std::vector<size_t> redrawsOfOffsetMoves(SetOffset setOffset, const VSTGUI::CPoint& moved)
    {
        std::vector<size_t> redraws;
        for (const VSTGUI::CPoint& to : {VSTGUI::CPoint(0, 0), moved, moved}) {
            invalidated.clear();
            setOffset(to);
            redraws.push_back(invalidated.size());
        }
        return redraws;
    }

    std::vector<VSTGUI::CRect> invalidated;
};

} // namespace TarnTest
