#pragma once

/// A list that lives in the library, which checks its indexes. It stores copies of what it is given.
/// As an argument or a result of a call, a std::vector is copied to or from one of these.

#include "services/containers/enumerator.h"

#include <span>

namespace tussel::services {

template <Literal Class, class Element, AtEnd End = AtEnd::SaysModified> class NativeList : public Record<Class> {
    using Base = Record<Class>;
    /// For calls that take an element and no index: a byte cannot be refused.
    static constexpr After BY_VALUE = std::is_arithmetic_v<Element> ? LEAVE : RAISE;
    static constexpr bool SEARCHABLE = !IsProxy<Element>;

public:
    using Base::Base;
    NativeList() : Base(Base::template New<"new_0">()) {}
    explicit NativeList(int capacity) : Base(Base::template New<"new_2", RAISE>(capacity)) {}
    explicit NativeList(const std::vector<Element>& elements) : NativeList() {
        for (const Element& element : elements) {
            Add(element);
        }
    }
    static NativeList Repeat(const Element& value, int count) {
        return Base::template Static<"Repeat", NativeList, RAISE>(value, count);
    }

    int Count() const { return static_cast<int>(this->template Call<"size", std::uint32_t>()); }
    int Capacity() const { return static_cast<int>(this->template Call<"capacity", std::uint32_t>()); }
    void SetCapacity(int capacity) const {
        if (capacity < Count()) {
            throw NativeError(ErrorKind::ArgumentOutOfRange, "The capacity is less than the count.", "Capacity");
        }
        this->template Call<"reserve">(static_cast<std::uint32_t>(capacity));
    }

    Element Get(int index) const { return this->template Call<"getitem", InPlace<Element>, RAISE>(index).Value; }
    Element GetCopy(int index) const { return this->template Call<"getitemcopy", Element, RAISE>(index); }
    NativeList GetRange(int from, int count) const {
        return this->template Call<"GetRange", NativeList, RAISE>(from, count);
    }
    void Set(int index, const Element& value) const { Change<"setitem">(index, value); }
    void SetRange(int index, const NativeList& values) const { Change<"SetRange">(index, values); }
    void Add(const Element& value) const { Change<"Add", BY_VALUE>(value); }
    void AddRange(const NativeList& values) const { Change<"AddRange">(values); }
    void Insert(int index, const Element& value) const { Change<"Insert">(index, value); }
    void InsertRange(int index, const NativeList& values) const { Change<"InsertRange">(index, values); }
    void RemoveAt(int index) const { Change<"RemoveAt">(index); }
    void RemoveRange(int index, int count) const { Change<"RemoveRange">(index, count); }
    void Reverse() const { Change<"Reverse_0", LEAVE>(); }
    void Reverse(int index, int count) const { Change<"Reverse_1">(index, count); }
    void Clear() const { Change<"Clear", LEAVE>(); }

    bool Contains(const Element& value) const
        requires SEARCHABLE
    {
        return Search<"Contains", bool>(value);
    }
    bool Remove(const Element& value) const
        requires SEARCHABLE
    {
        return Search<"Remove", bool>(value);
    }
    int IndexOf(const Element& value) const
        requires SEARCHABLE
    {
        return Search<"IndexOf", int>(value);
    }
    int LastIndexOf(const Element& value) const
        requires SEARCHABLE
    {
        return Search<"LastIndexOf", int>(value);
    }

    void CopyTo(std::span<Element> array, int arrayIndex = 0) const { CopyTo(0, array, arrayIndex, Count()); }
    void CopyTo(int index, std::span<Element> array, int arrayIndex, int count) const {
        CheckCopyRange(index, Count(), arrayIndex, array.size(), count);
        for (int i = 0; i < count; ++i) {
            array[arrayIndex + i] = GetCopy(index + i);
        }
    }
    Enumerator<NativeList, Element> GetEnumerator() const {
        return {*this, End, [this](int index) { return Get(index); }};
    }
    /// Copies that outlive this list.
    std::vector<Element> ToList() const {
        std::vector<Element> list;
        for (int i = 0, count = Count(); i < count; ++i) {
            const Element borrowed = Get(i);
            list.push_back(borrowed);
        }
        return list;
    }

private:
    template <Literal Member, After Mark = RAISE, class... Args> void Change(const Args&... args) const {
        this->template Call<Member, void, Mark>(args...);
    }
    template <Literal Member, class Result> Result Search(const Element& value) const {
        return this->template Call<Member, Result, BY_VALUE>(value);
    }
};

using StringList = NativeList<"StringList", std::string>;
using ByteList = NativeList<"ByteList", std::uint8_t>;
using TextList = std::vector<std::string>;

/// The native list that carries this element. A record names its own, as `List`.
template <class Element> struct ListOf : std::type_identity<typename Element::List> {};
template <> struct ListOf<std::string> : std::type_identity<StringList> {};
template <> struct ListOf<std::uint8_t> : std::type_identity<ByteList> {};

template <class Element> struct Marshal<std::vector<Element>> {
    using List = typename ListOf<Element>::type;
    using Native = Handle;
    static TemporaryContainer Pass(const std::vector<Element>& elements) { return {List(elements)}; }
    static std::vector<Element> Lent(Handle list) {
        return list ? List(List::Borrow(list)).ToList() : std::vector<Element>();
    }
    static std::vector<Element> Take(Handle list) { return Lent(list); }
};

} // namespace tussel::services
