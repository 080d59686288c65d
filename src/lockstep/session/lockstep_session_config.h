#pragma once

#include "base/fields.h"
#include "lockstep/math/fixed.h"

namespace tussel {

enum class LockstepMode { Multiplayer, Local, Replay };

/// The settings that all peers of a match share. Online, those of the first to join hold.
struct LockstepSessionConfig {
    static constexpr int MAX_PLAYERS = 15;
    static constexpr int MAX_UPDATE_FPS = 120;
    static constexpr int MAX_ROLLBACK_WINDOW = 120;
    static constexpr int MAX_INPUT_DELAY = 15;

    int PlayerCount = 1;
    /// Ticks a second.
    int UpdateFPS = 30;
    /// Every verified tick that is a multiple of this gets a checksum; 0 for none.
    int ChecksumInterval = 0;
    /// Whether checksums are taken of a frame's serialized form, and not of its memory.
    bool ChecksumCrossPlatformDeterminism = false;
    /// How many ticks the prediction may run ahead of the verified frame.
    int RollbackWindow = 20;
    /// How many ticks a local input waits, online, before it shows. Each one is a tick less to mispredict.
    int InputDelay = 1;

    /// Seconds a tick.
    Fixed DeltaTime() const { return Fixed::ONE / UpdateFPS; }

    bool IsValid() const {
        const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
        return within(PlayerCount, 1, MAX_PLAYERS) && within(UpdateFPS, 1, MAX_UPDATE_FPS) && ChecksumInterval >= 0 &&
               within(RollbackWindow, 1, MAX_ROLLBACK_WINDOW) && within(InputDelay, 0, MAX_INPUT_DELAY);
    }

    bool operator==(const LockstepSessionConfig&) const = default;
};
TUSSEL_FIELDS(LockstepSessionConfig, PlayerCount, UpdateFPS, ChecksumInterval, ChecksumCrossPlatformDeterminism,
              RollbackWindow, InputDelay)

} // namespace tussel
