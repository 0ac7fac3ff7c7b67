/*
 * Decides by its scheme whether a URL may be fetched, and strips a URL down to what may be logged.
 * Both work on plain text and do not validate the rest.
 */
#include "platform/net/HttpUrl.h"

#include <algorithm>
#include <cctype>

namespace kav {
namespace {

constexpr std::string_view kSchemeEnd = "://";

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The casts matter: tolower is undefined for negative char values.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

bool isWebUrl(std::string_view url) {
    const std::size_t end = url.find(kSchemeEnd);
    if (end == std::string_view::npos) return false;
    const std::string_view scheme = url.substr(0, end);
    return equalsIgnoringCase(scheme, "http") || equalsIgnoringCase(scheme, "https");
}

std::string urlForLog(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t schemeEnd = url.find(kSchemeEnd);
    if (schemeEnd == std::string_view::npos) return std::string(url);
    const std::size_t hostStart = schemeEnd + kSchemeEnd.size();
    const std::size_t at = url.find('@', hostStart);
    if (at == std::string_view::npos || at > url.find('/', hostStart)) return std::string(url);
    return std::string(url.substr(0, hostStart)) + std::string(url.substr(at + 1));
}

}  // namespace kav
