/*
 * Checks that a callback may change or even destroy the list that is calling it, and that a call
 * allocates nothing.
 */
#include "base/callback_list.h"
#include "support/allocation_counter.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

TEST(CallbackList, RemovalTakesEffectAtOnceAndAdditionNextTime) {
    CallbackList<> list;
    std::string calls;
    Subscription first, second, late;
    // The first round gives "ac": b is removed before its turn, and d has to wait. The second
    // gives "cd", as a removed itself.
    first = list.Add([&] {
        calls += 'a';
        first.Reset();
        second.Reset();
        late = list.Add([&] { calls += 'd'; });
    });
    second = list.Add([&] { calls += 'b'; });
    list.Listen([&] { calls += 'c'; });

    list.Invoke();
    list.Invoke();
    EXPECT_EQ(calls, "accd");
    EXPECT_EQ(list.Count(), 2);
}

TEST(CallbackList, ACallbackMayDestroyTheList) {
    auto list = std::make_unique<CallbackList<>>();
    // Both subscriptions outlive the list, so their destructors must cope with its absence.
    const Subscription first = list->Add([&] { list.reset(); });
    const Subscription second = list->Add([] { FAIL(); });
    list->Invoke();
}

TEST(CallbackList, OnlyAddingAllocates) {
    CallbackList<int> list;
    const test::AllocationCounter adding;
    list.Listen([](int) {});
    EXPECT_GT(adding.Count(), 0);

    const test::AllocationCounter invoking;
    list.Invoke(1);
    EXPECT_EQ(invoking.Count(), 0);
}

} // namespace
} // namespace tussel
