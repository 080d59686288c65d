#pragma once

/// What native lists and maps share: their enumerator, their borrowed elements and the checks of CopyTo.

#include "services/binding/proxy.h"

namespace tussel::services {

/// What Current says past the last element. The lists and maps of the cloud and consent services tell it from a change.
enum class AtEnd { SaysModified, SaysFinished };

/// Where an enumeration stands. Notices a change of the container only by its count.
class Cursor {
public:
    Cursor(int size, AtEnd atEnd) : m_currentSize(size), m_atEnd(atEnd) {}

    bool Advance(int count);
    int Index() const { return m_currentIndex; }
    void RequireCurrent(bool hasElement) const;
    void Rewind() { m_currentIndex = -1; }
    void RequireUnchanged(int count) const;

private:
    int m_currentIndex = -1;
    int m_currentSize;
    AtEnd m_atEnd;
};

/// The container must outlive it.
template <class Container, class Element> class Enumerator {
public:
    Enumerator(const Container& container, AtEnd atEnd, std::function<Element(int)> read)
        : m_container(container), m_cursor(container.Count(), atEnd), m_read(std::move(read)) {}

    bool MoveNext() {
        m_current.reset();
        if (m_cursor.Advance(m_container.Count())) {
            m_current.emplace(m_read(m_cursor.Index()));
        }
        return m_current.has_value();
    }
    const Element& Current() const {
        m_cursor.RequireCurrent(m_current.has_value());
        return *m_current;
    }
    void Reset() {
        m_current.reset();
        m_cursor.Rewind();
        m_cursor.RequireUnchanged(m_container.Count());
    }

private:
    const Container& m_container;
    Cursor m_cursor;
    std::function<Element(int)> m_read;
    std::optional<Element> m_current;
};

/// An element as it is read from a container: a record is borrowed, and valid while the container holds it.
template <class T> struct InPlace {
    T Value;
};

template <class T> struct Marshal<InPlace<T>> {
    using Native = NativeOf<T>;
    static InPlace<T> Take(Native native) {
        if constexpr (IsProxy<T>) {
            return {T(T::Borrow(native))};
        } else {
            return {Marshal<T>::Take(native)};
        }
    }
};

/// A container that the binding builds for the length of one call.
struct TemporaryContainer {
    NativeObject Container;

    operator Handle() const { return Container.GetNativeHandle(); }
};

void CheckCopyRange(int index, int available, int arrayIndex, std::size_t arraySize, int count);

} // namespace tussel::services
