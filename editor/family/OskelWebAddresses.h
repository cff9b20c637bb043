#pragma once

namespace TarnLib {

// The two web addresses of the help menu and logo that are the same for every product; the two
// product pages are part of the product's contract (core/entry/ProductContract.h).

// The distributor's home page, opened by the editor's logo and the help menu.
extern const char* const kVendorHomeUrl;
// The product family's home page.
extern const char* const kFamilyHomeUrl;

} // namespace TarnLib
