#pragma once

/// The publisher library as a whole: its start, its frame, its log and its version.

#include "services/containers/native_map.h"

namespace tussel::services {

class Version : public Proxy<"Version"> {
public:
    using Proxy::Proxy;
    Version() : Proxy(New<"new">()) {}

    Property<int> Major() const { return Field<"Major", int>(); }
    Property<int> Minor() const { return Field<"Minor", int>(); }
    Property<int> Revision() const { return Field<"Revision", int>(); }
    Property<int> Hotfix() const { return Field<"Hotfix", int>(); }
    Property<Text> String() const { return Field<"String", Text>(); }
};

class Application : public Proxy<"Application"> {
public:
    enum class LogLevel { LoglevelError = 1, LoglevelWarning, LoglevelInfo, LoglevelDebug };
    using Logger = std::function<void(const std::string& debugInfo)>;

    Application() : Proxy(New<"new">()) {}

    static void Initialize(const Text& publisher, const Text& product) {
        Static<"Initialize_0", void, RAISE>(publisher, product);
    }
    static void Initialize(const Text& publisher) { Static<"Initialize_1", void, RAISE>(publisher); }
    static void Initialize() { Static<"Initialize_2">(); }
    static void InitializeWithPath(const Text& path) { Static<"InitializeWithPath_0", void, RAISE>(path); }
    static void InitializeWithPath() { Static<"InitializeWithPath_1">(); }
    /// Once a frame. The handlers of all services run in here.
    static void Update() { Static<"Update">(); }
    static void Activate() { Static<"Activate">(); }
    static void Suspend() { Static<"Suspend">(); }
    static void Destroy() { Static<"Destroy">(); }

    static Text ServerProduction() { return Static<"ServerProduction_get", Text>(); }
    static Text ServerStaging() { return Static<"ServerStaging_get", Text>(); }
    static Text ServerDevelopment() { return Static<"ServerDevelopment_get", Text>(); }
    static void SetRequestTimeout(int milliseconds) { Static<"SetRequestTimeout">(milliseconds); }
    static void OverwriteServiceConfiguration(const Text& name, const Text& url, const TextMap& parameters) {
        Static<"OverwriteServiceConfiguration", void, RAISE>(name, url, parameters);
    }

    static void UrlOpened(const Text& url, const Text& source) { Static<"UrlOpened_0", void, RAISE>(url, source); }
    static void UrlOpened(const Text& url) { Static<"UrlOpened_1", void, RAISE>(url); }
    static void StartExternalAnalyticsSession(const Text& apiKey) {
        Static<"StartExternalAnalyticsSession", void, RAISE>(apiKey);
    }
    static void RequestRatingsPrompt() { Static<"RequestRatingsPrompt">(); }
    static bool IsRatingsPromptSupported() { return Static<"IsRatingsPromptSupported", bool>(); }

    /// The sink runs on the thread that logs. An empty one ends the forwarding.
    static void SetLogger(Logger logger);
    static void EnableInternalLogger() { Static<"EnableInternalLogger">(); }
    static void DisableInternalLogger() { Static<"DisableInternalLogger">(); }
    static bool IsInternalLoggerEnabled() { return Static<"IsInternalLoggerEnabled", bool>(); }
    static void LogRemote(LogLevel level, const Text& tag, const Text& message) {
        Static<"LogRemote", void, RAISE>(level, tag, message);
    }
};

class QENSDK : Stubs<""> {
public:
    static void Initialize(const Text& publisher, const Text& product) { Application::Initialize(publisher, product); }
    static void InitializeWithPath(const Text& path) { Application::InitializeWithPath(path); }
    static void RemoveSessionRefreshToken() { Static<"RemoveSessionRefreshToken">(); }

    static std::optional<Version> SdkVersion() { return BorrowVersion(Static<"SdkVersion_get", Handle>()); }
    static std::optional<Version> EngineVersion() { return BorrowVersion(Static<"EngineVersion_get", Handle>()); }
    static int OrvaneSdkMajor() { return SetUpLibrary().Major; }
    static int OrvaneSdkMinor() { return SetUpLibrary().Minor; }
    static int OrvaneSdkRevision() { return SetUpLibrary().Revision; }
    static int OrvaneSdkHotfix() { return SetUpLibrary().Hotfix; }
    static int OrvaneSdkVersion() { return SetUpLibrary().Version; }

private:
    static std::optional<Version> BorrowVersion(Handle record);
};

} // namespace tussel::services
