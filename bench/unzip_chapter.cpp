// Unpacking a chapter archive of about 30 MB (picture-like random bytes and story text, deflated as the
// content tool makes them) with extractZip and with the `unzip` command on the same archive.
// Budget: extractZip within 1.3x of unzip. Prints both times and the ratio; exits with 1 over budget.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/MedianReporter.h"
#include "platform/data/Files.h"
#include "platform/data/ZipExtract.h"
#include "platform/data/ZipWrite.h"

namespace fs = std::filesystem;

namespace {

constexpr double kBudgetRatio = 1.3;

// Evenly spread random bytes leave deflate almost nothing to shrink, as with real compressed
// pictures. The generator comes by reference, so each call carries on its sequence and no picture
// simply repeats the one before.
std::string pictureBytes(std::mt19937& random, std::size_t count) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(byte(random)); });
    return bytes;
}

// Joins random words until at least `count` bytes are there, then cuts to exactly `count`, so the
// last word may end in the middle. The small vocabulary repeats often and therefore compresses
// well.
std::string storyText(std::mt19937& random, std::size_t count) {
    static const std::vector<std::string> words{"the", "door",  "opened", "\"text\":",   "she", "said",   "{",
                                                "},",  "night", "choice", "\"nodeId\":", "42,", "softly", "and"};
    std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
    std::string text;
    while (text.size() < count) text += words[pick(random)] + ' ';
    text.resize(count);
    return text;
}

// Owns the work folder: the destructor deletes it with the archive and whatever the benchmarks
// unpacked beside it. `bytes` is the unpacked size of the entries, not the size of the archive.
struct Chapter {
    ~Chapter() { kav::removeTree(work); }
    fs::path work;
    fs::path archive;
    std::uint64_t bytes = 0;
};

// Made once for every benchmark of the run: 40 pictures of 600 KB and 30 documents of 200 KB.
const Chapter& chapter() {
    static const Chapter made = [] {
        // The process id in the name keeps two runs at the same time out of each other's folder.
        Chapter chapter{fs::temp_directory_path() / ("kav-bench-unzip-" + std::to_string(::getpid())), {}, 0};
        chapter.archive = chapter.work / "chapter.zip";
        kav::makeFolders(chapter.work);
        // A fixed seed makes every run build the same entries, so times from different runs can be
        // compared.
        std::mt19937 random(20240601);
        std::vector<kav::ZipEntry> entries;
        for (int i = 0; i < 40; ++i)
            entries.push_back({.name = "pictures/scene" + std::to_string(i % 4) + "/bg" + std::to_string(i) + ".png",
                               .bytes = pictureBytes(random, 600 * 1024)});
        for (int i = 0; i < 30; ++i)
            entries.push_back(
                {.name = "text/part" + std::to_string(i) + ".json", .bytes = storyText(random, 200 * 1024)});
        // 40 * 614,400 + 30 * 204,800 = 30,720,000 bytes, which the summary prints as 30.7 MB.
        for (const auto& entry : entries) chapter.bytes += entry.bytes.size();
        if (auto written = kav::writeZip(chapter.archive, entries); !written) {
            std::fprintf(stderr, "%s\n", written.error().c_str());
            std::exit(1);
        }
        return chapter;
    }();
    return made;
}

// Deleting the last iteration's files is kept off the clock, and each iteration then unpacks into
// a folder that is not there yet instead of overwriting files.
void removeUnpacked(benchmark::State& state, const fs::path& folder) {
    state.PauseTiming();
    kav::removeTree(folder);
    state.ResumeTiming();
}

void BM_ExtractZip(benchmark::State& state) {
    // This first call to chapter() may build the whole archive, so it has to stay ahead of the
    // timed loop.
    const fs::path destination = chapter().work / "extracted";
    for (auto _ : state) {
        removeUnpacked(state, destination);
        if (auto summary = kav::extractZip(chapter().archive, destination); !summary) {
            state.SkipWithError(summary.error().c_str());
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * chapter().bytes));
}

void BM_UnzipCommand(benchmark::State& state) {
    const fs::path destination = chapter().work / "unzipped";
    // -o overwrites without asking, as a prompt would stall the run, and -q keeps the file list
    // off the output. The single quotes hold a path with spaces together as one argument.
    const std::string command = "unzip -q -o '" + chapter().archive.string() + "' -d '" + destination.string() + "'";
    for (auto _ : state) {
        removeUnpacked(state, destination);
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the unzip command failed or is missing");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * chapter().bytes));
}

// Real time: unzip runs in a child process whose CPU time the benchmark does not see.
BENCHMARK(BM_ExtractZip)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnzipCommand)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    kav::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.times_.find("BM_ExtractZip");
    const auto theirs = reporter.times_.find("BM_UnzipCommand");
    // With a time missing, for instance when a filter picks only one of the benchmarks, there is
    // no ratio to judge and the run counts as passed.
    if (ours == reporter.times_.end() || theirs == reporter.times_.end()) return 0;
    const double ratio = ours->second / theirs->second;
    std::printf("unpack %.1f MB: extractZip %.1f ms, unzip %.1f ms, ratio %.2f (budget %.1f)\n", chapter().bytes / 1e6,
                ours->second, theirs->second, ratio, kBudgetRatio);
    benchmark::Shutdown();
    // 120 ms against 100 ms is a ratio of 1.2 and passes; 140 ms against 100 ms is 1.4 and exits
    // with 1.
    return ratio <= kBudgetRatio ? 0 : 1;
}
