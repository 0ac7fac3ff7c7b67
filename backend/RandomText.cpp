/*
 * Builds a text by drawing each character independently from an alphabet.
 */
#include "backend/RandomText.h"

#include <random>

namespace kav {

std::string randomText(std::size_t length, std::string_view alphabet) {
    static thread_local std::random_device source;
    // Both bounds are inclusive, so `alphabet` must hold at least one character.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text(length, ' ');
    for (char& c : text) c = alphabet[pick(source)];
    return text;
}

}  // namespace kav
