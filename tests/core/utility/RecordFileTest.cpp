/*
 * Writes records to files in a temporary folder, reads them back, and feeds hand-written bytes to
 * the same reader. A read has three outcomes: an error, success without a record, or success with
 * one. A file holds one line per record, and the record's type is stored beside its value, so a
 * reader can refuse a file of another type.
 */
#include "core/utility/RecordFile.h"

#include <gtest/gtest.h>

#include <string>

#include "core/SerializableColor.h"
#include "core/SerializableVector2.h"
#include "core/SerializableVector3.h"
#include "platform/data/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace kav::Utility {
namespace {

TEST(RecordFile, RoundTripsEachRecordType) {
    test::TempFolder folder;
    ASSERT_TRUE(WriteToBinaryFile(folder.path(), "color", SerializableColor(0.1f, 0.25f, 1.0f, 0.5f), false));
    ASSERT_TRUE(WriteToBinaryFile(folder.path(), "v2", SerializableVector2(-3.5f, 1e-7f), false));
    ASSERT_TRUE(WriteToBinaryFile(folder.path(), "v3", SerializableVector3(1.0f / 3.0f, 2e30f, -0.0f), false));
    // value() throws if the read failed, and an empty record would not equal the colour. The
    // comparison is exact, so floats such as 1.0f / 3.0f must survive unchanged.
    EXPECT_EQ(ReadFromBinaryFile<SerializableColor>(folder.path(), "color").value(),
              SerializableColor(0.1f, 0.25f, 1.0f, 0.5f));
    EXPECT_EQ(ReadFromBinaryFile<SerializableVector2>(folder.path(), "v2").value(), SerializableVector2(-3.5f, 1e-7f));
    EXPECT_EQ(ReadFromBinaryFile<SerializableVector3>(folder.path(), "v3").value(),
              SerializableVector3(1.0f / 3.0f, 2e30f, -0.0f));
}

TEST(RecordFile, AppendingAddsARecordAndWritingAnewReplacesThem) {
    test::TempFolder folder;
    // Counts line ends, one per record; a file that cannot be read counts as 0.
    const auto lines = [&] {
        const std::string bytes = readFile(folder / "trail").value_or("");
        return std::count(bytes.begin(), bytes.end(), '\n');
    };
    ASSERT_TRUE(WriteToBinaryFile(folder.path(), "trail", SerializableVector2(1, 2), true));
    ASSERT_TRUE(WriteToBinaryFile(folder.path(), "trail", SerializableVector2(3, 4), true));
    EXPECT_EQ(lines(), 2);
    // With several records in the file, the first one is returned, not the latest.
    EXPECT_EQ(ReadFromBinaryFile<SerializableVector2>(folder.path(), "trail").value(), SerializableVector2(1, 2));
    ASSERT_TRUE(WriteToBinaryFile(folder.path(), "trail", SerializableVector2(5, 6), false));
    EXPECT_EQ(lines(), 1);
    EXPECT_EQ(ReadFromBinaryFile<SerializableVector2>(folder.path(), "trail").value(), SerializableVector2(5, 6));
}

TEST(RecordFile, AssetsAndTheirFaults) {
    struct Case {
        const char* name;
        const char* bytes;
        bool ok;
        // Looked at only when ok is true, since an empty asset or a null value reads without error
        // yet gives no record.
        bool holdsRecord;
    };
    // The row at index 3 is used again after the loop, so a row inserted above it would break the
    // last check. 1e300 is a valid JSON number but lies beyond the float maximum of about 3.4e38.
    const Case cases[] = {
        {"a colour", R"({"type":"SerializableColor","value":{"r":1,"g":0,"b":0,"a":1}})", true, true},
        {"an empty asset", "", true, false},
        {"an empty record", R"({"type":"SerializableColor","value":null})", true, false},
        {"another type", R"({"type":"SerializableVector2","value":{"x":1,"y":2}})", false, false},
        {"a missing channel", R"({"type":"SerializableColor","value":{"r":1,"g":0,"b":0}})", false, false},
        {"a channel out of float range", R"({"type":"SerializableColor","value":{"r":1e300,"g":0,"b":0,"a":1}})", false,
         false},
        {"no type", R"({"value":{"r":1,"g":0,"b":0,"a":1}})", false, false},
        {"not JSON", "\x01\x02garbage", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = ReadFromBinaryFile<SerializableColor>(DataAsset{c.bytes});
        // Stops the test on a mismatch; the if below then skips the rows whose failure is
        // expected.
        ASSERT_EQ(read.has_value(), c.ok) << (read ? "" : read.error());
        if (read) {
            EXPECT_EQ(read->has_value(), c.holdsRecord);
        }
    }
    const auto wrongType = ReadFromBinaryFile<SerializableColor>(DataAsset{cases[3].bytes});
    EXPECT_EQ(wrongType.error(), "the file holds a SerializableVector2, not a SerializableColor");
}

TEST(RecordFile, RefusesNamesThatLeaveTheFolder) {
    test::TempFolder folder;
    test::LogCapture log;
    // Covers the empty name, both dot names and both kinds of slash. Writing and reading must
    // refuse them alike.
    for (const char* name : {"", ".", "..", "../outside", "a/b", "a\\b"}) {
        SCOPED_TRACE(name);
        const auto written = WriteToBinaryFile(folder.path(), name, SerializableVector2(1, 2), false);
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error(), "refused record file name \"" + std::string(name) + "\"");
        EXPECT_FALSE(ReadFromBinaryFile<SerializableVector2>(folder.path(), name));
    }
    // An error alone would not prove that nothing was written, so the parent folder is checked as
    // well.
    EXPECT_FALSE(fileExists(folder.path().parent_path() / "outside"));
    // A missing file is an error, unlike an empty asset.
    EXPECT_FALSE(ReadFromBinaryFile<SerializableVector2>(folder.path(), "missing"));
}

}  // namespace
}  // namespace kav::Utility
