#pragma once

#include "base/fields.h"
#include "base/time.h"

#include <string>
#include <vector>

namespace tussel {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    NotificationImportance Importance = NotificationImportance::Default;
    std::string Description;
};
TUSSEL_FIELDS(NotificationChannel, Id, Name, Importance, Description)

struct LocalNotification {
    int Id = 0;
    std::string ChannelId;
    std::string Title;
    std::string Text;
    /// By the local wall clock.
    UtcTime FireTime;
    std::string SmallIcon;
    std::string LargeIcon;
};
TUSSEL_FIELDS(LocalNotification, Id, ChannelId, Title, Text, FireTime, SmallIcon, LargeIcon)

/// The device's scheduled notifications. A desktop keeps the schedule in the data folder and shows nothing.
namespace LocalNotifications {

void RegisterChannel(NotificationChannel channel);
/// Replaces the one with the same id.
void Schedule(LocalNotification notification);
/// An unknown id does nothing.
void Cancel(int id);
void CancelAll();
const std::vector<LocalNotification>& Scheduled();

} // namespace LocalNotifications
} // namespace tussel
