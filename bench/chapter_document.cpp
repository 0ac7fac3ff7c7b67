// Reading a large chapter document ("source.json"), next to building nlohmann's document tree of the same text.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/data/Json.h"
#include "story/data/ChapterDocumentReader.h"

namespace {

// About 70 MB: 8000 nodes of 12 lines, every third line with three choices, texts with escapes and
// non-ASCII letters, numbers given as texts and texts as numbers.
const std::string& largeDocument() {
    // Built on the first call and kept for the whole process, so all benchmarks read the same text
    // and pay for building it once. The fixed seed repeats the same sequence of random numbers in
    // each run with the same library, which keeps results comparable.
    static const std::string document = [] {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> words(4, 30);
        const auto sentence = [&] {
            std::string text;
            // Counting down, the words numbered 28, 21, 14 and 7 get the quotes and the accented
            // letter, so a sentence of 4 to 6 words has neither.
            for (int w = words(random); w > 0; --w) text += (w % 7 == 0) ? "caf\u00e9 \"quoted\" " : "word ";
            return text;
        };
        kav::Json nodes = kav::Json::object();
        for (int n = 0; n < 8000; ++n) {
            kav::Json lines = kav::Json::array();
            for (int l = 0; l < 12; ++l) {
                kav::Json line = {{"text", sentence()},
                                  {"characterName", "Ann"},
                                  {"characterId", "player_f"},
                                  {"skin", "casual"},
                                  {"expression", "smile"},
                                  {"type", "REGULAR"},
                                  {"musicId", "theme"},
                                  {"bgId", "room"},
                                  {"jumpIndex", l},
                                  {"condition", "ch_1_c" + std::to_string(l)}};
                if (l % 3 == 2) {
                    line["nextNodeId"] = "node" + std::to_string(n + 1);
                    // The first push_back() creates the "choices" array, as the member is still
                    // null then. In each choice "value" is a number and "price" is text, which
                    // makes the reader handle both forms.
                    for (int c = 0; c < 3; ++c)
                        line["choices"].push_back({{"id", "c" + std::to_string(c)},
                                                   {"text", sentence()},
                                                   {"nextNodeId", "node" + std::to_string(n + c)},
                                                   {"value", c},
                                                   {"price", std::to_string(c * 10)},
                                                   {"conditionFailValue", "0"}});
                }
                lines.push_back(std::move(line));
            }
            nodes[n == 0 ? std::string("start") : "node" + std::to_string(n)] = std::move(lines);
        }
        // nlohmann reads a braced list as an object when each element is a pair starting with a
        // string, as in "genders", and otherwise as an array, as in "bgSprites".
        const kav::Json root = {{"bgSprites", {"room", "street"}},
                                {"bgMusic", {"theme"}},
                                {"storyNodes", std::move(nodes)},
                                {"genders", {{"player_f", "female"}, {"player_m", "male"}}},
                                {"longestPath", 8000}};
        // The text begins with the three-byte UTF-8 byte order mark, and the indentation of 2 adds
        // white space that a reader has to skip.
        return "\xEF\xBB\xBF" + root.dump(2);
    }();
    return document;
}

// Call it after the loop, when the iteration count is final. `bytes` is the size of one document.
void reportThroughput(benchmark::State& state, std::size_t bytes) {
    const double total = static_cast<double>(bytes) * static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(total));
    // A rate counter is divided by the measured time, so this shows millions of bytes per second,
    // while "document_MB" is a plain size.
    state.counters["MB"] = benchmark::Counter(total / 1e6, benchmark::Counter::kIsRate);
    state.counters["document_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_ReadChapterDocument(benchmark::State& state) {
    // Fetched before the loop, so building the document stays out of the measured time.
    const std::string& document = largeDocument();
    for (auto _ : state) {
        auto storage = kav::readChapterDocument(document);
        if (!storage) state.SkipWithError(storage.error().c_str());
        // Keeps the compiler from dropping a read whose result is otherwise unused.
        benchmark::DoNotOptimize(storage);
        // A player's read ends with the records in hand; letting them go comes when the chapter is left.
        state.PauseTiming();
        { const auto dropped = std::move(storage); }
        state.ResumeTiming();
    }
    reportThroughput(state, document.size());
}
// Real time makes the rate follow the wall clock and not the processor time of the main thread.
BENCHMARK(BM_ReadChapterDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same document as the game reads it: from its file (here in the system's cache, as after an unpacking).
class DocumentFile {
public:
    // The process id in the name keeps two benchmark processes running at once from writing to the
    // same file.
    DocumentFile()
        : path_(std::filesystem::temp_directory_path() /
                ("kav-bench-chapter-document-" + std::to_string(::getpid()) + ".json")) {
        // The temporary stream is closed at the end of this statement, so the whole text is handed
        // to the system before anyone opens the path. Binary mode keeps the bytes exactly as
        // built.
        std::ofstream(path_, std::ios::binary) << largeDocument();
    }
    ~DocumentFile() {
        // With an error code, remove() reports a failure here instead of throwing, and an
        // exception leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_ReadChapterDocumentFile(benchmark::State& state) {
    // The library may call this function several times while it settles on an iteration count;
    // being static, the file is written once and removed when the process exits.
    static const DocumentFile file;
    for (auto _ : state) {
        auto storage = kav::readChapterDocumentFile(file.path());
        if (!storage) state.SkipWithError(storage.error().c_str());
        benchmark::DoNotOptimize(storage);
        state.PauseTiming();
        { const auto dropped = std::move(storage); }
        state.ResumeTiming();
    }
    reportThroughput(state, largeDocument().size());
}
BENCHMARK(BM_ReadChapterDocumentFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NlohmannTreeOfChapterDocument(benchmark::State& state) {
    // The view starts after the byte order mark, so the rate below counts three bytes fewer. It
    // points into the static document, which outlives it.
    const std::string_view document = std::string_view(largeDocument()).substr(3);
    for (auto _ : state) {
        // The tree is destroyed at the end of each iteration with the timer running, so this time
        // covers building and releasing it, while the two readers above pause the timer for the
        // release.
        auto tree = kav::parseJson(document);
        benchmark::DoNotOptimize(tree);
    }
    reportThroughput(state, document.size());
}
BENCHMARK(BM_NlohmannTreeOfChapterDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
