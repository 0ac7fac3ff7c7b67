/*
 * Checks the zip writer on its own: how an entry's bytes are stored, and which entry names it
 * refuses.
 */
#include "platform/data/ZipWrite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/Files.h"
#include "support/TempFolder.h"

namespace kav {
namespace {

TEST(ZipWrite, DeflatesByDefaultAndStoresOnRequest) {
    test::TempFolder work;
    // One repeated letter deflates to well under a hundredth of its size, while a stored entry
    // holds all 100000 letters in a row.
    const std::string text(100000, 'a');
    ASSERT_TRUE(writeZip(work / "deflated.zip", {{.name = "a.txt", .bytes = text}}));
    ASSERT_TRUE(writeZip(work / "stored.zip", {{.name = "a.txt", .bytes = text, .store = true}}));
    EXPECT_LT(readFile(work / "deflated.zip")->size(), 1000u);
    EXPECT_NE(readFile(work / "stored.zip")->find(text), std::string::npos);
}

TEST(ZipWrite, RefusesUnsafeNamesUnlessAskedForRawNames) {
    test::TempFolder work;
    // The bad name comes second, so the refusal must leave no archive behind even though the first
    // entry was fine.
    const std::vector<ZipEntry> hostile{{.name = "ok.txt"}, {.name = "../x", .bytes = "x"}};
    auto written = writeZip(work / "a.zip", hostile);
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find("\"../x\""), std::string::npos) << written.error();
    EXPECT_FALSE(fileExists(work / "a.zip"));

    EXPECT_TRUE(writeZip(work / "a.zip", {{.name = "../x", .bytes = "x", .rawName = true}}));
}

}  // namespace
}  // namespace kav
