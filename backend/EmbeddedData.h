#pragma once

#include <string_view>

namespace kav {

// Texts compiled into the backend, so it runs without data files beside it.
std::string_view defaultTitleData();  // backend/data/titleData.json
std::string_view storyCatalogue();    // backend/data/catalogue.json
std::string_view cardTable();         // backend/data/cards.json
std::string_view storePacks();        // backend/data/store.json
std::string_view goalTableText();     // backend/data/goals.json
std::string_view realEstateTableText();  // backend/data/realEstates.json

}  // namespace kav
