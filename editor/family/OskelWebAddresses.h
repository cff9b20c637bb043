#pragma once

namespace TarnLib {

// The four web addresses of a product's help menu and logo. The distributor's and the family's
// home pages are the same for every product; the two product pages are defined by each product.

// The distributor's home page, opened by the editor's logo and the help menu.
extern const char* const kVendorHomeUrl;
// The product family's home page.
extern const char* const kFamilyHomeUrl;
// The product's page on the distributor's site (its name in lower case, blanks as hyphens,
// below the distributor's product pages).
extern const char* const kProductInfoUrl;
// The product's download page on the distributor's site, named like its product page.
extern const char* const kProductDownloadUrl;

} // namespace TarnLib
