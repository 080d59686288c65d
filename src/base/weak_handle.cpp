#include "base/weak_handle.h"

#include <stdexcept>
#include <utility>

namespace tussel {
namespace {

// Slots are recycled and never freed, so a stale handle can always read its slot's generation.
detail::TrackingSlot* freeSlots = nullptr;

} // namespace

void detail::ThrowEmptyHandle() {
    throw std::logic_error("The handle is empty: its object was destroyed or never set.");
}

Trackable::Trackable() : m_slot(freeSlots ? std::exchange(freeSlots, freeSlots->NextFree) : new detail::TrackingSlot) {}

void Trackable::ExpireHandles() {
    if (auto* slot = std::exchange(m_slot, nullptr)) {
        ++slot->Generation;
        slot->NextFree = std::exchange(freeSlots, slot);
    }
}

} // namespace tussel
