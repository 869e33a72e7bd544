// The allocator of the model stand-in's large tables: blocks of 1 MB and more are mapped on their own and
// start on a large page; smaller ones come from the heap; contents survive growth either way.
#include "bek/large_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

TEST(BekLargePages, TablesOfEverySizeKeepTheirContentsAsTheyGrowAndShrink) {
    using Table = std::vector<std::uint64_t, host::bek::LargePageAllocator<std::uint64_t>>;
    constexpr std::size_t kLargePage = std::size_t{2} << 20;
    for (const std::size_t count :
         {std::size_t{10}, std::size_t{131071}, std::size_t{131072}, std::size_t{700000}}) {
        SCOPED_TRACE(count);
        Table table;
        for (std::size_t i = 0; i < count; ++i)
            table.push_back(i * 3);
        const bool mapped = table.capacity() * sizeof(std::uint64_t) >= host::bek::large_pages::kLargeBlock;
        if (mapped) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(table.data()) % kLargePage, 0u);
        }
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(table[i], i * 3) << i;
        table.resize(count / 2);
        table.shrink_to_fit();
        for (std::size_t i = 0; i < table.size(); ++i)
            ASSERT_EQ(table[i], i * 3) << i;
        Table copy = table;
        EXPECT_EQ(copy, table);
    }
}

// Keeping freed blocks for the span of a scope, given up again even when an assertion ends it early.
struct Keeping {
    Keeping() { host::bek::large_pages::keepFreed(true); }
    ~Keeping() { host::bek::large_pages::keepFreed(false); }
};

// Kept blocks: a table grown again gets the blocks its first growth freed, of the same sizes, and turning
// keeping off gives them all back.
TEST(BekLargePages, FreedBlocksAreHandedOutAgainWhileKept) {
    namespace lp = host::bek::large_pages;
    constexpr std::size_t kBytes = std::size_t{3} << 20;
    {
        const Keeping keeping;
        void* first = lp::map(kBytes);
        static_cast<char*>(first)[kBytes - 1] = 7;
        lp::unmap(first, kBytes);
        EXPECT_EQ(lp::keptBytes(), std::size_t{4} << 20);
        void* other = lp::map(std::size_t{5} << 20); // another size: mapped anew
        EXPECT_NE(other, first);
        void* again = lp::map(kBytes - 100); // rounds to the same size
        EXPECT_EQ(again, first);
        EXPECT_EQ(lp::keptBytes(), 0u);
        lp::unmap(again, kBytes);
        lp::unmap(other, std::size_t{5} << 20);
        EXPECT_EQ(lp::keptBytes(), std::size_t{10} << 20);
    }
    EXPECT_EQ(lp::keptBytes(), 0u);

    using Table = std::vector<std::uint64_t, host::bek::LargePageAllocator<std::uint64_t>>;
    {
        const Keeping keeping;
        std::vector<const void*> blocks;
        for (int round = 0; round < 2; ++round) {
            Table table;
            for (std::uint64_t i = 0; i < 1000000; ++i) {
                const void* before = table.data();
                table.push_back(i);
                if (round == 1 && table.data() != before && table.capacity() * 8 >= lp::kLargeBlock) {
                    EXPECT_NE(std::find(blocks.begin(), blocks.end(), table.data()), blocks.end()) << i;
                }
                if (round == 0 && table.data() != before) blocks.push_back(table.data());
            }
            for (std::uint64_t i = 0; i < table.size(); ++i)
                ASSERT_EQ(table[i], i);
        }
    }
    EXPECT_EQ(lp::keptBytes(), 0u);
}

} // namespace
