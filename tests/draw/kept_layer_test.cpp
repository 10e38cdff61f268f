// The pictures the text cache keeps per thread: made once per key, a failure remembered, and
// the least recently used ones dropped when too many are kept.
#include "draw_test_support.h"

#include "draw/text_cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace lumbra::test {
namespace {

struct CountingMaker {
    int width = 4;
    int made = 0;
    bool fails = false;
    bool operator()(BitmapObject& picture) {
        ++made;
        return !fails && picture.CreateBitmap(width, width);
    }
};

const BitmapObject* Keep(std::uint32_t key, CountingMaker& maker) {
    return KeptLayer({0x6B657074, key}, [&maker](BitmapObject& picture) { return maker(picture); });
}

TEST(KeptLayer, MadeOncePerKey) {
    DropThreadTextCache();
    CountingMaker maker;
    const BitmapObject* first = Keep(1, maker);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Keep(1, maker), first);
    EXPECT_EQ(maker.made, 1);
    EXPECT_NE(Keep(2, maker), first);
    EXPECT_EQ(maker.made, 2);
}

TEST(KeptLayer, FailureIsRememberedAsNothing) {
    DropThreadTextCache();
    CountingMaker failing{.fails = true};
    EXPECT_EQ(Keep(7, failing), nullptr);
    EXPECT_EQ(Keep(7, failing), nullptr);
    EXPECT_EQ(failing.made, 1);
}

// Many small pictures: the oldest unused ones are made again, one in use all along stays.
// One picture larger than the byte bound is still handed out, alone.
TEST(KeptLayer, LeastRecentlyUsedGoFirst) {
    DropThreadTextCache();
    CountingMaker maker;
    Keep(1000, maker);
    for (std::uint32_t key = 0; key < 200; ++key) {
        Keep(key, maker);
        Keep(1000, maker);
    }
    EXPECT_EQ(maker.made, 201);
    Keep(0, maker);
    EXPECT_EQ(maker.made, 202) << "the first key was dropped";

    CountingMaker huge{.width = 3000};
    EXPECT_NE(Keep(5000, huge), nullptr);
    EXPECT_NE(Keep(5000, huge), nullptr);
    EXPECT_EQ(huge.made, 1);
    Keep(1000, maker);
    EXPECT_EQ(maker.made, 203) << "the huge picture pushed out the rest";
    DropThreadTextCache();
}

}  // namespace
}  // namespace lumbra::test
