#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace tussel {

namespace detail {
struct TrackingSlot {
    std::uint64_t Generation = 0;
    TrackingSlot* NextFree = nullptr;
};
[[noreturn]] void ThrowEmptyHandle();
} // namespace detail

/// Base of everything that a WeakHandle can refer to. Main thread only.
class Trackable {
public:
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

protected:
    Trackable();
    ~Trackable() { ExpireHandles(); }

    /// Empties every handle, present and future, ahead of the destructor.
    void ExpireHandles();

private:
    template <class> friend class WeakHandle;
    detail::TrackingSlot* m_slot;
};

/// A reference that reads as empty once its target is gone. Plain data: copying it costs nothing.
/// Following an empty handle throws std::logic_error.
template <class T> class WeakHandle {
public:
    WeakHandle() = default;
    WeakHandle(std::nullptr_t) {}
    WeakHandle(T& target) : WeakHandle(&target) {}
    WeakHandle(T* target)
        : m_target(target), m_slot(target ? static_cast<const Trackable*>(target)->m_slot : nullptr),
          m_generation(m_slot ? m_slot->Generation : 0) {}
    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    WeakHandle(const WeakHandle<Derived>& other) : WeakHandle(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_slot && m_slot->Generation == m_generation ? m_target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) {
            detail::ThrowEmptyHandle();
        }
        return *target;
    }

    friend bool operator==(const WeakHandle& a, const WeakHandle& b) { return a.Get() == b.Get(); }

private:
    T* m_target = nullptr;
    const detail::TrackingSlot* m_slot = nullptr;
    std::uint64_t m_generation = 0;
};

} // namespace tussel
