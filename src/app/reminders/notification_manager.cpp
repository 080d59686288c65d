/*
 * Schedules the loot reminders with the device and keeps a matching list of times and ids in the
 * user settings. SetupNotifications replaces both, then raises a flag that makes the next update
 * restart the checker routine. The checker cancels what is due within a few seconds, sleeps until
 * shortly before the next reminder and looks again, ending when none is left. The flag starts out
 * raised, so records from an earlier run are checked too.
 */
#include "app/reminders/notification_manager.h"

#include "app/state/user_settings.h"
#include "base/clock.h"
#include "base/json_mapping.h"
#include "base/log.h"
#include "engine/scene/world.h"

namespace tussel {
namespace {

// A reminder at most this far ahead is cancelled, and the checker wakes this long before the next
// one.
constexpr std::chrono::seconds THRESHOLD_TO_REMOVE_NOTIFICATIONS(5);
constexpr float MINUTES_IN_A_DAY = 1440;
constexpr int REMINDER_COUNT = 3;
constexpr const char* CHANNEL_ID = "default_channel_id";

struct NotificationData {
    /// The local date and time, read as if it were UTC. Stored files rely on that.
    std::int64_t UnixTime = 0;
    int Identifier = 0;
};
TUSSEL_FIELDS(NotificationData, UnixTime, Identifier)

UtcTime LocalNow() {
    return World::Current().GetClock().LocalNow();
}

// Takes the clock reading as it stands, so a local time goes in unconverted, matching the now of
// RemoveDueNotifications.
std::int64_t DateTimeToUnixTime(UtcTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

/// None for a record that the settings file holds damaged. Its reminder cannot be told apart, so it is left alone.
std::optional<NotificationData> ReadRecord(const std::string& text) {
    try {
        return FromJson<NotificationData>(Json::Parse(text));
    } catch (const JsonError& error) {
        Log::Warning("A stored reminder cannot be read, and is forgotten: {}", error.what());
        return std::nullopt;
    }
}

/// Cancels and forgets what is due or about to be. Returns how long it is until the next one that is left.
std::optional<Seconds> RemoveDueNotifications() {
    const Seconds now = LocalNow().time_since_epoch();
    std::optional<Seconds> earliest;
    auto stored = UserSettings::Get(Setting::NOTIFICATION_DATA);
    const auto removed = std::erase_if(stored, [&](const std::string& text) {
        const std::optional<NotificationData> read = ReadRecord(text);
        if (!read) {
            // True drops the record from the list without cancelling anything, as its id is
            // unknown.
            return true;
        }
        const NotificationData& record = *read;
        const Seconds ahead = Seconds(record.UnixTime) - now;
        if (ahead > THRESHOLD_TO_REMOVE_NOTIFICATIONS) {
            // The first reminder that is kept is compared with itself; later ones can only lower
            // the value.
            earliest = std::min(ahead, earliest.value_or(ahead));
            return false;
        }
        LocalNotifications::Cancel(record.Identifier);
        Log::Info("Notification {} to be removed as {}", record.Identifier,
                  ahead <= Seconds(0) ? "OLD" : "RUNTIME_NOTIFICATION");
        return true;
    });
    // The settings are written only if the list has changed.
    if (removed > 0) {
        UserSettings::Set(Setting::NOTIFICATION_DATA, stored);
    }
    return earliest;
}

} // namespace

void NotificationManager::SetupNotifications(bool useDebugDelays) {
    // The unit is minutes, for the debug setting as well. At 1440, the ids 1, 2 and 3 fall 24, 48
    // and 72 hours from now.
    const std::chrono::duration<double, std::ratio<60>> spacing(
        useDebugDelays ? UserSettings::Get(Setting::DEBUG_NOTIFICATION_DELAY) : MINUTES_IN_A_DAY);
    // The exchange lets the registration run once for this object, however often the reminders are
    // set up.
    if (!std::exchange(m_notificationChannelSetupped, true)) {
        LocalNotifications::RegisterChannel(
            {CHANNEL_ID, "Default Channel", NotificationImportance::High, "Generic notifications"});
    }
    // Device and list are emptied together before the same ids are used again; otherwise old
    // records would stand beside the new ones and cancel them by id.
    LocalNotifications::CancelAll();
    UserSettings::Set(Setting::NOTIFICATION_DATA, {});
    for (int id = 1; id <= REMINDER_COUNT; ++id) {
        SendNotification({.Id = id,
                          .ChannelId = CHANNEL_ID,
                          .Title = "Grindel",
                          .Text = "Hey Grindeler! You have daily loot waiting!",
                          .FireTime = Plus(LocalNow(), spacing * id),
                          .SmallIcon = "icon_small",
                          .LargeIcon = "icon_large"});
    }
    // A checker that is asleep was timed by the old reminders, so it has to start over.
    m_relaunchNotificationChecker = true;
}

void NotificationManager::SendNotification(const LocalNotification& notification) {
    LocalNotifications::Schedule(notification);
    Log::Info("Notification sent. FireTime: {}. Id: {}.", FormatIso8601(notification.FireTime), notification.Id);
    // The list is stored as a whole, so adding one record means reading it, appending and writing
    // it back.
    auto stored = UserSettings::Get(Setting::NOTIFICATION_DATA);
    stored.push_back(ToJson(NotificationData{DateTimeToUnixTime(notification.FireTime), notification.Id}).Dump());
    UserSettings::Set(Setting::NOTIFICATION_DATA, stored);
}

void NotificationManager::OnUpdate() {
    if (std::exchange(m_relaunchNotificationChecker, false)) {
        // The old routine is stopped first, so that two checkers never run side by side.
        m_checker.Stop();
        m_checker = StartRoutine(CancelLaunchingNotifications());
    }
}

Routine NotificationManager::CancelLaunchingNotifications() {
    for (;;) {
        Log::Info("Check notification fire times");
        const auto untilNext = RemoveDueNotifications();
        if (!untilNext) {
            Log::Info("No notifications found");
            co_return;
        }
        // With the next reminder 86400 seconds ahead, this sleeps 86395. What is left is more than
        // the threshold, so the sleep is above zero, and waking a little early only leads to
        // another short round.
        const auto sleep = static_cast<float>((*untilNext - THRESHOLD_TO_REMOVE_NOTIFICATIONS).count());
        Log::Info("Notification checker sleeping for {:.0f} seconds", std::trunc(sleep));
        // Real time, as the reminders' own: game time stands still in the background, and would oversleep.
        co_await Wait::RealSeconds(sleep);
    }
}

} // namespace tussel
