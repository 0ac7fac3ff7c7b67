#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kav {

// The given names the name panel offers as its placeholder: 43 male and 464 female ones, each 3 to 10 letters.
std::span<const std::string_view> suggestedMaleNames();
std::span<const std::string_view> suggestedFemaleNames();

// Which list a story suggests from: the female one for a story of kind "F", and for a story of kind "A" once the
// stored player-character record (`storedRecord`, absent when none is stored) names a female character; else the
// male one.
std::span<const std::string_view> suggestedNamesFor(std::string_view storyId,
                                                    const std::optional<std::string>& storedRecord);

}  // namespace kav
