#pragma once

/// The two ways to name an asset. Both resolve through the AssetResolver, to null when they are empty, unknown or
/// name an asset of another type; `->` and `*` throw in that case. The asset's type need only be declared until then.

#include "lockstep/assets/asset_resolver.h"
#include "lockstep/serialization/sim_bit_stream.h"

namespace tussel {

namespace detail {
[[noreturn]] void ThrowMissingAsset(std::int32_t id);
[[noreturn]] void ThrowMissingAsset(std::string_view guid);

template <class T, class Key> const T* RequireAsset(const T* asset, const Key& key) {
    if (!asset) {
        ThrowMissingAsset(key);
    }
    return asset;
}
} // namespace detail

/// By numeric id, for the records of a frame: four bytes of plain data.
template <class T> struct AssetRef {
    std::int32_t Id = 0;

    constexpr AssetRef() = default;
    AssetRef(const T* asset) : Id(asset ? asset->Id : 0) {}
    static constexpr AssetRef FromGuid(std::string_view guid) {
        AssetRef ref;
        ref.Id = AssetIdOf(guid);
        return ref;
    }

    const T* Asset() const { return AssetResolver::Find<T>(Id); }
    const T* operator->() const { return detail::RequireAsset(Asset(), Id); }
    const T& operator*() const { return *operator->(); }
    constexpr bool IsEmpty() const { return Id == 0; }

    void Serialize(SimBitStream& stream) { stream.Serialize(Id); }
    constexpr std::int32_t GetHashCode() const { return Id; }
    constexpr bool operator==(const AssetRef&) const = default;
};

/// By string id, for assets and configuration. In JSON it is that string, and is checked when its asset is loaded.
template <class T> struct AssetLink {
    std::string Guid;
    /// Only a hint, which saves hashing the string each time.
    mutable std::int32_t LastId = 0;

    const T* Instance() const {
        if (const T* asset = AssetResolver::Find<T>(LastId); asset && asset->Guid == Guid) {
            return asset;
        }
        LastId = AssetIdOf(Guid);
        return AssetResolver::Find<T>(Guid);
    }
    const T* operator->() const { return detail::RequireAsset(Instance(), Guid); }
    const T& operator*() const { return *operator->(); }
    AssetRef<T> Ref() const { return AssetRef<T>::FromGuid(Guid); }
    bool IsEmpty() const { return Guid.empty(); }

    /// An empty link is written as no string, as every client must write it; an empty string reads back as well.
    void Serialize(SimBitStream& stream) {
        if (stream.IsReading() || !Guid.empty()) {
            stream.Serialize(Guid);
        } else {
            stream.Write(std::optional<std::string>());
        }
    }
    std::int32_t GetHashCode() const { return AssetIdOf(Guid); }
    bool operator==(const AssetLink& other) const { return Guid == other.Guid; }
};

} // namespace tussel
