// A shared value lives as long as its last owner, whichever way its handles are copied, moved or
// assigned, and holds the bytes after it that its maker wrote.
#include "bek/shared_block.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace {

using host::bek::Shared;

// Both constructors add one to alive and the destructor takes one off, so the number shows when a
// shared value is really destroyed. Declaring the copy constructor leaves the type without an
// implicit move constructor, so moving a Counted would copy and count too.
struct Counted {
    static inline int alive = 0;
    std::string text;
    explicit Counted(std::string t) : text(std::move(t)) { ++alive; }
    Counted(const Counted& other) : text(other.text) { ++alive; }
    ~Counted() { --alive; }
};

TEST(SharedBlock, TheValueGoesWithItsLastOwnerAndNotBefore) {
    struct Case {
        const char* name;
        void (*use)(Shared<Counted>& a);
    };
    // Each lambda starts with a as the only owner of "v" and checks the count while its own
    // handles are still in scope.
    const Case cases[] = {
        {"copied, then the first dropped",
         [](Shared<Counted>& a) {
             Shared<Counted> b = a;
             a.reset();
             EXPECT_EQ(Counted::alive, 1);
             EXPECT_EQ(b->text, "v");
         }},
        {"moved",
         [](Shared<Counted>& a) {
             Shared<Counted> b = std::move(a);
             EXPECT_FALSE(a);
             EXPECT_EQ(Counted::alive, 1);
         }},
        {"assigned over another",
         [](Shared<Counted>& a) {
             // The second value brings the count to 2. Assigning a takes away the only handle of
             // "w", so the count falls to 1 while "v" now has two owners.
             Shared<Counted> other = Shared<Counted>::make(0, "w");
             EXPECT_EQ(Counted::alive, 2);
             other = a;
             EXPECT_EQ(Counted::alive, 1);
             EXPECT_TRUE(other == a);
         }},
        {"assigned to itself",
         [](Shared<Counted>& a) {
             // An assignment that let go of its old block before taking the new one would destroy
             // "v" here, since a is its only owner.
             Shared<Counted>& same = a;
             a = same;
             a = std::move(same);
             EXPECT_EQ(Counted::alive, 1);
             EXPECT_EQ(a->text, "v");
         }},
        {"move-assigned over another",
         [](Shared<Counted>& a) {
             Shared<Counted> other = Shared<Counted>::make(0, "w");
             other = std::move(a);
             EXPECT_EQ(Counted::alive, 1);
             EXPECT_EQ(other->text, "v");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Shared<Counted> a = Shared<Counted>::make(0, "v");
            c.use(a);
        }
        // Read after the inner scope has dropped a: a leaked value would leave 1, one destroyed
        // twice -1.
        EXPECT_EQ(Counted::alive, 0);
    }
}

TEST(SharedBlock, EqualValuesMadeApartAreNotTheSameBlock) {
    const Shared<Counted> a = Shared<Counted>::make(0, "v"), b = Shared<Counted>::make(0, "v");
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == Shared<Counted>(a));
    EXPECT_TRUE(Shared<Counted>() == Shared<Counted>());
}

TEST(SharedBlock, TheTailHoldsWhatItsMakerWroteAndIsAlignedForNumbers) {
    // The first argument is the tail's size in bytes, room for three doubles; the second becomes
    // the int value.
    Shared<int> block = Shared<int>::make(sizeof(double) * 3, 3);
    const double values[3] = {1.5, -2.25, 1e300};
    std::memcpy(block.tailToFill(), values, sizeof values);
    const Shared<int> copy = block;
    EXPECT_EQ(*copy, 3);
    // An int alone needs weaker alignment than a double on common platforms, so a tail placed
    // straight after it could miss a double's boundary.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(copy.tail()) % alignof(double), 0u);
    EXPECT_EQ(std::memcmp(copy.tail(), values, sizeof values), 0);
}

} // namespace
