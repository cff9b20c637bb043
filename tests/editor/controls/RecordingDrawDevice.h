#pragma once

#include "sdk/vstgui/cdrawcontext.h"

#include <string>
#include <vector>

namespace TarnTest {

// A drawing backend that records what is drawn instead of painting: stroked and filled paths (in
// device pixels, with the line width and colours of the call), bitmaps with their source
// offsets, and texts.
class RecordingDrawDevice : public VSTGUI::IPlatformDrawDevice
{
public:
    struct Path
    {
        VSTGUI::CGraphicsPath path;
        State state;
        bool stroked;
    };
    struct Bitmap
    {
        VSTGUI::CRect dest;
        VSTGUI::CPoint offset;
        float alpha;
    };

    void fillPath(const VSTGUI::CGraphicsPath& devicePath, const State& state, bool) override
    {
        paths.push_back({devicePath, state, false});
    }
    void strokePath(const VSTGUI::CGraphicsPath& devicePath, const State& state) override
    {
        paths.push_back({devicePath, state, true});
    }
    void drawBitmap(VSTGUI::IPlatformBitmap&, const VSTGUI::CRect& dest, const VSTGUI::CPoint& offset, float alpha,
                    const State&) override
    {
        bitmaps.push_back({dest, offset, alpha});
    }
    void drawText(const VSTGUI::CFontDesc&, VSTGUI::UTF8StringPtr text, const VSTGUI::CPoint&, bool,
                  const State&) override
    {
        texts.emplace_back(text);
    }

    // The stroked paths' segments as (x1, y1, x2, y2), in drawing order.
    std::vector<VSTGUI::CRect> strokedSegments() const;

    std::vector<Path> paths;
    std::vector<Bitmap> bitmaps;
    std::vector<std::string> texts;
};

// A draw context on a recording device at a device scale (1: one device pixel per logical one).
class RecordingContext
{
public:
    explicit RecordingContext(double scale = 1.0);
    VSTGUI::CDrawContext* operator->() { return &context; }
    VSTGUI::CDrawContext* get() { return &context; }

    RecordingDrawDevice device;

private:
    VSTGUI::CDrawContext context;
};

} // namespace TarnTest
