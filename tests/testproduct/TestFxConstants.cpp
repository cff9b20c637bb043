/*
 * Defines the values and functions by which the test product describes itself: its names, version
 * and identifiers, its meter list, and the functions that create its effect and its editor view.
 */
#include "core/entry/ProductContract.h"
#include "tests/testproduct/TestFxEffect.h"
#include "tests/testproduct/TestFxView.h"

namespace TarnLib {

const char* const kProductName = "OSKEL TESTFX";
const char* const kProductVersion = "0.1.0.0";
const char* const kProductDisplayVersion = "0.1.0";
const char* const kSubCategories = "Fx|Dynamics";
const char* const kProductInfoUrl = "https://www.orvale.com/products/oskel-testfx/";
const char* const kProductDownloadUrl = "https://www.orvale.com/downloads/oskel-testfx/";
const Steinberg::int32 kVst2UniqueId = 'OsTx';
const bool kHasSidechain = true;
// The entry with the null name ends the list, so new meters go before it.
const AAX_Meter_Desc kMeterList[] = {{"GR Meter", 'MtGR', 0, 2}, {nullptr, 0, 0, 0}};
Steinberg::FUnknown* (*const kCreateInstance)(void*) = &TarnLib::createEffect<TarnTest::TestFxEffect>;

Steinberg::IPlugView* createEditorView(Steinberg::Vst::EditController* controller)
{
    return static_cast<Steinberg::IPlugView*>(new TarnTest::TestFxView(controller));
}

} // namespace TarnLib
