#include "local/server/local_server.h"

#include "base/json_file.h"
#include "local/server/bundle_store.h"

#include <fmt/core.h>

namespace tussel {
namespace {

Json RemoteFlags(const LocalServerOptions& options) {
    Json flags = ParseJsonFile(ContentDirectory() / "backend/flags.json");
    // What only the running server knows. The relay's address is not among them: the connect file names it, and the
    // document's host would take its place.
    const RelayAppIds& relay = RelayService::AppIds();
    flags["SimDevAppId"] = relay.Development;
    flags["SimStageAppId"] = relay.Staging;
    flags["SimProdAppId"] = relay.Production;
    for (const JsonMember& flag : options.Flags.AsObject()) {
        flags[flag.Name] = flag.Value;
    }
    return flags;
}

} // namespace

LocalServer::LocalServer(const LocalServerOptions& options, const Clock& clock)
    : m_secrets(ServerSecrets::LoadOrCreate(options.DataFolder / "secrets.json")),
      m_clientFile(options.DataFolder / "client.json"),
      m_relay(options.Host, options.RelayPort.value_or(options.Port), clock),
      m_web(options.Host, options.Port, IssueServerCertificate(m_secrets.Authority, {options.Host})) {
    m_backend = std::make_unique<GameBackend>(
        BackendSetup{
            .DatabaseFile = options.DataFolder / "backend.sqlite",
            .ContentFolder = ContentDirectory() / "backend",
            .ClientSecret = m_secrets.ClientSecret,
            .Flags = RemoteFlags(options),
            .Notices = options.Notices,
            .Chance = options.Chance,
        },
        clock);
    m_web.Mount(BundleStore(InstallDirectory() / "resources/gameConfig.json", ContentDirectory() / "bundle"));
    m_web.Mount([this](const WebRequest& request) { return m_backend->Serve(request); });
    m_web.Start();

    m_clientSettings = {
        .Backend = {.Host = options.Host, .PrivateHost = options.Host, .Port = m_web.Port()},
        .Relay = {.Host = options.Host, .Port = m_relay.Port(), .AppIds = RelayService::AppIds()},
        .ObjectStoreHost = fmt::format("{}:{}", options.Host, m_web.Port()),
        .TrustedCa = m_secrets.Authority.Certificate,
        .ClientId = m_secrets.ClientId,
        .ClientSecret = m_secrets.ClientSecret,
    };
    m_clientSettings.Save(m_clientFile);
}

} // namespace tussel
