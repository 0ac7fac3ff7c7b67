/*
 * Exercises the file helpers on real files in a temporary folder, and the choice of the data
 * directory under changed environment variables. The write tests cover both the result and what a
 * failed write leaves behind: the old content stays and no temporary remains after a failed
 * rename. The other tests fix the answers for missing paths, folders and links, which callers rely
 * on to tell failure from nothing to do. Umask and environment belong to the whole process, so
 * tests that change them put them back.
 */
#include "platform/data/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace kav {
namespace {

unsigned modeOf(const fs::path& path) {
    // Zeroed first, so a failed stat gives mode 0 besides the recorded failure.
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions.
    return info.st_mode & 0777;
}

TEST(FilesAtomicWrite, WritesReplacesAndLeavesNoTemporaryBehind) {
    test::TempFolder folder;
    const fs::path file = folder / "save.bin";
    // The length is given because the text holds a zero byte, where a plain C string would end: 5
    // + 1 + 6 + 1 = 13.
    const std::string bytes("first\0second\n", 13);
    ASSERT_TRUE(writeFileAtomic(file, bytes));
    EXPECT_EQ(readFile(file), bytes);
    ASSERT_TRUE(writeFileAtomic(file, "new"));
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(listFolder(folder.path()), std::vector<std::string>{"save.bin"});
}

TEST(FilesAtomicWrite, GivesTheRequestedModeWhateverTheUmask) {
    test::TempFolder folder;
    // This umask would cut a requested 0644 down to 0600, so the second file shows whether the
    // mode is really enforced.
    const mode_t previous = ::umask(0077);
    // The results are asserted after the umask is restored, since a failing ASSERT leaves the test
    // at once.
    const bool privateWritten = writeFileAtomic(folder / "private", "x");
    const bool sharedWritten = writeFileAtomic(folder / "shared", "x", fs::perms(0644));
    ::umask(previous);
    ASSERT_TRUE(privateWritten && sharedWritten);
    EXPECT_EQ(modeOf(folder / "private"), 0600u);
    EXPECT_EQ(modeOf(folder / "shared"), 0644u);
}

TEST(FilesAtomicWrite, FailureKeepsTheOldFile) {
    test::TempFolder folder;
    const fs::path file = folder.write("save.bin", "old");
    // A folder where the temporary must go makes the write fail before anything is replaced.
    fs::create_directory(folder / "save.bin.tmp");
    test::LogCapture log;
    // The block works because the temporary is named after the target with .tmp added; a change of
    // that name in the writer must be followed here.
    EXPECT_FALSE(writeFileAtomic(file, "new"));
    EXPECT_EQ(readFile(file), "old");
    EXPECT_TRUE(log.contains("error: writing"));
}

TEST(FilesAtomicWrite, FailureToRenameRemovesTheTemporary) {
    test::TempFolder folder;
    // rename() cannot put a file over a folder.
    fs::create_directories(folder / "target" / "inside");
    test::LogCapture log;
    EXPECT_FALSE(writeFileAtomic(folder / "target", "new"));
    // The message names the rename, which shows that the write got past creating the temporary.
    EXPECT_TRUE(log.contains("rename"));
    EXPECT_EQ(listFolder(folder.path()), std::vector<std::string>{"target"});
}

TEST(FilesAtomicWrite, FailsIntoAMissingFolder) {
    test::TempFolder folder;
    test::LogCapture log;
    // The writer does not create parent folders; that is left to makeFolders.
    EXPECT_FALSE(writeFileAtomic(folder / "missing" / "file", "x"));
    EXPECT_FALSE(folderExists(folder / "missing"));
}

TEST(FilesRead, GivesNothingForMissingFilesAndFolders) {
    test::TempFolder folder;
    EXPECT_EQ(readFile(folder / "missing"), std::nullopt);
    EXPECT_EQ(readFile(folder.path()), std::nullopt);
    // An empty file gives an empty string, which differs from the nullopt of a missing one.
    EXPECT_EQ(readFile(folder.write("empty", "")), "");
}

TEST(FilesQueries, TellFilesFromFolders) {
    test::TempFolder folder;
    folder.write("file", "x");
    fs::create_directory(folder / "sub");
    fs::create_symlink(folder / "file", folder / "link");
    struct Case {
        const char* name;
        bool file;
        bool isFolder;
    };
    const Case cases[] = {
        {"file", true, false},
        {"sub", false, true},
        {"link", true, false},
        {"missing", false, false},
    };
    for (const auto& [name, file, isFolder] : cases) {
        SCOPED_TRACE(name);
        // Links are followed, so a link to a file counts as a file.
        EXPECT_EQ(fileExists(folder / name), file);
        EXPECT_EQ(folderExists(folder / name), isFolder);
    }
}

TEST(FilesListing, NamesAreSortedAndMissingFoldersAreEmpty) {
    test::TempFolder folder;
    // Created out of order on purpose. Sorting goes by byte value, so the capital C comes before
    // a, and a comes before a.txt because it is its prefix.
    for (const char* name : {"b", "a.txt", "C", "a"}) folder.write(name, "");
    fs::create_directory(folder / "dir");
    EXPECT_EQ(listFolder(folder.path()), (std::vector<std::string>{"C", "a", "a.txt", "b", "dir"}));
    EXPECT_TRUE(listFolder(folder / "missing").empty());
}

TEST(FilesFolders, MakeFoldersCreatesEveryLevelOnce) {
    test::TempFolder folder;
    const fs::path deep = folder / "a" / "b" / "c";
    EXPECT_TRUE(makeFolders(deep));
    // Folders that already exist count as success, so callers may repeat the call.
    EXPECT_TRUE(makeFolders(deep));
    EXPECT_TRUE(folderExists(deep));
    // A plain file in the middle of the path cannot become a folder.
    EXPECT_FALSE(makeFolders(folder.write("file", "") / "sub"));
}

TEST(FilesRemoval, RemoveFileRefusesFoldersAndRemoveTreeTakesEverything) {
    test::TempFolder folder;
    const fs::path file = folder.write("file", "x");
    fs::create_directories(folder / "tree" / "deeper");
    folder.write("tree/deeper/leaf", "x");

    EXPECT_TRUE(removeFile(file));
    EXPECT_FALSE(fileExists(file));
    // A file that is already gone counts as removed; failure is kept for things that are still
    // there.
    EXPECT_TRUE(removeFile(file));
    EXPECT_FALSE(removeFile(folder / "tree"));
    EXPECT_TRUE(folderExists(folder / "tree"));

    EXPECT_TRUE(removeTree(folder / "tree"));
    EXPECT_FALSE(folderExists(folder / "tree"));
    EXPECT_TRUE(removeTree(folder / "tree"));
}

TEST(FilesRemoval, RemovingALinkKeepsItsTarget) {
    test::TempFolder folder;
    const fs::path target = folder.write("target", "x");
    fs::create_symlink(target, folder / "link");
    EXPECT_TRUE(removeFile(folder / "link"));
    EXPECT_TRUE(fileExists(target));
}

// Sets or clears an environment variable for one scope.
class ScopedEnvironment {
public:
    // The name is kept as a pointer, so it must outlive the object; a null value clears the
    // variable, while an empty one sets it to empty text.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may not survive the change that
        // follows.
        if (const char* old = std::getenv(name)) previous_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnvironment() { previous_ ? ::setenv(name_, previous_->c_str(), 1) : ::unsetenv(name_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    // Empty when the variable was not set before, in which case the destructor unsets it again.
    std::optional<std::string> previous_;
};

TEST(FilesDataDirectory, FollowsXdgThenHomeThenTheWorkingFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A relative or empty XDG path is passed over in favour of HOME, and an empty HOME counts like
    // a missing one.
    const Case cases[] = {
        {"/xdg", "/home/u", "/xdg/kav"},
        {"relative/xdg", "/home/u", "/home/u/.local/share/kav"},
        {"", "/home/u", "/home/u/.local/share/kav"},
        {nullptr, "/home/u", "/home/u/.local/share/kav"},
        {nullptr, "", "./kav-data"},
        {nullptr, nullptr, "./kav-data"},
    };
    for (const auto& [xdg, home, expected] : cases) {
        SCOPED_TRACE(expected);
        // Both objects end with each pass, so every case starts from the real environment.
        ScopedEnvironment xdgVariable("XDG_DATA_HOME", xdg);
        ScopedEnvironment homeVariable("HOME", home);
        EXPECT_EQ(defaultDataDirectory(), fs::path(expected));
    }
}

}  // namespace
}  // namespace kav
