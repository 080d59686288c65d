/*
 * Starts the relay, the game backend and the web host as one local server and tells clients how to
 * reach them. The secrets come first, since the relay's ids, the certificate and the keys are
 * taken from them. Services are mounted while the web host is not yet started, and the client file
 * is written last, with the ports really in use.
 */
#include "local/server/local_server.h"

#include "base/json_file.h"
#include "local/server/bundle_store.h"
#include "local/server/replay_store.h"
#include "local/server/usage_counters.h"

#include <fmt/core.h>

namespace tussel {
namespace {

/// Names under "localhost" reach this machine. A wildcard does not cover them, so the certificate names the bucket.
constexpr std::string_view REPLAY_STORE_DOMAIN = "localhost";
// Used for the certificate, the developers' flags and the store itself, which have to agree on it.
constexpr std::string_view REPLAY_BUCKET = "tussel-replays";
constexpr std::string_view REPLAY_REGION = "local-1";
constexpr std::string_view RELAY_CLOUD = "local";

// A missing flag counts as off, and so does a value that is not a boolean, such as the text
// "true".
bool IsDebugMode(const Json& flags) {
    const Json* debug = flags.Find("DebugMode");
    return debug && debug->IsBool() && debug->AsBool();
}

/// The developer tools' keys go only to players whom the developer tools are open to.
void AddDeveloperKeys(Json& flags, const ServerSecrets& secrets) {
    if (!IsDebugMode(flags)) {
        return;
    }
    flags["S3AccessKey"] = secrets.ReplayAccessKey;
    flags["S3SecretKey"] = secrets.ReplaySecretKey;
    flags["S3BucketName"] = REPLAY_BUCKET;
    flags["S3Endpoint"] = REPLAY_REGION;
    flags["SimApiKey"] = secrets.CounterApiKey;
}

std::vector<std::string> CertifiedHosts(const LocalServerOptions& options) {
    return {options.Host, fmt::format("{}.{}", REPLAY_BUCKET, REPLAY_STORE_DOMAIN)};
}

Json RemoteFlags(const LocalServerOptions& options, const ServerSecrets& secrets) {
    Json flags = ParseJsonFile(ContentDirectory() / "backend/flags.json");
    // What only the running server knows. The relay's address is not among them: the connect file names it, and the
    // document's host would take its place.
    const RelayAppIds& relay = secrets.RelayAppIds;
    flags["SimDevAppId"] = relay.Development;
    flags["SimStageAppId"] = relay.Staging;
    flags["SimProdAppId"] = relay.Production;
    // The options replace what the file and the lines above have set, app ids included. The
    // developer keys come after them, so a DebugMode given in the options decides whether the keys
    // are added.
    for (const JsonMember& flag : options.Flags.AsObject()) {
        flags[flag.Name] = flag.Value;
    }
    AddDeveloperKeys(flags, secrets);
    return flags;
}

} // namespace

Path ReplayFolder(const Path& dataFolder) {
    return dataFolder / "replays";
}

LocalServer::LocalServer(const LocalServerOptions& options, const Clock& clock)
    : m_secrets(ServerSecrets::LoadOrCreate(options.DataFolder / "secrets.json")),
      m_clientFile(options.DataFolder / "client.json"),
      m_relay(options.Host, options.RelayPort.value_or(options.Port), clock, {.AppIds = m_secrets.RelayAppIds}),
      m_web(options.Host, options.Port, IssueServerCertificate(m_secrets.Authority, CertifiedHosts(options))) {
    m_backend = std::make_unique<GameBackend>(
        BackendSetup{
            .DatabaseFile = options.DataFolder / "backend.sqlite",
            .ContentFolder = ContentDirectory() / "backend",
            .ClientSecret = m_secrets.ClientSecret,
            .Flags = RemoteFlags(options, m_secrets),
            .Notices = options.Notices,
            .Chance = options.Chance,
        },
        clock);
    m_web.Mount(BundleStore(InstallDirectory() / "resources/gameConfig.json", ContentDirectory() / "bundle"));
    // Captures this, so the server has to stay at its address while the web host runs.
    m_web.Mount([this](const WebRequest& request) { return m_backend->Serve(request); });
    // The port is asked of the web host, since the options may say 0 for a free one. With port
    // 8443, the bucket's host below becomes "tussel-replays.localhost:8443".
    const std::string replayDomain = fmt::format("{}:{}", REPLAY_STORE_DOMAIN, m_web.Port());
    m_web.Mount(UsageCounters(m_relay, m_secrets.CounterApiKey));
    m_web.Mount(ReplayStore({
        .Name = std::string(REPLAY_BUCKET),
        .Host = fmt::format("{}.{}", REPLAY_BUCKET, replayDomain),
        .Region = std::string(REPLAY_REGION),
        .Keys = {.AccessKey = m_secrets.ReplayAccessKey, .SecretKey = m_secrets.ReplaySecretKey},
        .Folder = ReplayFolder(options.DataFolder),
    }));
    // Comes after the backend is built and the services are mounted, so that a request finds them
    // all in place.
    m_web.Start();

    m_clientSettings = {
        .Backend = {.Host = options.Host, .PrivateHost = options.Host, .Port = m_web.Port()},
        .Relay = {.Host = options.Host, .Port = m_relay.Port(), .AppIds = m_secrets.RelayAppIds},
        .ObjectStoreHost = fmt::format("{}:{}", options.Host, m_web.Port()),
        .ReplayStoreDomain = replayDomain,
        .CounterHost = fmt::format("{}:{}", options.Host, m_web.Port()),
        .RelayCloud = std::string(RELAY_CLOUD),
        .TrustedCa = m_secrets.Authority.Certificate,
        .ClientId = m_secrets.ClientId,
        .ClientSecret = m_secrets.ClientSecret,
    };
    m_clientSettings.Save(m_clientFile);
}

} // namespace tussel
