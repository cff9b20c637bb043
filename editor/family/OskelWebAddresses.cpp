#include "editor/family/OskelWebAddresses.h"

#include <cctype>

namespace TarnLib {

const char* const kVendorHomeUrl = "https://www.orvale.com/";
const char* const kFamilyHomeUrl = "https://www.oskel-audio.com/";

namespace {

std::string pageName(const std::string& productName)
{
    std::string name;
    for (const char c : productName)
        name += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

std::string productInfoUrl(const std::string& productName)
{
    return std::string(kVendorHomeUrl) + "products/" + pageName(productName) + "/";
}

std::string productDownloadUrl(const std::string& productName)
{
    return std::string(kVendorHomeUrl) + "downloads/" + pageName(productName) + "/";
}

} // namespace TarnLib
