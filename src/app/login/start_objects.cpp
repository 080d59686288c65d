/*
 * Sets up the objects around the login, most of which must be made once although the login scene
 * loads again and again. The two singletons claim a kept instance, while the platform object and
 * the social SDK rely on flags held through WorldLocal. The maintenance helper listens to the
 * backend client and leads back to the login scene.
 */
#include "app/login/start_objects.h"

#include "app/login/reset_to_login.h"
#include "app/state/game_config.h"
#include "backend/meta_game_client.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

namespace tussel {
namespace {

constexpr std::size_t SHORT_COMMIT_LENGTH = 6;

struct PlatformChoice {
    bool HasExecuted = false;
};

/// Stands in for the social network's SDK: it always starts, and contacts nothing.
struct SocialSdk {
    void Init(const std::function<void()>& onComplete) {
        IsInitialized = true;
        onComplete();
    }
    void ActivateApp() {}

    bool IsInitialized = false;
};

} // namespace

void MaintainanceModeHelper::Init() {
    if (!Instance()) {
        World::Current().Scene().AddChild("MaintainanceModeHelper").Add<MaintainanceModeHelper>();
    }
}

void MaintainanceModeHelper::OnWake() {
    ClaimKeptInstance();
    const auto startOver = [](const auto&) { MenuUtil::ResetToLoginScreen(); };
    m_upgradeRequired = MetaGameClient::Instance().OnUpgradeRequired.Add(startOver);
    m_maintenance = MetaGameClient::Instance().OnServerInMaintainanceMode.Add(startOver);
}

void PlatformChooser::OnWake() {
    // The exchange returns the old value, so the first chooser sees false and makes the object,
    // and later ones see true.
    if (!std::exchange(WorldLocal<PlatformChoice>().HasExecuted, true)) {
        World::Current().Scene().Instantiate(AndroidObject, "PlatformObject");
    }
}

void BaseSystems::OnWake() {
    // A further copy that wakes with the login scene fails the claim and makes no second audio
    // manager.
    if (ClaimKeptInstance()) {
        Owner().Instantiate(AudioManagerView, "AudioManager");
    }
}

void BuildInfo::OnStart() {
    if (auto* label = Owner().FindInChildren<Label>()) {
        // A commit "0123456789" is shown as "012345". One shorter than six characters is shown
        // whole, as substr stops at the end.
        label->Text = fmt::format("Version: {} ({})", GameConfig::GameVersion(),
                                  GameConfig::Commit().substr(0, SHORT_COMMIT_LENGTH));
    }
}

void SocialSdkHelper::Init() {
    auto& sdk = WorldLocal<SocialSdk>();
    if (sdk.IsInitialized) {
        return;
    }
    Log::Info("Initializing the social SDK...");
    // SocialSdk::Init sets IsInitialized before it calls this, so ActivateApp runs within the same
    // call.
    sdk.Init([&sdk] {
        Log::Info("Social SDK initialized: {}", sdk.IsInitialized);
        if (sdk.IsInitialized) {
            sdk.ActivateApp();
        }
    });
}

} // namespace tussel
