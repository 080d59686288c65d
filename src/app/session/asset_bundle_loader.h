#pragma once

#include "app/session/startup_display.h"

#include <functional>

namespace tussel {

/// Fetches and opens the content bundle of this build, from the cache if it is there. It tries again without limit,
/// unless the store has no such bundle: then the build is too old, and the start-up ends on a message that says so.
class AssetBundleLoader final : public Component {
public:
    /// Once for each DownloadAssets that succeeds.
    std::function<void()> OnDoneDownloadingAssets;

    /// The display must last as long as this does.
    explicit AssetBundleLoader(StartupDisplay& display) : m_display(display) {}

    static std::string BundleAddress();
    /// Completes at once in a build that uses no bundle.
    void DownloadAssets();

private:
    Routine Download();
    Routine RetryAssetDownload(int timeout);
    void Finish();
    std::string Caption() const;

    StartupDisplay& m_display;
    bool m_retrying = false;
};

} // namespace tussel
