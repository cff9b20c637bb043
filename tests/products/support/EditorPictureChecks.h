#pragma once

#include "pluginterfaces/gui/iplugview.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TarnTest {

// A user scale of a product editor and the pixel size of its picture at that scale.
struct EditorPictureSize
{
    double scale;
    uint32_t width;
    uint32_t height;
};

// The view's size is width x height logical pixels, and a host cannot resize it.
void expectFixedSize(Steinberg::IPlugView* view, int width, int height);

// The view draws its picture at every scale into the folder ("editor-<width>.png"); each file is
// a PNG image of its pixel size within one pixel.
void expectEditorPictures(Steinberg::IPlugView* view, const std::string& folder,
                          const std::vector<EditorPictureSize>& sizes);

} // namespace TarnTest
