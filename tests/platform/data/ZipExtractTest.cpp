/*
 * Tests unpacking a zip archive into a new folder, with the rule that it succeeds completely or
 * leaves nothing. Archives are made with writeZip, and for the damaged cases their bytes are then
 * altered and written back. The fixture fixes the three paths and checks for leftovers; a table of
 * refused cases runs through one loop that expects an error fragment and an untouched folder each
 * time. The last test checks that an existing destination is refused and keeps its content.
 */
#include "platform/data/ZipExtract.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/data/Files.h"
#include "platform/data/ZipWrite.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace kav {
namespace {

// The fixed seed repeats the same bytes on each run, and random data hardly compresses, so it also
// exercises large deflated entries.
std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    return bytes;
}

// lstat looks at the path itself, so a symbolic link would not pass for the file it points to.
unsigned modeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

// Low byte first, as zip headers store numbers: 100 becomes 64 00 00 00 in hex. Bytes `at` to `at
// + 3` must exist already.
void putLittleEndian32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// Rewrites the uncompressed size that the local header and the central directory give for `name`.
void lieAboutSize(std::string& archive, const std::string& name, std::uint32_t size) {
    // Offsets count from the signature. A local header has its uncompressed size at 22 and its
    // name at 30; a central directory record has them at 24 and 46. Both must tell the same lie,
    // or the two would disagree with each other instead of with the data.
    struct Header {
        std::string signature;
        std::size_t nameAt, sizeAt;
    };
    for (const Header& header : {Header{"PK\3\4", 30, 22}, Header{"PK\1\2", 46, 24}}) {
        for (std::size_t at = archive.find(header.signature); at != std::string::npos;
             at = archive.find(header.signature, at + 1)) {
            // The name check picks out the wanted entry and passes over the headers of others, as
            // well as signature bytes that turn up by chance inside file data.
            if (archive.compare(at + header.nameAt, name.size(), name) == 0)
                putLittleEndian32(archive, at + header.sizeAt, size);
        }
    }
}

// An archive unpacks into <work>/unpack/chapter; whatever goes wrong, <work>/unpack must stay empty and
// <work> must hold nothing new.
class ZipExtractTest : public ::testing::Test {
protected:
    fs::path archive() const { return work / "chapter.zip"; }
    fs::path parent() const { return work / "unpack"; }
    fs::path destination() const { return parent() / "chapter"; }

    // ASSERT_TRUE returns from the function it stands in, so a failure here is reported but does
    // not end the calling test by itself.
    void write(const std::vector<ZipEntry>& entries) { ASSERT_TRUE(writeZip(archive(), entries)); }

    void expectNothingLeft() const {
        EXPECT_EQ(listFolder(parent()), std::vector<std::string>{});
        // "unpack" itself may remain; a staging folder or partial file beside the archive may not.
        EXPECT_EQ(listFolder(work.path()), (std::vector<std::string>{"chapter.zip", "unpack"}));
    }

    test::TempFolder work;
};

TEST_F(ZipExtractTest, UnpacksNestedFoldersEmptyAndBinaryFilesWithTheirModes) {
    const std::string picture = randomBytes(300000, 7);
    const std::string text = "{\"nodes\": [" + std::string(20000, ' ') + "]}";
    write({{.name = "source.json", .bytes = text},
           {.name = "pictures/backgrounds/forest.png", .bytes = picture, .store = true},
           {.name = "pictures/backgrounds/forest-deflated.png", .bytes = picture},
           {.name = "notes/empty.txt", .bytes = ""},
           {.name = "music/"}});

    // This umask would strip all group and other permissions, so the 0755 and 0644 expected below
    // show that the modes do not depend on it. It applies to the whole process and is therefore
    // restored before any check can leave the test.
    const mode_t previous = ::umask(0077);
    auto summary = extractZip(archive(), destination());
    ::umask(previous);

    ASSERT_TRUE(summary) << summary.error();
    EXPECT_EQ(summary->files, 4u);
    EXPECT_EQ(summary->folders, 4u);  // pictures, pictures/backgrounds, notes, music
    // Counts unpacked bytes: 20013 of text plus twice 300000 of picture is 620013, however small
    // the archive is.
    EXPECT_EQ(summary->bytes, text.size() + 2 * picture.size());
    EXPECT_EQ(readFile(destination() / "source.json"), text);
    EXPECT_EQ(readFile(destination() / "pictures/backgrounds/forest.png"), picture);
    EXPECT_EQ(readFile(destination() / "pictures/backgrounds/forest-deflated.png"), picture);
    EXPECT_EQ(readFile(destination() / "notes/empty.txt"), "");
    EXPECT_EQ(listFolder(destination() / "music"), std::vector<std::string>{});
    EXPECT_EQ(modeOf(destination()), 0755u);
    EXPECT_EQ(modeOf(destination() / "pictures/backgrounds"), 0755u);
    EXPECT_EQ(modeOf(destination() / "source.json"), 0644u);
    // Nothing but the finished folder remains in the parent, so no staging folder either.
    EXPECT_EQ(listFolder(parent()), std::vector<std::string>{"chapter"});
}

