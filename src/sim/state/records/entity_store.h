#pragma once

/// The fixed slots of one entity type and the walk over them. Nothing here allocates.

#include "sim/state/records/entity.h"

namespace tussel {

/// The live records of a store, in slot order. Flags are read as the walk goes, so it sees what is made ahead of it.
template <class Record> class EntityRange {
public:
    struct End {};

    EntityRange(Record* first, bool excludeCulled)
        : m_at(first), m_end(first + Record::CAPACITY),
          m_filter(EntityFlags::Active | (excludeCulled ? EntityFlags::Culled : 0)) {}

    EntityRange begin() const { return EntityRange(*this).SkipToMatch(); }
    End end() const { return {}; }

    Record& operator*() const { return *m_at; }
    EntityRange& operator++() {
        ++m_at;
        return SkipToMatch();
    }
    bool operator==(End) const { return m_at == m_end; }

    /// Null when there is none.
    Record* First() const {
        const EntityRange first = begin();
        return first == end() ? nullptr : first.m_at;
    }
    int Count() const {
        int count = 0;
        for (EntityRange at = begin(); at != end(); ++at) {
            ++count;
        }
        return count;
    }

private:
    EntityRange& SkipToMatch() {
        while (m_at != m_end && (m_at->Flags & m_filter) != EntityFlags::Active) {
            ++m_at;
        }
        return *this;
    }

    Record* m_at;
    Record* m_end;
    std::int32_t m_filter;
};

/// A slot's version goes up at every creation and every removal, which is what makes old handles stale.
template <class Record> struct EntityStore {
    CheckedArray<Record, Record::CAPACITY> Slots;

    void NumberSlots() {
        for (int index = 0; index < Record::CAPACITY; ++index) {
            Slots[index].Handle = {.Index = index, .Version = 1, .Type = Record::TYPE};
        }
    }

    /// The lowest free slot, or null.
    Record* Create() {
        for (Record& slot : Slots) {
            if (slot.Flags == 0) {
                ++slot.Handle.Version;
                slot.Flags = EntityFlags::Active;
                return &slot;
            }
        }
        return nullptr;
    }

    static void Remove(Record& slot) {
        EntityHandle handle = slot.Handle;
        ++handle.Version;
        static constexpr Record BLANK{};
        slot = BLANK;
        slot.Handle = handle;
    }

    Record* Find(typename Record::Ref ref) {
        Record& slot = Slots[ref.Index];
        return slot.IsActive() && slot.Handle.Version == ref.Version ? &slot : nullptr;
    }

    EntityRange<Record> All(bool excludeCulled) { return {Slots.begin(), excludeCulled}; }
};

/// One store for each of the records, lying in memory in the order named.
template <class... Records> struct EntityStores : EntityStore<Records>... {
    static constexpr int SLOT_COUNT = (Records::CAPACITY + ...);

    template <class Record> EntityStore<Record>& Of() { return *this; }

    template <class Visit> void ForEachStore(Visit&& visit) { (visit(Of<Records>()), ...); }

    /// Does nothing for a type that has no store.
    template <class Visit> void VisitStore(EntityTypes type, Visit&& visit) {
        (void)((type == Records::TYPE && (visit(Of<Records>()), true)) || ...);
    }

    /// Calls visit with the entity as the record it is.
    template <class Visit> static void VisitRecord(Entity& entity, Visit&& visit) {
        (void)((entity.Type() == Records::TYPE && (visit(static_cast<Records&>(entity)), true)) || ...);
    }
};

} // namespace tussel
