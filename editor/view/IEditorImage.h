#pragma once

#include "pluginterfaces/base/funknown.h"

namespace TarnLib {

// Offered by an editor view through queryInterface: a picture of the editor, drawn offscreen
// without a host window, so that tools outside the module can show every editor size, and the
// images it is drawn from.
class IEditorImage : public Steinberg::FUnknown
{
public:
    // Writes a PNG file (UTF-8 path) of the editor at a user scale (1.0, 1.1, 1.25): the base
    // rectangle times the scale in pixels, whatever the display's content scale. A closed editor
    // is opened offscreen for it and closed again. kInvalidArgument for a scale that is not
    // above 0 or a null path, kResultFalse when the editor cannot be drawn or written.
    virtual Steinberg::tresult PLUGIN_API writePng(double userScale, const Steinberg::char8* path) = 0;
    // Writes every PNG image of the module's resources, unchanged, into the existing folder (UTF-8
    // path), each named after its resource in lower case: the pictures the editor is drawn from.
    // kInvalidArgument for a null folder, kResultFalse when a file cannot be written.
    virtual Steinberg::tresult PLUGIN_API writeResourceImages(const Steinberg::char8* folder) = 0;

    static inline const Steinberg::FUID iid {0x6412ED76, 0x43B644D6, 0xBCC2F684, 0x2ECE78D9};
};

} // namespace TarnLib
