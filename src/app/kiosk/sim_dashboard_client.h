#pragma once

#include "base/fields.h"
#include "net/http/http_client.h"

#include <optional>
#include <string>
#include <vector>

namespace tussel {

class Clock;

/// Fetches the relay's usage figures for the three environments' application ids, every 30 s, for the kiosk's
/// counter panel. The bearer key goes into the request's header alone, and is never logged.
class SimDashboardClient {
public:
    enum class State { Initial, Updating, UpToDate, Error };

    static constexpr Seconds UPDATE_PERIOD{30};
    static constexpr Seconds TIMEOUT{10};
    static constexpr std::string_view PATH = "/Counter/api/bulkdata/app";

    struct Settings {
        /// "host:port" of the counter API.
        std::string Host;
        std::string TrustedCa;
        std::string ApiKey;
        std::string DevAppId;
        std::string StageAppId;
        std::string ProdAppId;
        /// The relay's cloud that hosts those ids.
        std::string Cloud;
    };

    /// One counter of one application; the names are the API's.
    struct RequestItem {
        std::string id;
        std::string appid;
        std::string cloud;
        std::string cluster;
        std::string region;
        std::string template_;
    };

    /// Each figure is text, as the API sends it.
    struct Response {
        std::string devCcu;
        std::string devRooms;
        std::string devTrafficMultiplayer;
        std::string stageCcu;
        std::string stageRooms;
        std::string stageTrafficMultiplayer;
        std::string prodCcu;
        std::string prodRooms;
        std::string prodTrafficMultiplayer;
    };

    /// Starts the first refresh at once.
    SimDashboardClient(Settings settings, const Clock& clock);

    void Refresh();
    /// Called each frame. Whether the state changed.
    bool Update();

    State DataState() const { return m_state; }
    /// The last good answer, also while in Error.
    const Response& Data() const { return m_data; }

    /// The body of a refresh: each counter for development, staging and production in turn.
    std::string RequestBody() const;

private:
    void Add(std::vector<RequestItem>& items, std::string_view counter) const;
    void Complete(const HttpResponse& response);

    Settings m_settings;
    const Clock& m_clock;
    HttpClient m_httpClient;
    std::optional<HttpTransfer> m_pending;
    /// When the last answer came; none while a request is out.
    std::optional<Seconds> m_answeredAt;
    State m_state = State::Initial;
    Response m_data;
};

} // namespace tussel
