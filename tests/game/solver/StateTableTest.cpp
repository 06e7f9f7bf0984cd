// The solver's state table through several growths, and chunks handed from one table to the next.
#include <gtest/gtest.h>

#include "game/solver/StateTable.h"

namespace {

LinesKey KeyOf(std::uint64_t n) {
    KeyWriter<LinesKey> w;
    w.Put(n & 0xffffffffu, 32);
    w.Put(n >> 32, 32);
    w.Put(0x5a, 8);  // a bit pattern in the second word too
    return w.Key();
}

std::uint8_t ValueOf(std::uint64_t n) { return static_cast<std::uint8_t>(1 + n % 255); }

// Every key inserted is found with its value while the table grows past many chunks (entries
// moved over a few at a time), a key inserted twice keeps its first value, and keys never
// inserted are not found. A second table on the same pool takes the first one's chunks and
// sees none of its entries.
TEST(StateTable, KeepsEveryEntryThroughGrowthAndReusedChunks) {
    using Table = StateTable<LinesKey>;
    const std::uint64_t n = Table::kChunkSlots * 20;
    Table::Pool pool;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const std::uint64_t offset = round == 0 ? 0 : n;  // round 1: keys round 0 never had
        Table t(&pool);
        for (std::uint64_t i = 0; i < n; ++i) {
            ASSERT_TRUE(t.Insert(KeyOf(offset + i), ValueOf(i)));
            // Probing while entries move: a few of the earlier ones, and a new one twice.
            ASSERT_EQ(t.Find(KeyOf(offset + i / 2)), ValueOf(i / 2));
            if (i % 1000 == 0) {
                ASSERT_FALSE(t.Insert(KeyOf(offset + i), 7));
            }
        }
        EXPECT_EQ(t.Size(), n);
        for (std::uint64_t i = 0; i < n; ++i) ASSERT_EQ(t.Find(KeyOf(offset + i)), ValueOf(i));
        for (std::uint64_t i = 0; i < 1000; ++i) ASSERT_EQ(t.Find(KeyOf(3 * n + i)), 0);
        if (round == 1) {
            for (std::uint64_t i = 0; i < n; i += 97) ASSERT_EQ(t.Find(KeyOf(i)), 0);
        }
    }
    EXPECT_GT(pool.Size(), 20u) << "the tables gave their chunks back";
}

}  // namespace
