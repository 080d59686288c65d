/*
 * Checks that a weak handle notices the end of its object even when emplace builds a new one in
 * the same storage.
 */
#include "base/weak_handle.h"

#include <gtest/gtest.h>

#include <optional>

namespace tussel {
namespace {

struct Thing : Trackable {
    int Value = 7;
};

TEST(WeakHandle, StaysEmptyWhenAnotherObjectTakesThePlace) {
    std::optional<Thing> thing(std::in_place);
    const WeakHandle<Thing> old = *thing;
    EXPECT_EQ(old->Value, 7);

    thing.emplace();
    EXPECT_FALSE(old);
    EXPECT_TRUE(WeakHandle<Thing>(*thing));
    EXPECT_THROW(*old, std::logic_error);
}

} // namespace
} // namespace tussel
