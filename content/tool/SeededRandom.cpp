/*
 * Hashes a name into a 64-bit state, which next() steps and scrambles for the other draws to use.
 */
#include "content/tool/SeededRandom.h"

namespace kav {

SeededRandom::SeededRandom(std::string_view name) : state_(14695981039346656037ull) {
    // FNV-1a of the name seeds a SplitMix64 sequence.
    for (const char c : name) state_ = (state_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
}

std::uint64_t SeededRandom::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result stays just below 1.
float SeededRandom::unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1u << 24); }

float SeededRandom::between(float low, float high) { return low + (high - low) * unit(); }

int SeededRandom::below(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }

}  // namespace kav
