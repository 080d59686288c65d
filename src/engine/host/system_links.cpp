/*
 * Checks how an address begins, records it, and passes it to the opener if there is one.
 */
#include "engine/host/system_links.h"

#include "base/log.h"
#include "engine/scene/world.h"

namespace tussel {

SystemLinks& SystemLinks::Current() {
    return WorldLocal<SystemLinks>();
}

void SystemLinks::Open(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:")) {
        Log::Warning("'{}' is not a web or mail address.", address);
        return;
    }
    // Recorded before the opener runs, so it is listed even if that throws.
    m_opened.push_back(address);
    if (Opener) {
        Opener(address);
    }
}

} // namespace tussel
