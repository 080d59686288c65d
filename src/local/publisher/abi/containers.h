#pragma once

/// The entry points of a std::vector or a std::map, with every index and key checked.

#include "local/publisher/abi/export.h"

#include <algorithm>

namespace tussel::publisher {

/// Throws unless `count` elements from `index` on lie within `size`.
inline void CheckRange(std::size_t size, int index, int count) {
    if (index < 0 || count < 0 || static_cast<std::size_t>(index) + count > size) {
        throw BadArgument{BadArgument::OutOfRange, "The index or count is out of range.", "index"};
    }
}

/// Lists that are inserted come by value, since a list may be inserted into itself.
template <class List> struct ListEntries {
    using Element = typename List::value_type;

    static auto At(List& list, int index, int count) {
        CheckRange(list.size(), index, count);
        return list.begin() + index;
    }
    static std::size_t Count(int count) {
        CheckRange(SIZE_MAX, 0, count);
        return count;
    }

    static List WithCapacity(int capacity) {
        List list;
        list.reserve(Count(capacity));
        return list;
    }
    static List Copy(const List& list) { return list; }
    static List Repeat(const Element& value, int count) { return List(Count(count), value); }
    static std::uint32_t Size(const List& list) { return list.size(); }
    static std::uint32_t Capacity(const List& list) { return list.capacity(); }
    static void Reserve(List& list, std::uint32_t count) { list.reserve(count); }
    static void Clear(List& list) { list.clear(); }

    static const Element& Get(List& list, int index) { return *At(list, index, 1); }
    static Element GetCopy(List& list, int index) { return Get(list, index); }
    static List GetRange(List& list, int index, int count) {
        const auto first = At(list, index, count);
        return List(first, first + count);
    }
    static void Set(List& list, int index, const Element& value) { *At(list, index, 1) = value; }
    static void SetRange(List& list, int index, List values) {
        std::move(values.begin(), values.end(), At(list, index, Size(values)));
    }
    static void Add(List& list, const Element& value) { list.push_back(value); }
    static void AddRange(List& list, const List& values) { InsertRange(list, Size(list), values); }
    static void Insert(List& list, int index, const Element& value) { InsertRange(list, index, {value}); }
    static void InsertRange(List& list, int index, List values) {
        list.insert(At(list, index, 0), values.begin(), values.end());
    }
    static void RemoveAt(List& list, int index) { RemoveRange(list, index, 1); }
    static void RemoveRange(List& list, int index, int count) {
        const auto first = At(list, index, count);
        list.erase(first, first + count);
    }
    static void Reverse(List& list) { ReverseRange(list, 0, Size(list)); }
    static void ReverseRange(List& list, int index, int count) {
        const auto first = At(list, index, count);
        std::reverse(first, first + count);
    }

    static bool Contains(const List& list, const Element& value) { return IndexOf(list, value) >= 0; }
    static int IndexOf(const List& list, const Element& value) {
        const auto found = std::find(list.begin(), list.end(), value);
        return found == list.end() ? -1 : found - list.begin();
    }
    static int LastIndexOf(const List& list, const Element& value) {
        return list.rend() - std::find(list.rbegin(), list.rend(), value) - 1;
    }
    static bool Remove(List& list, const Element& value) {
        const int index = IndexOf(list, value);
        if (index >= 0) {
            RemoveAt(list, index);
        }
        return index >= 0;
    }
};

template <class Map> struct MapEntries {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;
    using Iterator = typename Map::const_iterator;

    static const auto& At(const Map& map, Iterator position) {
        if (position == map.end()) {
            throw BadArgument{BadArgument::OutOfRange, "The key is not in the map.", "key"};
        }
        return *position;
    }

    static Map Copy(const Map& map) { return map; }
    static std::uint32_t Size(const Map& map) { return map.size(); }
    static bool Empty(const Map& map) { return map.empty(); }
    static void Clear(Map& map) { map.clear(); }
    static const Value& Get(const Map& map, const Key& key) { return At(map, map.find(key)).second; }
    static void Set(Map& map, const Key& key, const Value& value) { map.insert_or_assign(key, value); }
    static bool ContainsKey(const Map& map, const Key& key) { return map.contains(key); }
    static bool Remove(Map& map, const Key& key) { return map.erase(key) > 0; }
    static void Add(Map& map, const Key& key, const Value& value) {
        if (!map.emplace(key, value).second) {
            throw BadArgument{BadArgument::Invalid, "The key is already in the map.", "key"};
        }
    }
    static Iterator Begin(const Map& map) { return map.begin(); }
    static const Key& NextKey(const Map& map, Iterator& next) {
        const Key& key = At(map, next).first;
        ++next;
        return key;
    }
    static void DestroyIterator(const Map&, Iterator* iterator) { delete iterator; }
};

#define QEN_LIST(List)                                                                                                 \
    QEN_NEW_N(List, 0);                                                                                                \
    QEN_FUNCTION(new_##List##_1, &ListEntries<List>::Copy);                                                            \
    QEN_FUNCTION(new_##List##_2, &ListEntries<List>::WithCapacity);                                                    \
    QEN_FUNCTION(List##_Repeat, &ListEntries<List>::Repeat);                                                           \
    QEN_FUNCTION(List##_size, &ListEntries<List>::Size);                                                               \
    QEN_FUNCTION(List##_capacity, &ListEntries<List>::Capacity);                                                       \
    QEN_FUNCTION(List##_reserve, &ListEntries<List>::Reserve);                                                         \
    QEN_FUNCTION(List##_Clear, &ListEntries<List>::Clear);                                                             \
    QEN_FUNCTION(List##_getitem, &ListEntries<List>::Get);                                                             \
    QEN_FUNCTION(List##_getitemcopy, &ListEntries<List>::GetCopy);                                                     \
    QEN_FUNCTION(List##_GetRange, &ListEntries<List>::GetRange);                                                       \
    QEN_FUNCTION(List##_setitem, &ListEntries<List>::Set);                                                             \
    QEN_FUNCTION(List##_SetRange, &ListEntries<List>::SetRange);                                                       \
    QEN_FUNCTION(List##_Add, &ListEntries<List>::Add);                                                                 \
    QEN_FUNCTION(List##_AddRange, &ListEntries<List>::AddRange);                                                       \
    QEN_FUNCTION(List##_Insert, &ListEntries<List>::Insert);                                                           \
    QEN_FUNCTION(List##_InsertRange, &ListEntries<List>::InsertRange);                                                 \
    QEN_FUNCTION(List##_RemoveAt, &ListEntries<List>::RemoveAt);                                                       \
    QEN_FUNCTION(List##_RemoveRange, &ListEntries<List>::RemoveRange);                                                 \
    QEN_FUNCTION(List##_Reverse_0, &ListEntries<List>::Reverse);                                                       \
    QEN_FUNCTION(List##_Reverse_1, &ListEntries<List>::ReverseRange);                                                  \
    QEN_DELETE(List)

#define QEN_SEARCHABLE_LIST(List)                                                                                      \
    QEN_LIST(List);                                                                                                    \
    QEN_FUNCTION(List##_Contains, &ListEntries<List>::Contains);                                                       \
    QEN_FUNCTION(List##_IndexOf, &ListEntries<List>::IndexOf);                                                         \
    QEN_FUNCTION(List##_LastIndexOf, &ListEntries<List>::LastIndexOf);                                                 \
    QEN_FUNCTION(List##_Remove, &ListEntries<List>::Remove)

#define QEN_MAP(Map)                                                                                                   \
    QEN_NEW_N(Map, 0);                                                                                                 \
    QEN_FUNCTION(new_##Map##_1, &MapEntries<Map>::Copy);                                                               \
    QEN_FUNCTION(Map##_size, &MapEntries<Map>::Size);                                                                  \
    QEN_FUNCTION(Map##_empty, &MapEntries<Map>::Empty);                                                                \
    QEN_FUNCTION(Map##_Clear, &MapEntries<Map>::Clear);                                                                \
    QEN_FUNCTION(Map##_getitem, &MapEntries<Map>::Get);                                                                \
    QEN_FUNCTION(Map##_setitem, &MapEntries<Map>::Set);                                                                \
    QEN_FUNCTION(Map##_ContainsKey, &MapEntries<Map>::ContainsKey);                                                    \
    QEN_FUNCTION(Map##_Add, &MapEntries<Map>::Add);                                                                    \
    QEN_FUNCTION(Map##_Remove, &MapEntries<Map>::Remove);                                                              \
    QEN_FUNCTION(Map##_create_iterator_begin, &MapEntries<Map>::Begin);                                                \
    QEN_FUNCTION(Map##_get_next_key, &MapEntries<Map>::NextKey);                                                       \
    QEN_FUNCTION(Map##_destroy_iterator, &MapEntries<Map>::DestroyIterator);                                           \
    QEN_DELETE(Map)

} // namespace tussel::publisher
