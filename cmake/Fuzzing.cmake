# The fuzz build: every library is compiled with coverage for libFuzzer and with the address and
# undefined-behaviour sanitizers; a sanitizer report stops the run, so the fuzzer keeps the input that made it.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
  message(FATAL_ERROR "KAV_FUZZ needs clang 16 or newer (configure with -DCMAKE_CXX_COMPILER=clang++-16); "
                      "found ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")
endif()
# Clang 16 implements the C++20 concepts that libstdc++ gates std::expected on, but announces an older value.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-std=c++2b")
check_cxx_source_compiles("#include <expected>
int main() { std::expected<int, int> value = 1; return *value - 1; }" KAV_HAS_EXPECTED)
if(NOT KAV_HAS_EXPECTED)
  add_compile_options(-U__cpp_concepts -D__cpp_concepts=202002L)
endif()
unset(CMAKE_REQUIRED_FLAGS)
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
