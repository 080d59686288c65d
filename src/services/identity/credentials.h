#pragma once

/// What proves a player's identity on a login network, and the builders that make it.

#include "services/binding/service_proxy.h"
#include "services/containers/native_map.h"

namespace tussel::services {

enum class NetworkProvider {
    ProviderSocialNetwork,
    ProviderPlatformGames,
    ProviderDummy,
    ProviderVelmarAccount,
    ProviderStoreAccount
};

/// A player's id on each linked network.
using NetworkIds = std::map<NetworkProvider, std::string>;
using NetworkProviderDict = NativeMap<"NetworkProviderDict", NetworkProvider, std::string>;
template <> struct MapOf<NetworkProvider, std::string> : std::type_identity<NetworkProviderDict> {};

class NetworkCredentials : public Record<"NetworkCredentials"> {
public:
    using Record::Record;
    NetworkCredentials(NetworkProvider provider, const Text& text) : Record(New<"new_0", RAISE>(provider, text)) {}

    NetworkProvider GetNetworkProvider() const { return Call<"GetNetworkProvider", NetworkProvider>(); }
    Text GetNetworkName() const { return Call<"GetNetworkName", Text>(); }
    Text GetCredentials() const { return Call<"GetCredentials", Text>(); }
};

struct VelmarAccountNetworkCredentialsBuilder : private Stubs<"VelmarAccountNetworkCredentialsBuilder"> {
    static NetworkCredentials Create(const Text& email, const Text& password) {
        return Static<"Create", NetworkCredentials, RAISE>(email, password);
    }
};

struct SocialNetworkCredentialsBuilder : private Stubs<"SocialNetworkCredentialsBuilder"> {
    static NetworkCredentials Create(const Text& token) { return Static<"Create", NetworkCredentials, RAISE>(token); }
};

struct StoreAccountNetworkCredentialsBuilder : private Stubs<"StoreAccountNetworkCredentialsBuilder"> {
    static NetworkCredentials Create(const Text& clientId, const Text& secret, const Text& code, const Text& redirect) {
        return Static<"Create_0", NetworkCredentials, RAISE>(clientId, secret, code, redirect);
    }
    static NetworkCredentials Create(const Text& clientId, const Text& accessToken) {
        return Static<"Create_1", NetworkCredentials, RAISE>(clientId, accessToken);
    }
};

struct DummyNetworkCredentialsBuilder : private Stubs<"DummyNetworkCredentialsBuilder"> {
    static NetworkCredentials Create(const Text& id) { return Static<"Create", NetworkCredentials, RAISE>(id); }
};

class PlatformGamesNetworkCredentialsBuilder : public ServiceProxy<"PlatformGamesNetworkCredentialsBuilder"> {
public:
    using AuthenticateSuccessCallback = Handler<"AuthenticateSuccessCallback", void(NetworkCredentials)>;
    using AuthenticateFailureCallback = Handler<"AuthenticateFailureCallback", void(const std::string& message)>;

    PlatformGamesNetworkCredentialsBuilder()
        : ServiceProxy(New<"new">(), Outcomes<AuthenticateSuccessCallback, AuthenticateFailureCallback>()) {}

    static NetworkCredentials Create(const Text& playerId, const Text& bundleId, const Text& salt, const Text& keyUrl,
                                     const Text& signature, std::uint64_t timestamp) {
        return Static<"Create", NetworkCredentials, RAISE>(playerId, bundleId, salt, keyUrl, signature, timestamp);
    }
    void Authenticate(const AuthenticateSuccessCallback& onSuccess,
                      const AuthenticateFailureCallback& onFailure) const {
        Start<"Authenticate">(onSuccess, onFailure);
    }
};

} // namespace tussel::services
