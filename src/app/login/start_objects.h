#pragma once

/// The small things that the login scene sets up besides the login itself.

#include "base/subscription.h"
#include "engine/scene/singleton.h"
#include "engine/scene/template.h"

namespace tussel {

/// Starts the game over when the backend closes for maintenance or asks for a newer build. The login then says why.
class MaintainanceModeHelper final : public Singleton<MaintainanceModeHelper> {
public:
    /// Makes the one kept instance, unless there is one.
    static void Init();

private:
    void OnWake() override;

    Subscription m_upgradeRequired;
    Subscription m_maintenance;
};

/// Makes the platform's own object, the first time that one of these wakes.
class PlatformChooser final : public Component {
public:
    Template AndroidObject;

private:
    void OnWake() override;
};

/// Keeps the audio manager for as long as the game runs. The first one wins.
class BaseSystems final : public Singleton<BaseSystems> {
public:
    Template AudioManagerView;

private:
    void OnWake() override;
};

/// Writes the build's version into the label on or below its object.
class BuildInfo final : public Component {
    void OnStart() override;
};

namespace SocialSdkHelper {

/// Starts the social network's SDK, once.
void Init();

} // namespace SocialSdkHelper
} // namespace tussel
