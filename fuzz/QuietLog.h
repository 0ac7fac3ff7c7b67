#pragma once

#include "platform/log/Log.h"

namespace kav::fuzz {

// Readers log what they refuse; printing millions of those lines would slow the fuzzer to a crawl.
inline void quietLog() {
    Log::setSink([](LogLevel, std::string_view) {});
}

}  // namespace kav::fuzz
