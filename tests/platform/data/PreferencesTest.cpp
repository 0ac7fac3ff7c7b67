/*
 * Tests a typed key-value store kept in a JSON file, from plain reads in memory to recovery from a
 * bad file. Setters change the object and mark it dirty; save() writes the file and clears the
 * mark, and a second Preferences on the same path shows what reached the disk. Two neighbouring
 * names matter: prefs.json.tmp, which a save writes through, and prefs.json.damaged, where an
 * unreadable file is moved. Each test works in its own temporary folder, so no state passes
 * between them.
 */
#include "platform/data/Preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/data/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace kav {
namespace {

TEST(Preferences, ReadsBackWhatWasSetAndFallsBackOtherwise) {
    test::TempFolder folder;
    Preferences preferences(folder / "prefs.json");
    preferences.setInt("volume", 7);
    preferences.setFloat("speed", 1.25f);
    preferences.setString("name", "Ann");

    EXPECT_TRUE(preferences.has("volume"));
    EXPECT_FALSE(preferences.has("missing"));
    EXPECT_EQ(preferences.getInt("volume"), 7);
    EXPECT_EQ(preferences.getFloat("speed"), 1.25f);
    EXPECT_EQ(preferences.getString("name"), "Ann");

    // Absent keys and keys of another type read as the fallback.
    EXPECT_EQ(preferences.getInt("missing"), 0);
    EXPECT_EQ(preferences.getInt("missing", 3), 3);
    // There is no conversion between types: speed holds 1.25f, yet reading it as an integer gives
    // 3 and not 1.
    EXPECT_EQ(preferences.getInt("speed", 3), 3);
    EXPECT_EQ(preferences.getInt("name", 3), 3);
    EXPECT_EQ(preferences.getFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(preferences.getFloat("missing"), 0.0f);
    EXPECT_EQ(preferences.getString("volume", "none"), "none");
    EXPECT_EQ(preferences.getString("missing"), "");
}

// A key holds one value of one type. After the string is set, the earlier integer is gone, so
// getInt gives its fallback of -1 rather than the old 1.
TEST(Preferences, SettingAnotherTypeReplacesTheKey) {
    test::TempFolder folder;
    Preferences preferences(folder / "prefs.json");
    preferences.setInt("key", 1);
    preferences.setString("key", "text");
    EXPECT_EQ(preferences.getInt("key", -1), -1);
    EXPECT_EQ(preferences.getString("key"), "text");
    preferences.setFloat("key", 2.5f);
    EXPECT_EQ(preferences.getString("key", "gone"), "gone");
    EXPECT_EQ(preferences.getFloat("key"), 2.5f);
}

TEST(Preferences, DeleteKeyAndDeleteAll) {
    test::TempFolder folder;
    Preferences preferences(folder / "prefs.json");
    preferences.setInt("a", 1);
    preferences.setInt("b", 2);
    preferences.deleteKey("a");
    EXPECT_FALSE(preferences.has("a"));
    EXPECT_EQ(preferences.getInt("b"), 2);
    preferences.deleteAll();
    EXPECT_FALSE(preferences.has("b"));
}

TEST(Preferences, DirtyTracksRealChangesOnly) {
    test::TempFolder folder;
    Preferences preferences(folder / "prefs.json");
    EXPECT_FALSE(preferences.dirty());
    // Removing what is not there changes nothing, so neither call may cause a needless write
    // later.
    preferences.deleteKey("missing");
    preferences.deleteAll();
    EXPECT_FALSE(preferences.dirty());

    preferences.setInt("a", 1);
    EXPECT_TRUE(preferences.dirty());
    ASSERT_TRUE(preferences.save());
    EXPECT_FALSE(preferences.dirty());

    // Setting the stored value again is no change. Setting 1.0f over the integer 1 is one,
    // although the numbers are equal, because the type belongs to the entry.
    preferences.setInt("a", 1);
    EXPECT_FALSE(preferences.dirty());
    preferences.setFloat("a", 1.0f);
    EXPECT_TRUE(preferences.dirty());
    ASSERT_TRUE(preferences.save());
    preferences.deleteKey("a");
    EXPECT_TRUE(preferences.dirty());
}

TEST(Preferences, ReloadsEveryEntryFromDiskExactly) {
    test::TempFolder folder;
    // The folder "nested" does not exist yet, so save() has to create it.
    const fs::path file = folder / "nested" / "prefs.json";
    // Values that a short decimal form or a careless parser would lose: 0.1f and a third have no
    // exact decimal of few digits, the smallest denormal can collapse to zero, negative zero can
    // lose its sign, and JSON has no number for infinity.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity()};
    {
        Preferences preferences(file);
        for (std::size_t i = 0; i < std::size(floats); ++i) preferences.setFloat("f" + std::to_string(i), floats[i]);
        // Kept out of the array because NaN is checked by kind, with isnan, and not by its exact
        // bits.
        preferences.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        preferences.setInt("min", std::numeric_limits<int>::min());
        preferences.setInt("max", std::numeric_limits<int>::max());
        preferences.setString("text", "quote \" slash \\ newline \n unicode \u00e9");
        // The empty string is an ordinary key and must survive the file like the others.
        preferences.setString("", "empty key");
        ASSERT_TRUE(preferences.save());
    }
    Preferences reloaded(file);
    // Loading fills the store without counting as a change.
    EXPECT_FALSE(reloaded.dirty());
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        SCOPED_TRACE(floats[i]);
        // Bits are compared because -0.0f == 0.0f is true, so a plain comparison would not notice
        // a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reloaded.getFloat("f" + std::to_string(i))),
                  std::bit_cast<std::uint32_t>(floats[i]));
    }
    EXPECT_TRUE(std::isnan(reloaded.getFloat("nan")));
    EXPECT_EQ(reloaded.getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(reloaded.getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(reloaded.getString("text"), "quote \" slash \\ newline \n unicode \u00e9");
    EXPECT_EQ(reloaded.getString(""), "empty key");
}

TEST(Preferences, FileIsPrivateToItsOwner) {
    test::TempFolder folder;
    Preferences preferences(folder / "prefs.json");
    preferences.setInt("a", 1);
    ASSERT_TRUE(preferences.save());
    struct stat info {};
    ASSERT_EQ(::stat((folder / "prefs.json").c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(Preferences, MissingFileStartsEmptyQuietly) {
    test::TempFolder folder;
    // Created before the store, so that a message logged while loading is caught too.
    test::LogCapture log;
    Preferences preferences(folder / "prefs.json");
    EXPECT_FALSE(preferences.has("a"));
    EXPECT_TRUE(log.lines.empty());
    // Opening a store must not create its file; that waits for save().
    EXPECT_TRUE(listFolder(folder.path()).empty());
}

TEST(Preferences, InterruptedWriteLeavesTheOldValues) {
    test::TempFolder folder;
    const fs::path file = folder / "prefs.json";
    {
        Preferences preferences(file);
        preferences.setInt("coins", 10);
        ASSERT_TRUE(preferences.save());
    }
    // Stands for a write that stopped before it replaced prefs.json. It holds 99 where the real
    // file holds 10, so reading the wrong file would show at once.
    folder.write("prefs.json.tmp", R"({"version":1,"entries":{"coins":{"int":99}}} garbage)");

    test::LogCapture log;
    Preferences preferences(file);
    EXPECT_EQ(preferences.getInt("coins"), 10);
    EXPECT_TRUE(log.lines.empty());
    preferences.setInt("coins", 11);
    ASSERT_TRUE(preferences.save());
    EXPECT_EQ(Preferences(file).getInt("coins"), 11);
    // The save reuses the stale temporary name and leaves nothing behind under it.
    EXPECT_FALSE(fileExists(folder / "prefs.json.tmp"));
}

TEST(Preferences, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    // Each text breaks one rule of the format. The root and "entries" must be objects and the
    // version must be 1; each entry is an object with exactly one known type. An int is a JSON
    // number within range, and 2147483648 is one more than the largest 32-bit int. A float is
    // written as a string that must parse to its end, so both the bare 1.5 and "1.5x" are refused.
    const std::string damaged[] = {
        "not json {",
        "",
        "[]",
        R"({"entries":{}})",
        R"({"version":2,"entries":{}})",
        R"({"version":1})",
        R"({"version":1,"entries":[]})",
        R"({"version":1,"entries":{"a":5}})",
        R"({"version":1,"entries":{"a":{"int":"5"}}})",
        R"({"version":1,"entries":{"a":{"int":2147483648}}})",
        R"({"version":1,"entries":{"a":{"float":1.5}}})",
        R"({"version":1,"entries":{"a":{"float":"1.5x"}}})",
        R"({"version":1,"entries":{"a":{"text":1}}})",
        R"({"version":1,"entries":{"a":{"int":1,"text":"x"}}})",
        R"({"version":1,"entries":{"a":{"bool":true}}})",
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        test::TempFolder folder;
        const fs::path file = folder.write("prefs.json", bytes);
        // An older copy is already in the way, and the new damaged file must replace it, as the
        // byte comparison below shows.
        folder.write("prefs.json.damaged", "an older damaged copy");

        test::LogCapture log;
        Preferences preferences(file);
        EXPECT_FALSE(preferences.has("a"));
        EXPECT_TRUE(log.contains("warning: preferences"));
        EXPECT_FALSE(fileExists(file));
        EXPECT_EQ(readFile(folder / "prefs.json.damaged"), bytes);

        // Once the bad file is out of the way, the store must work and save as a new one does.
        preferences.setInt("a", 1);
        ASSERT_TRUE(preferences.save());
        EXPECT_EQ(Preferences(file).getInt("a"), 1);
    }
}

// A file cut short keeps every entry written whole before the cut; one of another version gives nothing.
TEST(Preferences, ADamagedFileGivesBackItsWholeEntries) {
    test::TempFolder folder;
    const fs::path file = folder / "prefs.json";
    {
        Preferences preferences(file);
        preferences.setString("PLAYER_ID", "device-1");
        preferences.setInt("coins", 7);
        preferences.setFloat("volume", 0.5f);
        // Set last and also last in byte order (P, c, v, z), so the cut leaves the other three
        // entries whole whether the file keeps insertion order or sorts its keys.
        preferences.setString("zz_last", "cut");
        ASSERT_TRUE(preferences.save());
    }
    const std::string whole = *readFile(file);
    const std::size_t cut = whole.find("zz_last") + 12;  // inside the last entry's value
    folder.write("prefs.json", whole.substr(0, cut));
    test::LogCapture log;
    Preferences recovered(file);
    EXPECT_EQ(recovered.getString("PLAYER_ID"), "device-1");
    EXPECT_EQ(recovered.getInt("coins"), 7);
    EXPECT_EQ(recovered.getFloat("volume"), 0.5f);
    EXPECT_FALSE(recovered.has("zz_last"));
    EXPECT_TRUE(log.contains("3 whole entries recovered"));
    // The recovered entries differ from what is on disk, where prefs.json has been moved aside, so
    // the store must count as changed or the next save could be skipped.
    EXPECT_TRUE(recovered.dirty()) << "saved again as a sound file";
    EXPECT_EQ(readFile(folder / "prefs.json.damaged"), whole.substr(0, cut));

    // The closing brace of the root is absent, so this is a cut file as well. Its entry "a" is
    // whole, but version 2 comes after it, so recovery has to look at the version before it hands
    // out any entries.
    folder.write("prefs.json", R"({"entries":{"a":{"int":1}},"version":2)");
    EXPECT_FALSE(Preferences(file).has("a"));
}

TEST(Preferences, FailedSaveKeepsTheOldFileAndStaysDirty) {
    test::TempFolder folder;
    const fs::path file = folder / "prefs.json";
    Preferences preferences(file);
    preferences.setInt("a", 1);
    ASSERT_TRUE(preferences.save());
    const auto before = readFile(file);

    // A folder under the temporary name blocks the write there, which makes save() fail while
    // prefs.json is still whole.
    fs::create_directory(folder / "prefs.json.tmp");
    preferences.setInt("a", 2);
    test::LogCapture log;
    EXPECT_FALSE(preferences.save());
    // Staying dirty keeps the value 2 pending, so a later save can try again.
    EXPECT_TRUE(preferences.dirty());
    EXPECT_FALSE(log.lines.empty());
    EXPECT_EQ(readFile(file), before);
}

}  // namespace
}  // namespace kav
