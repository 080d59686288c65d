/*
 * Brings the content bundle into memory and hands it to the ContentBundle. Download looks in the
 * cache under the bundle's address, fetches over HTTP if nothing is there, and then opens the
 * archive. A failed fetch or an unreadable archive leads to RetryAssetDownload, which counts down
 * and calls DownloadAssets again, so each attempt is a new routine. Only Finish and the path
 * without a bundle report completion.
 */
#include "app/session/asset_bundle_loader.h"

#include "app/session/content_bundle.h"
#include "app/state/game_config.h"
#include "base/digest.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "net/connect_settings.h"
#include "net/http/http_client.h"

namespace tussel {
namespace {

// Part of the cached file's name, so raising it makes files stored under the old number go unused.
constexpr int CACHE_VERSION = 1;
constexpr int NOT_FOUND = 404;
constexpr int RETRY_SECONDS = 3;
constexpr Seconds LONGEST_DOWNLOAD{120};

/// Holds one bundle, the newest: a build never asks for that of another.
class BundleCache {
public:
    // The address is hashed because its slashes cannot stand in a file name. Another commit
    // changes the address, and so the file.
    explicit BundleCache(const std::string& address)
        : m_file(Path(World::Current().DataFolder()) / "bundles" /
                 fmt::format("{}.{}.zip", ToHex(Sha256(address)), CACHE_VERSION)) {}

    std::optional<std::string> Load() const { return TryReadFile(m_file); }

    // Removes the whole folder, and with it the bundles of other builds. Errors are ignored, as a
    // leftover file only takes up space.
    void Clear() const {
        std::error_code ignored;
        std::filesystem::remove_all(m_file.parent_path(), ignored);
    }

    void Store(std::string_view archive) const {
        Clear();
        // A failed write is only logged: the caller still has the archive in memory and goes on
        // with it.
        try {
            WriteFile(m_file, archive);
        } catch (const FileError& error) {
            Log::Warning("The bundle will be fetched again next time: {}", error.what());
        }
    }

private:
    Path m_file;
};

} // namespace

std::string AssetBundleLoader::BundleAddress() {
    const std::string& commit = GameConfig::Commit();
    // A build without a commit asks for "android_unknown".
    return fmt::format("https://{}/{}/android_{}", WorldLocal<ConnectSettings>().ObjectStoreHost,
                       GameConfig::Data().AssetBundleS3Bucket, commit.empty() ? "unknown" : commit);
}

void AssetBundleLoader::DownloadAssets() {
    if (!GameConfig::UseAssetBundle()) {
        Log::Info("Not using asset bundle.");
        OnDoneDownloadingAssets();
        return;
    }
    m_display.ShowProgress(Caption());
    StartRoutine(Download());
}

Routine AssetBundleLoader::Download() {
    const std::string address = BundleAddress();
    Log::Info("Downloading asset bundle from \"{}\".", address);
    co_await Wait::FixedStep();

    const BundleCache cache(address);
    std::optional<std::string> archive = cache.Load();
    if (!archive) {
        HttpClient client({WorldLocal<ConnectSettings>().TrustedCa, LONGEST_DOWNLOAD});
        HttpTransfer transfer = client.Get(address);
        // Yields between polls so that the game keeps running. The progress is a fraction: 0.5 is
        // shown as 50%.
        while (!transfer.Poll()) {
            m_display.ShowProgress(fmt::format("{} {}%", Caption(), static_cast<int>(transfer.Progress() * 100)));
            co_await Wait::FixedStep();
        }
        const HttpResponse& response = transfer.Response();
        if (!response.IsSuccess()) {
            Log::Error("Unable to download assets: {} (HTTP code {})",
                       response.IsAnswered() ? response.Reason : response.Failure, response.Status);
            // Trying again would not make the bundle appear, so this is the one answer that ends
            // the attempts.
            if (response.Status == NOT_FOUND) {
                m_display.HideProgress();
                m_display.ShowDeadEnd(&StartupDisplay::PleaseUpdateMessage);
            } else {
                StartRoutine(RetryAssetDownload(RETRY_SECONDS));
            }
            // The retry runs as a routine of its own, and this one ends.
            co_return;
        }
        archive = response.Body;
        cache.Store(*archive);
    }

    Log::Info("Asset bundle download succeeded, reading content.");
    if (ContentBundle::Current().Open(*archive)) {
        Finish();
    } else {
        Log::Error("Unable to load bundle contents.");
        // The archive was cached before it was opened. Without this, the retry would load the same
        // unreadable file again instead of fetching it.
        cache.Clear();
        StartRoutine(RetryAssetDownload(RETRY_SECONDS));
    }
}

void AssetBundleLoader::Finish() {
    Log::Info("Done loading assets!");
    m_display.HideProgress();
    OnDoneDownloadingAssets();
}

Routine AssetBundleLoader::RetryAssetDownload(int timeout) {
    // For a timeout of 3, the display shows 3, 2 and 1 for a second each.
    for (int left = timeout; left > 0; --left) {
        m_display.ShowProgress(fmt::format("Unable to download assets (will retry in {}s)", left));
        co_await Wait::Seconds(1);
    }
    // Never reset, so later captions keep saying that it is retrying.
    m_retrying = true;
    DownloadAssets();
}

std::string AssetBundleLoader::Caption() const {
    return m_retrying ? "Downloading assets (retrying)..." : "Downloading assets...";
}

} // namespace tussel
