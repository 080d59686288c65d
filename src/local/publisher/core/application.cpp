#include "local/publisher/abi/export.h"
#include "local/publisher/core/runtime.h"

namespace tussel::publisher {
namespace {

struct Version {
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
    int Hotfix = 0;
    std::string String;
};

/// The module is its own engine, so this is the version of both.
const Version& ModuleVersion() {
    static Version version{1, 0, 0, 0, "1.0.0.0"};
    return version;
}

/// Time-outs, addresses, keys and paths are accepted and not used: the module reaches no server, and its host says
/// where its files go.
struct Application {
    static void Initialize() { Runtime::Get().Start(); }
    static void UrlOpened(const std::string& url) { Runtime::Get().DeepLink = url; }

    static void Update() { Runtime::Get().Update(); }
    static void Destroy() { Runtime::Get().Stop(); }
    static void Activate() { TraceOnceStarted("Activated."); }
    static void Suspend() { TraceOnceStarted("Suspended."); }

    static void SetLogger(void (*logger)(const char*)) { Runtime::Get().Logger = logger; }
    static void EnableInternalLogger() { Runtime::Get().InternalLogger = true; }
    static void DisableInternalLogger() { Runtime::Get().InternalLogger = false; }
    static bool IsInternalLoggerEnabled() { return Runtime::Get().InternalLogger; }
    static void LogRemote(int level, const std::string& tag, const std::string& message) {
        Runtime::Get().Record("log", "", tag, {{"level", std::to_string(level)}, {"message", message}});
    }

    static void TraceOnceStarted(const char* message) {
        if (Runtime::Get().IsStarted()) {
            Runtime::Get().Trace(message);
        }
    }
};

} // namespace

QEN_FUNCTION(OrvaneSdkMajor_get, [] { return ModuleVersion().Major; });
QEN_FUNCTION(OrvaneSdkMinor_get, [] { return ModuleVersion().Minor; });
QEN_FUNCTION(OrvaneSdkRevision_get, [] { return ModuleVersion().Revision; });
QEN_FUNCTION(OrvaneSdkHotfix_get, [] { return ModuleVersion().Hotfix; });
QEN_FUNCTION(OrvaneSdkVersion_get, [] { return ModuleVersion().Major * 100 + ModuleVersion().Minor; });
QEN_FUNCTION(SdkVersion_get, &ModuleVersion);
QEN_FUNCTION(EngineVersion_get, &ModuleVersion);

QEN_NEW(Version);
QEN_DELETE(Version);
QEN_PROPERTY(Version, Major);
QEN_PROPERTY(Version, Minor);
QEN_PROPERTY(Version, Revision);
QEN_PROPERTY(Version, Hotfix);
QEN_PROPERTY(Version, String);

QEN_NEW(Application);
QEN_DELETE(Application);
QEN_FUNCTION(Application_Initialize_0, [](const std::string&, const std::string&) { Application::Initialize(); });
QEN_FUNCTION(Application_Initialize_1, [](const std::string&) { Application::Initialize(); });
QEN_METHOD_AS(Application, Initialize_2, Initialize);
QEN_FUNCTION(Application_InitializeWithPath_0, [](const std::string&) { Application::Initialize(); });
QEN_METHOD_AS(Application, InitializeWithPath_1, Initialize);
QEN_METHOD(Application, Update);
QEN_METHOD(Application, Activate);
QEN_METHOD(Application, Suspend);
QEN_METHOD(Application, Destroy);
QEN_FUNCTION(Application_ServerProduction_get, [] { return std::string("local://production"); });
QEN_FUNCTION(Application_ServerStaging_get, [] { return std::string("local://staging"); });
QEN_FUNCTION(Application_ServerDevelopment_get, [] { return std::string("local://development"); });
QEN_FUNCTION(Application_SetRequestTimeout, [](int) {});
QEN_FUNCTION(Application_OverwriteServiceConfiguration, [](const std::string&, const std::string&, const TextMap&) {});
QEN_FUNCTION(Application_StartExternalAnalyticsSession, [](const std::string&) {});
QEN_FUNCTION(Application_UrlOpened_0, [](const std::string& url, const std::string&) { Application::UrlOpened(url); });
QEN_METHOD_AS(Application, UrlOpened_1, UrlOpened);
QEN_FUNCTION(Application_RequestRatingsPrompt, [] {});
QEN_FUNCTION(Application_IsRatingsPromptSupported, [] { return false; });
QEN_METHOD(Application, SetLogger);
QEN_METHOD(Application, EnableInternalLogger);
QEN_METHOD(Application, DisableInternalLogger);
QEN_METHOD(Application, IsInternalLoggerEnabled);
QEN_METHOD(Application, LogRemote);

} // namespace tussel::publisher
