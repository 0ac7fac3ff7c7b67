#pragma once

#include <expected>
#include <map>
#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace kav {

// What a choice of a chapter document costs and gives, as written (before the title's default price).
struct PricedChoice {
    int price = 0;
    int gemsGift = 0;
};

// The choices of one chapter document that the server must know to charge and cap what the client claims:
// the priced and gift choices by record key, and how many lines can score a skill point or a good answer.
class ChapterChoices {
public:
    // `document` is the chapter's source.json; `chapter` the number its record keys carry.
    static std::expected<ChapterChoices, std::string> parse(const Json& document, int chapter);

    // nullptr for a key the chapter records free of charge and gift, or does not know.
    const PricedChoice* find(std::string_view recordKey) const;
    // How many keys of `recorded` (a map record key -> text) name a priced choice of this chapter.
    int pricedAmong(const Json& recorded) const;
    // Lines where one choice beats a smaller value: each scores at most one skill point.
    int skillLines() const { return skillLines_; }
    // Face and outfit lines with a choice of value 0 or more: each scores at most one good answer.
    int characterLines() const { return characterLines_; }

private:
    void addLine(const Json& line, int chapter);

    std::map<std::string, PricedChoice, std::less<>> priced_;
    int skillLines_ = 0;
    int characterLines_ = 0;
};

}  // namespace kav
