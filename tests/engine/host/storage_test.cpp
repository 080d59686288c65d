/*
 * Writes preferences and notifications in one world, ends it, and reads them back in a second
 * world on the same folder.
 */
#include "engine/host/local_notifications.h"
#include "engine/scene/preferences.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

TEST(Storage, SavedPreferencesAndTheScheduleOutliveTheWorld) {
    const test::TempDir data;
    {
        const World world(SystemClock(), data.Root(), Random(1));
        Preferences::Set("saved", "yes");
        Preferences::Save();
        // Set after Save, this value is lost, because ending the world does not save it.
        Preferences::Set("unsaved", "yes");
        LocalNotifications::Schedule({.Id = 1, .Text = "replaced"});
        LocalNotifications::Schedule({.Id = 2, .Text = "cancelled"});
        // Scheduling a used Id replaces its entry, and cancelling the unknown Id 3 changes
        // nothing, so one entry remains.
        LocalNotifications::Schedule({.Id = 1, .Text = "kept"});
        LocalNotifications::Cancel(2);
        LocalNotifications::Cancel(3);
    }
    const World world(SystemClock(), data.Root(), Random(1));
    EXPECT_EQ(Preferences::Get("saved"), "yes");
    EXPECT_EQ(Preferences::Get("unsaved", "no"), "no");
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1);
    EXPECT_EQ(LocalNotifications::Scheduled().front().Text, "kept");
}

} // namespace
} // namespace tussel