struct RefusedCase {
    std::string label;
    std::vector<ZipEntry> entries;
    std::string why;  // a fragment of the error
    ZipLimits limits = {};
    std::function<void(std::string&)> damage = nullptr;  // applied to the archive's bytes
};

std::vector<RefusedCase> refusedCases() {
    // Placed ahead of the bad entry in these archives, so that cleaning up is tested even if the
    // extractor has already written something.
    const ZipEntry good{.name = "good/first.txt", .bytes = "written before the bad entry is reached"};
    // rawName is needed because writeZip refuses such names by default.
    auto hostile = [&](std::string name, bool symlink = false) {
        return std::vector<ZipEntry>{good,
                                     {.name = std::move(name), .bytes = "x", .rawName = true, .symlink = symlink}};
    };
    // Stored without compression, the payload appears in the archive as it is, which lets the CRC
    // case find it and flip bits in the middle without changing any size. That lambda copies the
    // payload, since it runs after this function has returned. With the 39 bytes of the first file
    // the total is 5039, just over the limit of 5000. The truncated case loses the end of the
    // archive, where a zip keeps its directory.
    const std::string payload = randomBytes(5000, 11);
    const std::vector<ZipEntry> stored{good, {.name = "good/second.bin", .bytes = payload, .store = true}};
    return {
        {"parent", hostile("../x"), "leads out of its folder"},
        {"nested parent", hostile("a/../../x"), "leads out of its folder"},
        {"absolute", hostile("/abs"), "absolute path"},
        {"drive letter", hostile("C:\\x"), "backslash"},
        {"dot part", hostile("a/./x"), "unusable part"},
        {"empty", hostile(""), "empty name"},
        {"symlink", hostile("good/link", true), "is a link"},
        {"too many entries",
         {good, {.name = "b"}, {.name = "c"}, {.name = "d"}},
         "more than the 3 allowed",
         ZipLimits{.maxEntries = 3}},
        {"too large in total", stored, "bytes allowed", ZipLimits{.maxTotalBytes = 5000}},
        {"more data than declared",
         stored,
         "more than the 100 bytes it declares",
         {},
         [](std::string& bytes) { lieAboutSize(bytes, "good/second.bin", 100); }},
        {"less data than declared",
         stored,
         "good/second.bin",
         {},
         [](std::string& bytes) { lieAboutSize(bytes, "good/second.bin", 6000); }},
        {"crc mismatch",
         stored,
         "CRC",
         {},
         [payload](std::string& bytes) { bytes[bytes.find(payload) + 2500] ^= 0x5a; }},
        {"truncated", stored, "cannot open", {}, [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
    };
}

TEST_F(ZipExtractTest, RefusesHostileAndDamagedArchivesLeavingNothing) {
    for (const RefusedCase& refused : refusedCases()) {
        SCOPED_TRACE(refused.label);
        write(refused.entries);
        // The damage is done on disk after a proper write, so extractZip opens a file as it would
        // any other.
        if (refused.damage) {
            std::string bytes = *readFile(archive());
            refused.damage(bytes);
            ASSERT_TRUE(writeFileAtomic(archive(), bytes));
        }
        auto summary = extractZip(archive(), destination(), refused.limits);
        ASSERT_FALSE(summary);
        EXPECT_NE(summary.error().find(refused.why), std::string::npos) << summary.error();
        // Run in each round, as all cases share one work folder and a leftover would make the next
        // one fail for the wrong reason.
        expectNothingLeft();
    }
}

TEST_F(ZipExtractTest, RefusesAnExistingDestinationAndKeepsIt) {
    write({{.name = "a.txt", .bytes = "new"}});
    ASSERT_TRUE(makeFolders(destination()));
    // The same file name with other content, so that merging into or replacing the folder would
    // both show.
    ASSERT_TRUE(writeFileAtomic(destination() / "a.txt", "old"));

    auto summary = extractZip(archive(), destination());
    ASSERT_FALSE(summary);
    EXPECT_NE(summary.error().find("exists already"), std::string::npos) << summary.error();
    EXPECT_EQ(readFile(destination() / "a.txt"), "old");
    EXPECT_EQ(listFolder(parent()), std::vector<std::string>{"chapter"});
}

}  // namespace
}  // namespace kav
