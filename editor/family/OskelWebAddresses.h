#pragma once

#include <string>

namespace TarnLib {

// The distributor's home page, opened by the editor's logo and the help menu.
extern const char* const kVendorHomeUrl;
// The product family's home page.
extern const char* const kFamilyHomeUrl;

// The product's page on the distributor's site: the product name in lower case, blanks as
// hyphens, below the distributor's product pages ("OSKEL VANTOR": .../products/oskel-vantor/).
std::string productInfoUrl(const std::string& productName);
// The product's download page on the distributor's site, named like its product page.
std::string productDownloadUrl(const std::string& productName);

} // namespace TarnLib
