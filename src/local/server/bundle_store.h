#pragma once

#include "base/files.h"
#include "local/server/web/web_host.h"

namespace tussel {

/// Stands in for the object store that holds the content bundle. It has one object, "/<bucket>/android_<commit>", named
/// after the build record: a zip archive of the folder. Without a build record it has none.
WebService BundleStore(const Path& buildRecord, const Path& bundleFolder);

} // namespace tussel
