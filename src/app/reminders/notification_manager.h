#pragma once

#include "engine/host/local_notifications.h"
#include "engine/scene/singleton.h"

namespace tussel {

/// Reminds the player of the daily loot one, two and three days ahead, and cancels a reminder that would come while
/// the game is open. What is scheduled is remembered in the settings file, since the device is never asked.
class NotificationManager final : public Singleton<NotificationManager> {
public:
    /// Replaces all reminders, counting from now.
    void SetupNotifications(bool useDebugDelays);
    void SendNotification(const LocalNotification& notification);

private:
    void OnWake() override { ClaimKeptInstance(); }
    void OnUpdate() override;

    Routine CancelLaunchingNotifications();

    bool m_notificationChannelSetupped = false;
    bool m_relaunchNotificationChecker = true;
    RoutineHandle m_checker;
};

} // namespace tussel
