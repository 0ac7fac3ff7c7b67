#include <gtest/gtest.h>

#include <string>

#include "backend/PlayerStore.h"
#include "platform/data/Files.h"
#include "support/TempFolder.h"

namespace kav::test {
namespace {

// A damaged database is refused with the reason and moved aside under a name of its own, never overwritten;
// the start after it begins a new one.
TEST(PlayerStore, ADamagedDatabaseIsKeptAsideAndNeverOverwritten) {
    TempFolder folder;
    const auto file = folder / "backend.sqlite3";
    ASSERT_TRUE(PlayerStore::open(file)) << "a sound database opens";
    ASSERT_TRUE(PlayerStore::open(file)) << "and opens again";

    const std::string first(4096, 'x');
    const std::string second = "SQLite format 3" + std::string(4096, '\0');
    for (const auto& [bytes, aside] : {std::pair{first, "backend.sqlite3.damaged"},
                                       std::pair{second, "backend.sqlite3.damaged-2"}}) {
        SCOPED_TRACE(aside);
        folder.write("backend.sqlite3", bytes);
        auto store = PlayerStore::open(file);
        ASSERT_FALSE(store);
        EXPECT_NE(store.error().find("is damaged"), std::string::npos) << store.error();
        EXPECT_NE(store.error().find(aside), std::string::npos) << store.error();
        EXPECT_EQ(readFile(folder / aside), bytes);
        EXPECT_FALSE(fileExists(file));
    }
    EXPECT_EQ(readFile(folder / "backend.sqlite3.damaged"), first) << "the first copy is still whole";
    EXPECT_TRUE(PlayerStore::open(file)) << "the next start begins a new one";
}

}  // namespace
}  // namespace kav::test
