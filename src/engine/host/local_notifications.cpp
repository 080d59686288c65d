/*
 * Keeps the schedule in the world, loaded from a JSON file in the data folder and written back
 * whole after each edit. The functions that change it go through `Edit`, and `Scheduled` reads the
 * same object. Nothing here acts on `FireTime`, so an entry stays until it is replaced or
 * cancelled.
 */
#include "engine/host/local_notifications.h"

#include "base/json_file.h"
#include "base/log.h"
#include "engine/scene/world.h"

namespace tussel::LocalNotifications {
namespace {

struct Timetable {
    std::vector<NotificationChannel> Channels;
    std::vector<LocalNotification> Notifications;
};
TUSSEL_FIELDS(Timetable, Channels, Notifications)

Path File() {
    return Path(World::Current().DataFolder()) / "Notifications.json";
}

// Loading sits in a derived type because `LoadJsonFile` has to build a plain `Timetable`; a
// loading constructor there would call itself without end.
struct StoredTimetable : Timetable {
    StoredTimetable() {
        try {
            Timetable::operator=(LoadJsonFile<Timetable>(File(), JsonDialect::Wire));
        } catch (const std::runtime_error&) {
            // Missing or damaged: nothing is scheduled.
        }
    }
};

template <class Change> void Edit(Change change) {
    Timetable& timetable = WorldLocal<StoredTimetable>();
    // The change is made in memory first, and the file is then written from the result.
    change(timetable);
    Log::Guarded("saving the notifications", [&] { WriteFile(File(), ToJson(timetable).DumpIndented()); });
}

template <class Entry> void Replace(std::vector<Entry>& entries, Entry entry) {
    // A replaced entry moves to the end: with ids 1, 2, 3, replacing 1 leaves 2, 3, 1.
    std::erase_if(entries, [&](const Entry& old) { return old.Id == entry.Id; });
    entries.push_back(std::move(entry));
}

} // namespace

void RegisterChannel(NotificationChannel channel) {
    Edit([&](Timetable& timetable) { Replace(timetable.Channels, std::move(channel)); });
}

void Schedule(LocalNotification notification) {
    Edit([&](Timetable& timetable) { Replace(timetable.Notifications, std::move(notification)); });
}

void Cancel(int id) {
    Edit([id](Timetable& timetable) {
        std::erase_if(timetable.Notifications, [id](const LocalNotification& entry) { return entry.Id == id; });
    });
}

void CancelAll() {
    Edit([](Timetable& timetable) { timetable.Notifications.clear(); });
}

const std::vector<LocalNotification>& Scheduled() {
    // This is the live list, so a later edit shows through the reference and can invalidate
    // iterators into it.
    return WorldLocal<StoredTimetable>().Notifications;
}

} // namespace tussel::LocalNotifications
