#pragma once

#include "sim/state/content/spec.h"

namespace tussel {

struct TriggerItem;

/// A pick-up that takes effect when a character touches it.
struct TriggerItemSpec : SimAsset {
    ShapeConfig Shape;
    std::string View;

    virtual void OnTriggered(Frame&, TriggerItem&, Character&) const {}

    /// Calls OnTriggered and destroys the item: once, however many touch it in one tick.
    void OnItemTriggered(Frame& frame, TriggerItem& item, Character& character) const;
};
TUSSEL_FIELDS(TriggerItemSpec, Shape, View)

} // namespace tussel
