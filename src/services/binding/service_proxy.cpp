#include "services/binding/service_proxy.h"

#include "base/log.h"

namespace tussel::services {

void LogCallbackFailure(const char* className) noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("[Qen.{}] A callback failed: {}", className, error.what());
    } catch (...) {
        Log::Error("[Qen.{}] A callback failed", className);
    }
}

} // namespace tussel::services
