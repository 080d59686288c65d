#pragma once

/// The client's side of an object that lives in the library. A class derives from Proxy or Record and adds one row for
/// each entry point, giving its name, its result and whether it raises a parked error:
///
///     bool Show(const Text& placement) const { return Call<"Show", bool, RAISE>(placement); }
///
/// Like a pointer, a const proxy can still change its object.

#include "services/binding/call.h"

#include <concepts>
#include <memory>

namespace tussel::services {

/// A handle and, if it is owned, the entry that deletes it. Deletes at most once, whichever threads dispose it.
class NativeObject {
public:
    NativeObject(const char* className, Handle handle, Entry* deleter)
        : m_className(className), m_handle(handle), m_deleter(deleter) {}
    /// Leaves the other disposed.
    NativeObject(NativeObject&& other) noexcept;
    NativeObject& operator=(NativeObject&& other) noexcept;
    ~NativeObject() { Dispose(); }

    /// Throws the disposed-object error.
    Handle GetNativeHandle() const {
        if (IsDisposed()) {
            RaiseDisposed();
        }
        return m_handle;
    }
    bool IsDisposed() const { return m_disposed.load(std::memory_order_relaxed); }
    void Dispose() noexcept;

private:
    [[noreturn]] void RaiseDisposed() const;

    const char* m_className;
    Handle m_handle;
    Entry* m_deleter;
    std::atomic<bool> m_disposed = false;
};

/// A field of a native record, read and written through the library on every access. Only texts raise errors.
template <class T> class [[nodiscard]] Property {
public:
    Property(const NativeObject& record, Entry& get, Entry& set) : m_record(record), m_get(get), m_set(set) {}

    T Get() const { return Invoke<T>(m_get, MARK, m_record.GetNativeHandle()); }
    void Set(const T& value) const { Invoke<void>(m_set, MARK, m_record.GetNativeHandle(), value); }

private:
    static constexpr After MARK = std::is_same_v<T, Text> ? RAISE : LEAVE;

    const NativeObject& m_record;
    Entry& m_get;
    Entry& m_set;
};

template <std::size_t A, std::size_t B> constexpr auto Suffixed(const Literal<A>& name, const char (&suffix)[B]) {
    char joined[A + B - 1]{};
    for (std::size_t i = 0; i < sizeof joined; ++i) {
        joined[i] = i < A - 1 ? name.Chars[i] : suffix[i - (A - 1)];
    }
    return Literal(joined);
}

/// "Eraser_Erasure" is the class Erasure inside Eraser.
constexpr const char* SimpleClassName(const char* name) {
    return name + (std::string_view(name).rfind('_') + 1);
}

template <Literal Class> class Proxy : public NativeObject, protected Stubs<Class> {
public:
    explicit Proxy(NativeObject object) : NativeObject(std::move(object)) {}

    static NativeObject Own(Handle handle) { return {NAME, handle, &EntryOf<Class, "delete">::Get()}; }
    static NativeObject Borrow(Handle handle) { return {NAME, handle, nullptr}; }

protected:
    static constexpr const char* NAME = SimpleClassName(Class.Chars);

    template <Literal Member, After Mark = LEAVE, class... Args> static NativeObject New(const Args&... args) {
        NativeObject object = Own(Invoke<Handle>(EntryOf<Class, Member>::Get(), LEAVE, args...));
        Finish(Mark);
        return object;
    }

    template <Literal Member, class Result = void, After Mark = LEAVE, class... Args>
    Result Call(const Args&... args) const {
        return Invoke<Result>(EntryOf<Class, Member>::Get(), Mark, GetNativeHandle(), args...);
    }

    template <Literal Name, class T> Property<T> Field() const {
        return {*this, EntryOf<Class, Suffixed(Name, "_get")>::Get(), EntryOf<Class, Suffixed(Name, "_set")>::Get()};
    }
};

/// A proxy whose copy owns a native copy, made by the entry `Copy`.
template <Literal Class, Literal Copy = "new_1"> class Record : public Proxy<Class> {
public:
    explicit Record(NativeObject object) : Proxy<Class>(std::move(object)) {}
    Record(const Record& other) : Record(Proxy<Class>::template New<Copy, RAISE>(other.GetNativeHandle())) {}
    Record(Record&&) noexcept = default;
    Record& operator=(const Record& other) { return *this = Record(other); }
    Record& operator=(Record&&) noexcept = default;
};

template <class T>
concept IsProxy = std::is_base_of_v<NativeObject, T>;

/// A result is owned; a callback's argument is copied.
template <IsProxy T> struct Marshal<T> {
    using Native = Handle;
    static Handle Pass(const T& proxy) { return proxy.GetNativeHandle(); }
    static T Take(Handle handle) { return T(T::Own(handle)); }
    static T Lent(Handle handle) {
        const T borrowed(T::Borrow(handle));
        return T(borrowed);
    }
};

/// A callback's record that is not copied: it is disposed when the handler returns. Copy it to keep it.
template <IsProxy T> struct Marshal<std::shared_ptr<T>> {
    struct Loan : std::shared_ptr<T> {
        ~Loan() { this->get()->Dispose(); }
    };

    using Native = Handle;
    static Loan Lent(Handle handle) { return {std::make_shared<T>(T::Borrow(handle))}; }
};

} // namespace tussel::services
