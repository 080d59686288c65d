#pragma once

#include "lockstep/assets/asset_database.h"

namespace tussel {

/// Finds assets in the database that is in use. Records hold nothing but ids, so this is how they reach their assets.
class AssetResolver {
public:
    /// Puts a database in use while it lives; the database must stay where it is meanwhile. Of several scopes the
    /// newest counts, and they may end in any order.
    class Scope {
    public:
        explicit Scope(const AssetDatabase& database);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        friend AssetResolver;

        const AssetDatabase* m_database;
        Scope* m_older;
    };

    /// An empty database when none is in use.
    static const AssetDatabase& Database() { return m_newest ? *m_newest->m_database : EmptyDatabase(); }

    /// Null for an unknown id or an asset of another type.
    template <class Asset = SimAsset> static Asset* Find(std::int32_t id) { return Database().Find<Asset>(id); }
    template <class Asset = SimAsset> static Asset* Find(std::string_view guid) { return Database().Find<Asset>(guid); }

private:
    static const AssetDatabase& EmptyDatabase();

    static inline Scope* m_newest = nullptr;
};

} // namespace tussel
