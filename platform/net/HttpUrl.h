#pragma once

#include <string>
#include <string_view>

namespace kav {

// Only http and https are fetched; every other scheme (file, ftp, ...) is refused before any transfer.
bool isWebUrl(std::string_view url);

// The URL as it may be logged: without user information, query or fragment, which can carry secrets.
std::string urlForLog(std::string_view url);

}  // namespace kav
