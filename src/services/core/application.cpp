#include "services/core/application.h"

#include "services/binding/service_proxy.h"

#include <mutex>

namespace tussel::services {
namespace {

std::mutex loggerMutex;
Application::Logger managedLogger;

Application::Logger CurrentLogger() {
    const std::scoped_lock lock(loggerMutex);
    return managedLogger;
}

void OnLogMessage(const char* message) {
    try {
        if (const Application::Logger logger = CurrentLogger()) {
            logger(Marshal<std::string>::Lent(message));
        }
    } catch (...) {
        LogCallbackFailure("Application");
    }
}

} // namespace

void Application::SetLogger(Logger logger) {
    const auto forwarder = logger ? &OnLogMessage : nullptr;
    {
        const std::scoped_lock lock(loggerMutex);
        managedLogger.swap(logger);
    }
    Static<"SetLogger">(forwarder);
}

std::optional<Version> QENSDK::BorrowVersion(Handle record) {
    return record ? std::optional(Version(Version::Borrow(record))) : std::nullopt;
}

} // namespace tussel::services
