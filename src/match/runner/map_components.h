#pragma once

/// The small components that tell the rest of the client what a match's scene is.

#include "engine/scene/singleton.h"

namespace tussel {

struct GameModeData;

/// Names the SimMap that the scene shows.
class SimMapData final : public Component {
public:
    std::string MapGuid;
};

/// Names the scene's game mode, and plays its music.
class TusselMapData final : public Singleton<TusselMapData> {
public:
    const GameModeData* GameMode = nullptr;

    /// Null outside a map scene, and in one that names no mode.
    static const GameModeData* CurrentMode() { return Instance() ? Instance()->GameMode : nullptr; }

private:
    void OnAttach() override { BecomeInstance(); }
    void OnStart() override;
};

/// Enables the one of the two camera controllers that suits the kind of match.
class CameraSetup final : public Component {
public:
    WeakHandle<Component> GameCamera;
    /// Only the three arenas have one.
    WeakHandle<Component> ReplayCamera;

private:
    void OnWake() override;
};

/// Marks the root of the loading and item-selection view, which outlives scene loads but not its match.
class MatchLoadingRoot final : public Component {};

} // namespace tussel
