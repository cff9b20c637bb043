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

    std::vector<VSTGUI::CRect> invalidated;
};

} // namespace TarnTest
