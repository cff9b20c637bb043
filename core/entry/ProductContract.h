#pragma once

#include "core/platform/VendorName.h"
#include "sdk/aax/aaxwrapper_description.h"

#include "pluginterfaces/base/ftypes.h"
#include "pluginterfaces/base/funknown.h"

namespace Steinberg {
class IPlugView;
namespace Vst {
class EditController;
}
} // namespace Steinberg

namespace TarnLib {

struct OskelPatch;

// What the shared code needs of a product. A deliverable links the shared libraries with one
// product folder under products/, which defines every name below:
//  - its constants file (products/<key>/<Key>Constants.cpp) the identity, the side chain, the
//    meters, the creation function and the web addresses;
//  - its preset table (products/<key>/presets/<Key>Presets.csv, turned into source at build
//    time) the factory programs;
//  - its view source the view factory.
// The family-wide names (kVendorName and kAaxManufacturerId) are defined once by
// core/entry/VendorName.cpp.
//
// Adding a product <key> ("vantor", its files named <Key>..., "Vantor..."):
//  1. products/<key>/ with the constants file above, the effect (parameters, mapping and DSP;
//     <Key>Effect derives from OskelProduct<<Key>Effect>), the view and its factory,
//     presets/<Key>Presets.csv, its editor's drawing artwork/<Key>Artwork.cpp (defining
//     Artwork::<key>Images() for the artwork generator), its traits for the shared behaviour
//     tests <Key>Behaviour.h (settings that colour the sound, the oversampling accessor) and,
//     where the product has curves, curves/<Key>CurveRows.csv with its generator
//     tools/curves/generate_<key>_curves.py. Its CMakeLists.txt calls
//     oskel_add_product (products/CMakeLists.txt) with the sources. That registers the product:
//     the module, the artwork generator's drawings, the shared behaviour tests, the module tests'
//     build, the fuzzers and the editor benchmark enumerate the registered products, and the
//     fuzz scripts the folders under products/.
//  2. One row in the typed product test list (tests/products/support/ProductModule.cpp): what the
//     module tests expect of the product (class, presets, buses, state size, editor size, a
//     program); a test fails while a registered product has no row.
// Its own tests, where it has any, go under tests/products/<key>/, made by
// oskel_add_product_tests (tests/products/CMakeLists.txt).

// The distributor's AAX manufacturer identifier, the same for every product.
extern const Steinberg::int32 kAaxManufacturerId;

// The product's name: factory class, preset and manual file names, preference names.
extern const char* const kProductName;
extern const char* const kProductVersion;        // four-part form, e.g. "1.2.0.0"
extern const char* const kProductDisplayVersion; // three-part form shown to users, e.g. "1.2.0"
// The VST3 sub-categories of the factory class, e.g. "Fx|Dynamics".
extern const char* const kSubCategories;
// The four-character plug-in identifier; the class identifier is derived from it.
extern const Steinberg::int32 kVst2UniqueId;
// Whether the effect has a sidechain input bus (the one source of that fact).
extern const bool kHasSidechain;
// The meters, ended by a record without a name; kind 2 is a gain-reduction meter.
extern const AAX_Meter_Desc kMeterList[];
// The creation function that the factory registers for the product's class (createEffect of
// core/family/OskelEffect.h for a family product).
extern Steinberg::FUnknown* (*const kCreateInstance)(void* context);
// The product's page on the distributor's site (its name in lower case, blanks as hyphens,
// below the distributor's product pages).
extern const char* const kProductInfoUrl;
// The product's download page on the distributor's site, named like its product page.
extern const char* const kProductDownloadUrl;

// The factory programs, ended by a null pointer.
extern const OskelPatch* const kFactoryPresets[];

// The product's view factory: a new editor for the effect, or null.
Steinberg::IPlugView* createEditorView(Steinberg::Vst::EditController* controller);

} // namespace TarnLib
