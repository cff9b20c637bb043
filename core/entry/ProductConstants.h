#pragma once

#include "pluginterfaces/base/ftypes.h"
#include "pluginterfaces/base/funknown.h"
#include "sdk/aax/aaxwrapper_description.h"

namespace Steinberg {
class IPlugView;
namespace Vst {
class EditController;
}
} // namespace Steinberg

namespace TarnLib {

struct OskelPatch;

// The distributor's name: factory vendor, registry key, vendor folders. The same for every product.
extern const char* const kVendorName;

// Per-product constants, defined once by each deliverable (products/<name>/...Constants.cpp) and
// read by the shared code.
extern const char* const kProductName;
extern const char* const kProductVersion;        // four-part form, e.g. "1.2.0.0"
extern const char* const kProductDisplayVersion; // three-part form shown to users, e.g. "1.2.0"
extern const char* const kSubCategories;
extern const Steinberg::int32 kVst2UniqueId;
extern const Steinberg::int32 kAaxManufacturerId;
extern const bool kHasSidechain;
extern const AAX_Meter_Desc kMeterList[];
// The factory programs, ended by a null pointer.
extern const OskelPatch* const kFactoryPresets[];
// The creation function that the factory registers for the product's class.
extern Steinberg::FUnknown* (*const kCreateInstance)(void* context);

// The product's view factory: a new editor for the effect, or null.
Steinberg::IPlugView* createEditorView(Steinberg::Vst::EditController* controller);

} // namespace TarnLib
