/*
 * Turns JSON into an AssetDatabase and back. Loading takes three passes: Declare creates the
 * assets under their ids, ReadFields fills them in, and AnnounceLoaded then calls Loaded on each.
 * Both load functions feed one Loader and end with Finish, which gives its database away. An
 * exception in any pass abandons the whole load, so a caller never gets a database that is partly
 * read.
 */
#include "lockstep/assets/asset_loader.h"

#include "base/json_file.h"
#include "base/scope_exit.h"
#include "lockstep/assets/asset_resolver.h"

#include <fmt/core.h>

#include <algorithm>

namespace tussel {
namespace {

constexpr std::string_view TYPE_MEMBER = "$type";
constexpr std::string_view GUID_MEMBER = "Guid";

// One for each thread, so that loads on different threads do not check links against each other's
// assets. It is set only while ReadFields runs.
thread_local const AssetDatabase* databaseBeingRead = nullptr;

/// Creates every asset before it reads any, so that a link can be checked at the place where it is written.
class Loader {
public:
    explicit Loader(const AssetTypes& types) : m_types(types) {}

    void Declare(const Json& document, std::string_view source, std::string_view defaultGuid) {
        const JsonReader reader(document, JsonDialect::Content, source);
        if (!document.IsArray()) {
            DeclareAsset(reader, source, defaultGuid);
            return;
        }
        // Elements get no default id, so each must bring its own Guid or be refused by Add. A
        // single object may go without: loaded from a folder, "sword.json" then becomes the asset
        // "sword".
        for (std::size_t i = 0; i < document.AsArray().size(); ++i) {
            DeclareAsset(reader.Element(i), source, {});
        }
    }

    AssetDatabase Finish() && {
        {
            // Ends before the database is moved out, since the scope holds a pointer to the
            // member.
            const AssetResolver::Scope inUse(m_database);
            ReadFields();
            AnnounceLoaded();
        }
        return std::move(m_database);
    }

private:
    struct Declared {
        // Stays valid as more assets are added, since the database holds each by pointer.
        SimAsset* Asset;
        // Points into the loader's AssetTypes, which must stay alive and unchanged until the load
        // is done.
        const AssetTypes::Type* Type;
        Json Fields;
        std::string Place;
    };

    void DeclareAsset(const JsonReader& reader, std::string_view source, std::string_view defaultGuid) {
        const std::string& typeName = reader.Member(TYPE_MEMBER).String();
        const AssetTypes::Type* type = m_types.Find(typeName);
        reader.Require(type != nullptr, TYPE_MEMBER, fmt::format("\"{}\" is not a known asset type", typeName));

        const auto guidMember = reader.FindMember(GUID_MEMBER);
        const std::string guid = guidMember ? guidMember->String() : std::string(defaultGuid);
        // A copy, because a document from LoadAssetFolders is gone by the time ReadFields runs.
        // Without the two members, only the type's own fields are left to read.
        Json fields = reader.Value();
        fields.Erase(TYPE_MEMBER);
        fields.Erase(GUID_MEMBER);
        try {
            SimAsset& asset = m_database.Add(guid, type->Create());
            m_declared.push_back({&asset, type, std::move(fields), fmt::format("{} ({})", source, guid)});
        } catch (const std::invalid_argument& error) {
            // An empty or taken id is thus reported as an error in the document, at its Guid
            // member.
            reader.Require(false, GUID_MEMBER, error.what());
        }
    }

    void ReadFields() {
        databaseBeingRead = &m_database;
        // Also runs when a read throws; otherwise later reads on this thread would check links
        // against a database that no longer exists.
        const ScopeExit done([] { databaseBeingRead = nullptr; });
        for (const Declared& entry : m_declared) {
            entry.Type->Read(JsonReader(entry.Fields, JsonDialect::Content, entry.Place), *entry.Asset);
        }
    }

    void AnnounceLoaded() {
        // Makes the order of the Loaded calls independent of the order of files and elements. Only
        // the entries move, not the assets.
        std::ranges::sort(m_declared, {}, [](const Declared& entry) { return std::string_view(entry.Asset->Guid); });
        for (const Declared& entry : m_declared) {
            try {
                entry.Asset->Loaded();
            } catch (const std::exception& error) {
                throw JsonError(fmt::format("{}: {}", entry.Place, error.what()));
            }
        }
    }

    const AssetTypes& m_types;
    AssetDatabase m_database;
    std::vector<Declared> m_declared;
};

} // namespace

const AssetTypes::Type* AssetTypes::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_types, name, &Type::Name);
    return found == m_types.end() ? nullptr : &*found;
}

const AssetTypes::Type* AssetTypes::Find(const SimAsset& asset) const {
    // Compares the exact class of the object: an asset whose class is not registered is not found
    // under a registered base class.
    const auto found = std::ranges::find(m_types, std::type_index(typeid(asset)), &Type::Class);
    return found == m_types.end() ? nullptr : &*found;
}

AssetDatabase LoadAssetFolders(const AssetTypes& types, const std::vector<Path>& folders) {
    Loader loader(types);
    for (const Path& folder : folders) {
        for (const Path& file : ListFiles(folder, ".json")) {
            loader.Declare(ParseJsonFile(file), file.native(), file.stem().native());
        }
    }
    return std::move(loader).Finish();
}

AssetDatabase LoadAssets(const AssetTypes& types, const Json& assets, std::string_view source) {
    Loader loader(types);
    loader.Declare(assets, source, {});
    return std::move(loader).Finish();
}

Json SaveAssets(const AssetTypes& types, const AssetDatabase& database) {
    Json::Array list;
    for (const SimAsset* asset : database.All()) {
        const AssetTypes::Type* type = types.Find(*asset);
        if (!type) {
            throw JsonError(fmt::format("the type of the asset \"{}\" is not registered", asset->Guid));
        }
        Json json = type->Write(*asset);
        Json::Object& members = json.AsObject();
        // The type's own Write gives neither member, and Declare needs both to read the list back,
        // as its elements have no default id.
        members.insert(members.begin(),
                       {{std::string(TYPE_MEMBER), type->Name}, {std::string(GUID_MEMBER), asset->Guid}});
        list.push_back(std::move(json));
    }
    return list;
}

const AssetDatabase* detail::DatabaseBeingRead() {
    return databaseBeingRead;
}

} // namespace tussel
