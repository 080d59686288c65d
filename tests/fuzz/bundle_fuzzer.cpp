// Opens a downloaded content bundle. Start it from tests/fuzz/corpus/bundle, a zip archive of content/bundle.

#include "app/session/content_bundle.h"
#include "base/bytes.h"
#include "base/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tussel;
    Log::SetOutputEnabled(false);
    ContentBundle bundle;
    bundle.Open(AsText({data, size}));
    return 0;
}
