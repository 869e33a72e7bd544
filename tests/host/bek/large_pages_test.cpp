// The allocator of the model stand-in's large tables: blocks of 1 MB and more are mapped on their own and
// start on a large page; smaller ones come from the heap; contents survive growth either way.
#include "bek/large_pages.h"

#include <gtest/gtest.h>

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

} // namespace
