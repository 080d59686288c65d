#pragma once

/// A map that lives in the library, which refuses missing and duplicate keys. It stores copies of what it is given.
/// As an argument or a result of a call, a std::map is copied to or from one of these.

#include "services/containers/enumerator.h"

#include <map>
#include <span>

namespace tussel::services {

template <Literal Class, class Key, class Value, AtEnd End = AtEnd::SaysModified>
class NativeMap : public Record<Class> {
    using Base = Record<Class>;
    /// For calls that only look for a key: a number cannot be refused.
    static constexpr After BY_KEY = std::is_enum_v<Key> ? LEAVE : RAISE;

public:
    using Pair = std::pair<Key, Value>;

    using Base::Base;
    NativeMap() : Base(Base::template New<"new_0">()) {}
    explicit NativeMap(const std::map<Key, Value>& entries) : NativeMap() {
        for (const auto& [key, value] : entries) {
            Add(key, value);
        }
    }

    int Count() const { return static_cast<int>(this->template Call<"size", std::uint32_t>()); }
    bool IsEmpty() const { return this->template Call<"empty", bool>(); }
    void Clear() const { this->template Call<"Clear">(); }
    Value Get(const Key& key) const { return this->template Call<"getitem", InPlace<Value>, RAISE>(key).Value; }
    void Set(const Key& key, const Value& value) const { this->template Call<"setitem", void, RAISE>(key, value); }
    void Add(const Key& key, const Value& value) const { this->template Call<"Add", void, RAISE>(key, value); }
    bool ContainsKey(const Key& key) const { return this->template Call<"ContainsKey", bool, BY_KEY>(key); }
    bool Remove(const Key& key) const { return this->template Call<"Remove", bool, BY_KEY>(key); }
    std::optional<Value> TryGetValue(const Key& key) const {
        return ContainsKey(key) ? std::optional<Value>(Get(key)) : std::nullopt;
    }

    /// Throws for a missing key. A record matches only if it is the very element that the map holds.
    bool Contains(const Key& key, const Value& value) const {
        if constexpr (IsProxy<Value>) {
            return Get(key).GetNativeHandle() == value.GetNativeHandle();
        } else {
            return Get(key) == value;
        }
    }
    bool Remove(const Key& key, const Value& value) const { return Contains(key, value) && Remove(key); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        if (const int count = Count(); count > 0) {
            const Handle iterator = this->template Call<"create_iterator_begin", Handle>();
            for (int i = 0; i < count; ++i) {
                keys.push_back(this->template Call<"get_next_key", Key>(iterator));
            }
            this->template Call<"destroy_iterator">(iterator);
        }
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Key& key : Keys()) {
            values.push_back(Get(key));
        }
        return values;
    }
    void CopyTo(std::span<Pair> array, int arrayIndex = 0) const {
        CheckCopyRange(0, Count(), arrayIndex, array.size(), Count());
        for (const Key& key : Keys()) {
            array[arrayIndex++] = Pair(key, Get(key));
        }
    }
    Enumerator<NativeMap, Pair> GetEnumerator() const {
        return {*this, End, [this, keys = Keys()](int index) { return Pair(keys[index], Get(keys[index])); }};
    }
    /// Copies that outlive this map.
    std::map<Key, Value> ToDictionary() const {
        std::map<Key, Value> dictionary;
        for (const Key& key : Keys()) {
            const Value borrowed = Get(key);
            dictionary.emplace(key, borrowed);
        }
        return dictionary;
    }
};

using StringDict = NativeMap<"StringDict", std::string, std::string>;
using TextMap = std::map<std::string, std::string>;

/// The native map that carries these entries. A record names its own, as `Map`.
template <class Key, class Value> struct MapOf : std::type_identity<typename Value::Map> {};
template <> struct MapOf<std::string, std::string> : std::type_identity<StringDict> {};

template <class Key, class Value> struct Marshal<std::map<Key, Value>> {
    using Plain = std::map<Key, Value>;
    using Map = typename MapOf<Key, Value>::type;
    using Native = Handle;
    static TemporaryContainer Pass(const Plain& entries) { return {Map(entries)}; }
    static Plain Lent(Handle map) { return map ? Map(Map::Borrow(map)).ToDictionary() : Plain(); }
    static Plain Take(Handle map) { return Lent(map); }
};

} // namespace tussel::services
