# Every build option in one place, printed at configure time.
option(KAV_WITH_SDL "Window and software rendering through SDL2" ON)
option(KAV_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
option(KAV_BUILD_BENCH "Build the benchmarks in bench/" ON)
# The story test tool (`kav --story-test-tool`); the tests build and test it whatever this says.
option(KAV_DEV_TOOLS "Developer tools in the kav executable" OFF)
option(KAV_WERROR "Treat compiler warnings as errors (CI turns this on)" OFF)
option(KAV_FUZZ "Build the fuzz targets in fuzz/ (clang 16 or newer; libFuzzer with address and undefined-behaviour sanitizers)" OFF)
set(KAV_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder holding the DejaVu fonts")

foreach(opt KAV_WITH_SDL KAV_SANITIZE KAV_BUILD_BENCH KAV_DEV_TOOLS KAV_WERROR KAV_FUZZ KAV_FONT_DIR)
  message(STATUS "${opt} = ${${opt}}")
endforeach()
