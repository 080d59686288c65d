#pragma once

#include <memory>
#include <vector>

namespace tussel {

class Frame;

/// One step of a tick. All frames of a match share one list of systems, and a tick may be simulated many times, so a
/// system keeps no state of its own: it reads and writes only the frame it is given.
class SimSystemBase {
public:
    SimSystemBase() = default;
    SimSystemBase(const SimSystemBase&) = delete;
    SimSystemBase& operator=(const SimSystemBase&) = delete;
    virtual ~SimSystemBase() = default;

    virtual bool StartEnabled() const { return true; }
    /// Once at the start of a fresh match, whether enabled or not. Never for a match that starts from a snapshot.
    virtual void OnInit(Frame&) {}
    virtual void OnEnabled(Frame&) {}
    virtual void OnDisabled(Frame&) {}
    virtual void Update(Frame& frame) = 0;

    /// The place in the list, and the bit in FrameGlobals::Systems; -1 until it is set, which can be done once.
    int RuntimeIndex() const { return m_runtimeIndex; }
    void SetRuntimeIndex(int index);

private:
    int m_runtimeIndex = -1;
};

using SystemList = std::vector<std::unique_ptr<SimSystemBase>>;

} // namespace tussel
