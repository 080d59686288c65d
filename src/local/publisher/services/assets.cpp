#include "base/digest.h"
#include "base/text.h"
#include "local/publisher/abi/containers.h"
#include "local/publisher/identity/session.h"

namespace tussel::publisher {
namespace {

/// Stands in for the delivery service.
constexpr const char* CDN = "cdn";
constexpr const char* ON_DEVICE = "assets";

struct Assets_Info {
    std::string Name;
    std::string Hash;
    std::string CdnUrl;
    std::int64_t Size = 0;

    std::string ToString() const { return Name + " (" + std::to_string(Size) + " bytes, " + Hash + ')'; }
};

using AssetsInfoDict = std::map<std::string, Assets_Info>;

/// Empty unless the name stays inside the folder and there is such a file.
std::optional<Path> FindAsset(const char* folder, const std::string& name) {
    const auto leaves = [](std::string_view step) { return step.empty() || step == "." || step == ".."; };
    if (!Runtime::Get().HasHost() || std::ranges::any_of(Split(name, '/'), leaves)) {
        return std::nullopt;
    }
    const Path file = Runtime::Get().Folder() / folder / name;
    std::error_code unreadable;
    return is_regular_file(file, unreadable) ? std::optional(file) : std::nullopt;
}

TextList NamesIn(const char* folder) {
    const Path root = Runtime::Get().Folder() / folder;
    TextList names;
    for (const Path& file : ListFiles(root)) {
        names.push_back(file.lexically_relative(root));
    }
    return names;
}

TextList NotOnCdn(TextList names) {
    std::erase_if(names, [](const std::string& name) { return FindAsset(CDN, name).has_value(); });
    return names;
}

AssetsInfoDict Describe(const TextList& names) {
    AssetsInfoDict infos;
    for (const std::string& name : names) {
        const Path file = FindAsset(CDN, name).value();
        const std::string content = ReadFile(file);
        infos[name] = {name, ToHex(Sha256(content)), "file://" + file.string(), std::ssize(content)};
    }
    return infos;
}

/// An asset's text is the path of its copy on the device. Progress is counted in assets.
class Assets : public SessionService {
public:
    enum class Error { AssetNotFound = -1, Other = -100 };
    using SessionService::SessionService;

    Text Get(const std::string& name) const {
        const auto file = FindAsset(ON_DEVICE, name);
        return file ? Text(file->string()) : std::nullopt;
    }
    Text GetChecksum(const std::string& name) const {
        const Text file = Get(name);
        return file ? Text(ToHex(Sha256(ReadFile(*file)))) : std::nullopt;
    }

    void LoadReporting(const TextList& names, Cookie success, Cookie failure, Cookie progress) {
        IfAllExist(names, failure, [=, this] { Copy(names, success, progress); });
    }
    void Load(const TextList& names, Cookie success, Cookie failure) { LoadReporting(names, success, failure, 0); }
    // A copy is over within one update, so it never times out.
    void LoadReportingWithin(const TextList& names, int, Cookie success, Cookie failure, Cookie progress) {
        LoadReporting(names, success, failure, progress);
    }
    void LoadWithin(const TextList& names, int, Cookie success, Cookie failure) { Load(names, success, failure); }

    void LoadMetadata(const TextList& names, Cookie success, Cookie failure) {
        IfAllExist(names, failure, [=, this] { OnMetadata(success, Describe(names)); });
    }
    void LoadAllMetadata(Cookie success, Cookie failure) {
        IfAllExist({}, failure, [=, this] { OnMetadata(success, Describe(NamesIn(CDN))); });
    }

    void RemoveObsolete(Cookie complete, Cookie failure) {
        const auto work = [=, this] {
            const TextList obsolete = NotOnCdn(NamesIn(ON_DEVICE));
            for (const std::string& name : obsolete) {
                remove(Runtime::Get().Folder() / ON_DEVICE / name);
            }
            OnRemoved(complete, obsolete);
        };
        Later(work, Failing(OnRemovalFailed, failure, Error::Other));
    }

    Director<void(Error, std::string)> OnRemovalFailed;
    Director<void(TextMap, TextList, double, double)> OnProgress;
    Director<void(AssetsInfoDict)> OnMetadata;
    Director<void(TextMap)> OnLoaded;
    Director<void(TextList, TextList, Error, std::string)> OnError;
    Director<void(TextList)> OnRemoved;

private:
    void IfAllExist(const TextList& names, Cookie failure, const std::function<void()>& work) {
        const auto checked = [=, this] {
            if (const TextList missing = NotOnCdn(names); !missing.empty()) {
                return OnError(failure, names, missing, Error::AssetNotFound, "There is no such asset.");
            }
            work();
        };
        Later(checked, [=, this](const std::string& message) { OnError(failure, names, {}, Error::Other, message); });
    }

    void Copy(const TextList& names, Cookie success, Cookie progress) {
        const Owner self = Self();
        TextMap loaded;
        for (auto name = names.begin(); name != names.end(); ++name) {
            const Path copy = Runtime::Get().Folder() / ON_DEVICE / *name;
            WriteFile(copy, ReadFile(FindAsset(CDN, *name).value()));
            loaded[*name] = copy;
            OnProgress(progress, loaded, TextList(name + 1, names.end()), names.size(), name + 1 - names.begin());
            if (self.expired()) {
                return;
            }
        }
        OnLoaded(success, loaded);
    }
};

} // namespace

QEN_NEW_N(Assets, 0, Identity);
QEN_FUNCTION(new_Assets_1, [](const Identity& session, bool /*resume*/) { return new Assets(session); });
QEN_DELETE(Assets);
QEN_DIRECTORS(Assets, &Assets::OnRemovalFailed, &Assets::OnProgress, &Assets::OnMetadata, &Assets::OnLoaded,
              &Assets::OnError, &Assets::OnRemoved);
QEN_METHOD(Assets, Get);
QEN_METHOD(Assets, GetChecksum);
QEN_METHOD_AS(Assets, Load_0, LoadReporting);
QEN_METHOD_AS(Assets, Load_1, Load);
QEN_METHOD_AS(Assets, Load_2, LoadReportingWithin);
QEN_METHOD_AS(Assets, Load_3, LoadWithin);
QEN_METHOD_AS(Assets, LoadMetadata_0, LoadMetadata);
QEN_METHOD_AS(Assets, LoadMetadata_1, LoadAllMetadata);
QEN_METHOD_AS(Assets, RemoveObsoleteAssets_0, RemoveObsolete);
QEN_FUNCTION(Assets_RemoveObsoleteAssets_1, [](Assets& assets, Cookie done) { assets.RemoveObsolete(done, 0); });
QEN_FUNCTION(Assets_RemoveObsoleteAssets_2, [](Assets& assets) { assets.RemoveObsolete(0, 0); });

QEN_NEW(Assets_Info);
QEN_DELETE(Assets_Info);
QEN_PROPERTY(Assets_Info, Name);
QEN_PROPERTY(Assets_Info, Hash);
QEN_PROPERTY(Assets_Info, CdnUrl);
QEN_PROPERTY(Assets_Info, Size);
QEN_METHOD(Assets_Info, ToString);
QEN_MAP(AssetsInfoDict);

} // namespace tussel::publisher
