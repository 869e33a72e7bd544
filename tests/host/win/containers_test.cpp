// The collections: growth and bounds of CArray, key-ordered walks of CMap, allocation failure.
#include "win_fixture.h"

#include <stdexcept>

namespace wintest {
namespace {

std::vector<int> items(const CArray<int, int>& a) {
    std::vector<int> v;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) v.push_back(a[i]);
    return v;
}

TEST_F(WinTest, ArrayInsertsRemovesAndGrowsAsMfcDoes) {
    CArray<int, int> a;
    a.SetSize(3);
    EXPECT_EQ(items(a), (std::vector<int>{0, 0, 0}));  // new elements are zero
    a.SetAt(1, 5);
    a.InsertAt(1, 7, 2);
    EXPECT_EQ(items(a), (std::vector<int>{0, 7, 7, 5, 0}));
    a.InsertAt(7, 9);  // past the end: the gap is filled with zeros first
    EXPECT_EQ(items(a), (std::vector<int>{0, 7, 7, 5, 0, 0, 0, 9}));
    a.RemoveAt(0, 3);
    EXPECT_EQ(items(a), (std::vector<int>{5, 0, 0, 0, 9}));
    a.SetAtGrow(6, 1);
    EXPECT_EQ(a.GetSize(), 7);
    EXPECT_EQ(a.GetUpperBound(), 6);
    CArray<int, int> b;
    b.Add(4);
    b.InsertAt(0, &b);  // inserting an array into itself copies it first
    EXPECT_EQ(items(b), (std::vector<int>{4, 4}));
    const int& first = b[0];
    b.InsertAt(0, first, 3);  // an element of the array itself as the value
    EXPECT_EQ(items(b), (std::vector<int>{4, 4, 4, 4, 4}));
}

TEST_F(WinTest, ArrayIndexOutsideTheArrayNeverTouchesMemory) {
    CArray<int, int> a;
    a.SetSize(2);
    EXPECT_THROW(a.GetAt(2), std::out_of_range);
    EXPECT_THROW(a[-1], std::out_of_range);
    EXPECT_THROW(a.SetAt(5, 1), std::out_of_range);
    EXPECT_THROW(a.RemoveAt(1, 2), std::out_of_range);
    EXPECT_THROW(a.SetSize(-1), std::out_of_range);
    EXPECT_EQ(a.GetSize(), 2);
}

TEST_F(WinTest, ArrayGrowthThatCannotBeHadThrowsAMemoryExceptionAndKeepsTheContents) {
    CUIntArray sizes;
    sizes.Add(25);
    host::win::failNextAllocation();
    bool caught = false;
    try {
        sizes.SetSize(100000);
    } catch (CMemoryException* e) {
        caught = true;
        e->Delete();
    }
    EXPECT_TRUE(caught);
    ASSERT_EQ(sizes.GetSize(), 1);
    EXPECT_EQ(sizes[0], 25u);
    sizes.SetSize(100000);  // armed once only
    EXPECT_EQ(sizes.GetSize(), 100000);
    // A size no grid could need is refused the same way, not attempted.
    CPtrArray rows;
    try {
        rows.SetSize(INT_PTR{1} << 40);
        ADD_FAILURE() << "a 2^40-element array was allocated";
    } catch (CMemoryException* e) {
        e->Delete();
    }
    EXPECT_EQ(rows.GetSize(), 0);
}

TEST_F(WinTest, MapWalksInKeyOrderAndTheReturnedEntryMayBeRemoved) {
    CMap<DWORD, DWORD, CPoint, CPoint&> map(10);
    CPoint p(1, 2);
    for (DWORD key : {0x30005u, 0x10002u, 0x20001u}) map.SetAt(key, p), p.Offset(1, 1);
    map[0x10002u] = CPoint(9, 9);  // replaces
    EXPECT_EQ(map.GetCount(), 3);
    std::vector<DWORD> keys;
    POSITION pos = map.GetStartPosition();
    while (pos) {
        DWORD key = 0;
        CPoint value;
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key);
        map.RemoveKey(key);
    }
    EXPECT_EQ(keys, (std::vector<DWORD>{0x10002u, 0x20001u, 0x30005u}));
    EXPECT_TRUE(map.IsEmpty());
    CPoint out(-1, -1);
    EXPECT_FALSE(map.Lookup(0x10002u, out));
    EXPECT_EQ(out, CPoint(-1, -1));  // a failed lookup leaves the value alone
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

} // namespace
} // namespace wintest
