// Reads a bucket's listing as the object store sends it. Start it from tests/fuzz/corpus/bucket_listing.

#include "base/bytes.h"
#include "base/log.h"
#include "net/http/object_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tussel;
    Log::SetOutputEnabled(false);
    try {
        ObjectStore::ReadListing(AsText({data, size}));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
