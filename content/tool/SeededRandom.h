#pragma once

#include <cstdint>
#include <string_view>

namespace kav {

// Numbers drawn from a name: the same name always gives the same sequence, on every machine, so the content
// tool's output depends only on its input.
class SeededRandom {
public:
    explicit SeededRandom(std::string_view name);

    std::uint64_t next();
    float unit();  // [0, 1)
    float between(float low, float high);
    int below(int count);  // [0, count), count > 0

private:
    std::uint64_t state_;
};

}  // namespace kav
