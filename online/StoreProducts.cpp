#include "online/StoreProducts.h"

#include <cctype>

namespace kav {

const std::vector<std::string>& storeProductIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> list;
        const auto add = [&list](std::string_view kind, std::initializer_list<int> numbers) {
            for (int number : numbers) list.push_back("com.velmora.kav." + std::string(kind) + "." + std::to_string(number));
        };
        add("diamonds", {20, 60, 250, 550, 1500});
        add("tickets", {5, 30, 150});
        add("starterpack", {1, 2, 3});
        add("featured", {1, 2, 3, 4, 5, 6, 7, 8});
        return list;
    }();
    return ids;
}

std::string backendCatalogue(std::string_view productId) {
    if (productId.contains("featured")) return "featuredPackCatalog";
    if (productId.contains("starter")) return "starterPackCatalog";
    if (productId.contains("diamonds")) return "diamondsCatalog";
    if (productId.contains("tickets")) return "ticketsCatalog";
    return {};
}

std::optional<std::uint32_t> priceInCents(std::string_view decimal) {
    const auto point = decimal.find('.');
    const std::string_view whole = decimal.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : decimal.substr(point + 1);
    const auto digits = [](std::string_view part) {
        for (char c : part)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        return true;
    };
    if (whole.empty() || !digits(whole) || !digits(fraction) || (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    std::uint64_t cents = 0;
    for (char c : whole) {
        cents = cents * 10 + static_cast<std::uint64_t>(c - '0');
        if (cents > UINT32_MAX) return std::nullopt;
    }
    for (std::size_t i = 0; i < 2; ++i)
        cents = cents * 10 + (i < fraction.size() ? static_cast<std::uint64_t>(fraction[i] - '0') : 0);
    if (cents > UINT32_MAX) return std::nullopt;
    return static_cast<std::uint32_t>(cents);
}

}  // namespace kav
