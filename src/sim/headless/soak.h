#pragma once

/// Whole matches of four peers with random loadouts and inputs, over a simulated network and in virtual time: the test
/// of whether the simulation stays in step through rollbacks. The same options give the same run.

#include "base/json.h"

namespace tussel {

struct SoakOptions {
    /// They take the competitive modes in turn.
    int Matches = 3;
    int Seed = 0;
    /// Each way. A message may take up to a quarter longer.
    int LatencyMs = 0;
    int LossPercent = 0;
    /// See LockstepSessionArguments.
    bool ResimulateEveryTick = false;
    /// The first peer has the developer's bot switches set, and the second sends its record marked as a bot's. Neither
    /// may change what any peer simulates.
    bool HasOddPeers = false;
    /// In each match one peer, never the first, drops out for a few seconds and then rejoins from the last frame that
    /// it verified, as a client that lost its connection does.
    bool HasRejoins = false;
};

/// What went on in the verified ticks. A soak in which little happens proves little.
struct SoakActivity {
    int Hits = 0;
    int Deaths = 0;
    int Supers = 0;
    int Grabs = 0;
    int CoinsCollected = 0;
    int GemsScored = 0;
    int Goals = 0;
    /// Ticks in which a shadow was about.
    int ShadowTicks = 0;

    Json Summary() const;
};

struct SoakReport {
    /// Those that were played to their end.
    int Matches = 0;
    std::int64_t Ticks = 0;
    /// Of all peers together.
    std::int64_t Rollbacks = 0;
    int Desyncs = 0;
    int Errors = 0;
    /// Peers that came back from a snapshot and played on to the end.
    int Rejoins = 0;
    SoakActivity Activity;

    bool IsClean() const { return Desyncs == 0 && Errors == 0; }
    /// The activity only when asked, so that the line keeps its usual members.
    Json Summary(bool withActivity = false) const;
};

/// The content (SimContent) must be in use.
SoakReport RunSoak(const SoakOptions& options);

} // namespace tussel
