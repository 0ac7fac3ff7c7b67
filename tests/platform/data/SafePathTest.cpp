/*
 * Checks the rules that keep a path built from outside names within a base folder. One table of
 * names drives both the bare name check and safeChildPath, so the two cannot drift apart; safeJoin
 * then applies the rule to a list of names. The later tests add real symbolic links, where a
 * harmless name still leads elsewhere, and look at what a refusal writes to the log.
 */
#include "platform/data/SafePath.h"

#include <gtest/gtest.h>

#include <string_view>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace kav {
namespace {

using namespace std::string_view_literals;

struct SegmentCase {
    std::string_view name;
    bool safe;
};

// Only the exact names "." and ".." are special, so "..." and ".hidden" pass. The sv suffix keeps
// the zero byte in the name: "a\0b"sv has three characters, while a plain literal would shrink to
// "a" and be accepted.
const SegmentCase kSegmentCases[] = {
    {"a", true},   {"a.b", true},    {"...", true},   {".hidden", true}, {"name with spaces", true},
    {"", false},   {".", false},     {"..", false},   {"a/b", false},    {"/a", false},
    {"a/", false}, {"..\\x", false}, {"a\\b", false}, {"a\0b"sv, false}, {"\0"sv, false},
};

TEST(SafePath, SegmentRule) {
    for (const auto& [name, safe] : kSegmentCases) {
        // Prints the name escaped, so that a zero byte or an empty name can be read in a failure.
        SCOPED_TRACE(::testing::PrintToString(std::string(name)));
        EXPECT_EQ(isSafePathSegment(name), safe);
    }
}

TEST(SafePath, ChildPathFollowsTheSegmentRule) {
    test::TempFolder folder;
    for (const auto& [name, safe] : kSegmentCases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(name)));
        auto child = safeChildPath(folder.path(), name);
        ASSERT_EQ(child.has_value(), safe);
        if (child) {
            EXPECT_EQ(*child, folder.path() / name);
        }
    }
}

TEST(SafePath, JoinChecksEverySegment) {
    test::TempFolder folder;
    EXPECT_EQ(safeJoin(folder.path(), {"stories", "s1", "page.json"}), folder.path() / "stories" / "s1" / "page.json");
    EXPECT_EQ(safeJoin(folder.path(), {"stories", "..", "page.json"}), std::nullopt);
    // A name holding separators is refused outright and not split, so its inner ".." parts never
    // come into play.
    EXPECT_EQ(safeJoin(folder.path(), {"stories", "s1/../../x"}), std::nullopt);
    // No names at all gives nothing, not the base itself.
    EXPECT_EQ(safeJoin(folder.path(), {}), std::nullopt);
}

TEST(SafePath, WorksForABaseThatDoesNotExistYet) {
    test::TempFolder folder;
    const fs::path base = folder / "later";
    EXPECT_EQ(safeJoin(base, {"a", "b"}), base / "a" / "b");
    EXPECT_EQ(safeChildPath(folder.path().string() + "/", "a"), folder.path() / "a");
}

TEST(SafePath, SymlinksLeadingOutsideAreRefused) {
    test::TempFolder folder;
    const fs::path base = folder / "base";
    fs::create_directories(base / "inner");
    fs::create_directories(folder / "outside");
    fs::create_directory_symlink(folder / "outside", base / "escape");
    // The target does not exist, so this link cannot be judged by following it to a real file; it
    // must be refused all the same.
    fs::create_symlink(folder / "outside" / "missing", base / "dangling");
    fs::create_directory_symlink(base / "inner", base / "shortcut");
    fs::create_directory_symlink(base, base / "self");

    EXPECT_EQ(safeChildPath(base, "escape"), std::nullopt);
    EXPECT_EQ(safeJoin(base, {"escape", "file"}), std::nullopt);
    EXPECT_EQ(safeChildPath(base, "dangling"), std::nullopt);
    // "self" resolves to the base, and a child has to lie below the base, not be it.
    EXPECT_EQ(safeChildPath(base, "self"), std::nullopt);
    // A link that stays inside is allowed, and the result keeps the name "shortcut" rather than
    // the folder it resolves to.
    EXPECT_EQ(safeJoin(base, {"shortcut", "file"}), base / "shortcut" / "file");
}

TEST(SafePath, RefusalLogsTheNameButNotTheFolder) {
    test::TempFolder folder;
    fs::create_directory_symlink(fs::temp_directory_path(), folder / "escape");
    // Refusals are logged at debug level. The level is set through a static call and outlives this
    // test, so it goes back to Info before the fatal check, which could leave the function early.
    Log::setMinimumLevel(LogLevel::Debug);
    test::LogCapture log;
    EXPECT_EQ(safeChildPath(folder.path(), "bad\0name/x"sv), std::nullopt);
    EXPECT_EQ(safeChildPath(folder.path(), "escape"), std::nullopt);
    Log::setMinimumLevel(LogLevel::Info);
    ASSERT_EQ(log.lines.size(), 2u);
    // The zero byte appears as \x00, so the whole name stays readable in the line.
    EXPECT_TRUE(log.contains("debug: refused path name \"bad\\x00name/x\""));
    EXPECT_TRUE(log.contains("escape"));
    for (const auto& line : log.lines) EXPECT_EQ(line.find(folder.path().string()), std::string::npos) << line;
}

}  // namespace
}  // namespace kav
