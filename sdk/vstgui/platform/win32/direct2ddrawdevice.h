#pragma once

#include "sdk/vstgui/platform/iplatformdrawdevice.h"
#include "sdk/vstgui/platform/win32/direct2dfactories.h"

namespace VSTGUI {

// Draws into a Direct2D render target (a window's or a WIC bitmap's). The first operation
// starts a drawing pass on the target; endDraw finishes it, so that many operations cost one
// pass.
class Direct2DDrawDevice : public IPlatformDrawDevice
{
public:
    explicit Direct2DDrawDevice(ComPtr<ID2D1RenderTarget> target);
    ~Direct2DDrawDevice() override;
    Direct2DDrawDevice(const Direct2DDrawDevice&) = delete;
    Direct2DDrawDevice& operator=(const Direct2DDrawDevice&) = delete;

    // Starts a drawing pass when none is running.
    void beginDraw();
    // Finishes the running pass; false when the target reports a failure.
    bool endDraw();
    bool isDrawing() const { return drawing; }
    ID2D1RenderTarget* getTarget() const { return target.Get(); }

    void fillPath(const CGraphicsPath& devicePath, const State& state, bool evenOdd) override;
    void strokePath(const CGraphicsPath& devicePath, const State& state) override;
    void drawBitmap(IPlatformBitmap& bitmap, const CRect& dest, const CPoint& offset, float alpha,
                    const State& state) override;
    void drawText(const CFontDesc& font, UTF8StringPtr text, const CPoint& baseline, bool antialias,
                  const State& state) override;

private:
    // Every operation starts from device pixels, clipped to the state's clip.
    void begin(const State& state);
    void end();
    ID2D1SolidColorBrush* brushOf(const CColor& color, float globalAlpha);
    ComPtr<ID2D1PathGeometry> geometryOf(const CGraphicsPath& path, bool evenOdd) const;
    ComPtr<ID2D1StrokeStyle> strokeStyleOf(const CLineStyle& style) const;

    ComPtr<ID2D1RenderTarget> target;
    ComPtr<ID2D1SolidColorBrush> brush;
    bool drawing {false};
};

} // namespace VSTGUI
