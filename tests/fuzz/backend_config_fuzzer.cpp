// Reads the backend's configuration document, as the local server makes it from content/backend, after the input has
// damaged it.

#include "backend/config/tussel_game_config.h"
#include "base/json.h"
#include "base/log.h"
#include "fuzz/damage.h"
#include "local/server/backend/config_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tussel;
    Log::SetOutputEnabled(false);
    static const std::string document =
        MakeConfigDocument(Balance(ContentDirectory() / "backend"), UtcTime{}).Write().Dump();
    try {
        TusselGameConfig().Parse(test::Damaged(document, {data, size}));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
