#pragma once

#include "backend/protocol/values.h"

namespace tussel {

/// A countdown to a moment that the backend has named. When it runs out, it asks the backend again.
class BackendTimer {
public:
    virtual ~BackendTimer() = default;

    /// Empty when nothing is being counted down.
    std::optional<double> SecondsLeft;

    void Update(double elapsedSeconds);
    /// "hh:mm:ss", or empty without a countdown.
    std::string ToString() const;

protected:
    BackendTimer() = default;
    /// In whole seconds; there is no countdown if `end` has come.
    BackendTimer(UtcTime now, UtcTime end);

    virtual void OnTimedOut() = 0;
};

/// When a free box can be opened: unknown with NoConnection, else now or after the countdown.
class GachaTimer final : public BackendTimer {
public:
    GachaTimer() = default;
    GachaTimer(UtcTime now, UtcTime available) : BackendTimer(now, available), NoConnection(false) {}

    bool NoConnection = true;

private:
    void OnTimedOut() override;
};

/// When a game mode gives keys again.
class KeyCapTimer final : public BackendTimer {
public:
    KeyCapTimer(UtcTime now, const KeycapTimeout& timeout)
        : BackendTimer(now, timeout.resetTime), BattleType(timeout.type) {}

    tussel::BattleType BattleType;

private:
    void OnTimedOut() override;
};

} // namespace tussel
