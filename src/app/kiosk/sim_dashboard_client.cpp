/*
 * Polls a counter service with one batched request at a time. Construction sends the first
 * request; after that the owner's repeated calls to Update drive everything: they collect the
 * answer, store it or mark an error, and send the next request once the period has passed. Figures
 * and state are kept apart, so a failure changes the state and leaves the last good figures in
 * place.
 */
#include "app/kiosk/sim_dashboard_client.h"

#include "base/clock.h"
#include "base/json.h"
#include "base/log.h"

#include <fmt/core.h>

namespace tussel {
namespace {

struct Environment {
    std::string_view Prefix;
    std::string SimDashboardClient::Settings::*AppId;
};

// The prefix joined to a counter's name gives the request id, such as "dev" and "Ccu" for
// "devCcu".
constexpr Environment ENVIRONMENTS[] = {
    {"dev", &SimDashboardClient::Settings::DevAppId},
    {"stage", &SimDashboardClient::Settings::StageAppId},
    {"prod", &SimDashboardClient::Settings::ProdAppId},
};

// These names have to equal the ids that Add builds, or a figure would stay empty.
constexpr std::pair<std::string_view, std::string SimDashboardClient::Response::*> RESPONSE_MEMBERS[] = {
    {"devCcu", &SimDashboardClient::Response::devCcu},
    {"devRooms", &SimDashboardClient::Response::devRooms},
    {"devTrafficMultiplayer", &SimDashboardClient::Response::devTrafficMultiplayer},
    {"stageCcu", &SimDashboardClient::Response::stageCcu},
    {"stageRooms", &SimDashboardClient::Response::stageRooms},
    {"stageTrafficMultiplayer", &SimDashboardClient::Response::stageTrafficMultiplayer},
    {"prodCcu", &SimDashboardClient::Response::prodCcu},
    {"prodRooms", &SimDashboardClient::Response::prodRooms},
    {"prodTrafficMultiplayer", &SimDashboardClient::Response::prodTrafficMultiplayer},
};

/// Throws JsonError for a body that is not an object of texts.
SimDashboardClient::Response ParseResponse(std::string_view body) {
    const Json json = Json::Parse(body);
    SimDashboardClient::Response response;
    // A figure that is absent or null stays empty instead of failing the whole answer.
    for (const auto& [name, member] : RESPONSE_MEMBERS) {
        if (const Json* value = json.Find(name); value && !value->IsNull()) {
            response.*member = value->AsString();
        }
    }
    return response;
}

} // namespace

// The HTTP client reads the certificate setting from the member, as the parameter has been moved
// from by then; the settings must therefore stay declared before it.
SimDashboardClient::SimDashboardClient(Settings settings, const Clock& clock)
    : m_settings(std::move(settings)), m_clock(clock),
      m_httpClient({.TrustedCa = m_settings.TrustedCa, .Timeout = TIMEOUT}) {
    Refresh();
}

void SimDashboardClient::Add(std::vector<RequestItem>& items, std::string_view counter) const {
    for (const Environment& environment : ENVIRONMENTS) {
        items.push_back({
            .id = fmt::format("{}{}", environment.Prefix, counter),
            .appid = m_settings.*environment.AppId,
            .cloud = m_settings.Cloud,
            .cluster = "default",
            .region = "eu",
            .template_ = std::string(counter),
        });
    }
}

std::string SimDashboardClient::RequestBody() const {
    std::vector<RequestItem> items;
    // Three counters for three environments make nine entries: devCcu, stageCcu, prodCcu, then
    // devRooms and so on.
    for (const std::string_view counter : {"Ccu", "Rooms", "TrafficMultiplayer"}) {
        Add(items, counter);
    }
    Json::Array body;
    for (const RequestItem& item : items) {
        Json entry = Json::Object{};
        entry["id"] = item.id;
        entry["appid"] = item.appid;
        entry["cloud"] = item.cloud;
        entry["cluster"] = item.cluster;
        entry["region"] = item.region;
        entry["template"] = item.template_;
        body.push_back(std::move(entry));
    }
    return Json(std::move(body)).Dump();
}

void SimDashboardClient::Refresh() {
    Log::Info("Refreshing the relay's usage counters.");
    m_state = State::Updating;
    // Clearing the time stops the period from running while a request is out. Calling this during
    // a request replaces the transfer, and the earlier answer is never read.
    m_answeredAt.reset();
    m_pending =
        m_httpClient.Post(fmt::format("https://{}{}", m_settings.Host, PATH), RequestBody(),
                          {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + m_settings.ApiKey}});
}

bool SimDashboardClient::Update() {
    if (m_pending) {
        if (!m_pending->Poll()) {
            return false;
        }
        // The transfer is dropped only after its response has been used.
        Complete(m_pending->Response());
        m_pending.reset();
        // The period runs from the answer, not the request: if an answer takes 4 s, the next
        // request leaves 34 s after the previous one. Failures set the time too, so an error is
        // retried after the same wait.
        m_answeredAt = m_clock.Monotonic();
        return true;
    }
    if (m_answeredAt && m_clock.Monotonic() - *m_answeredAt >= UPDATE_PERIOD) {
        Refresh();
        // Going back to Updating is also a change that the caller has to show.
        return true;
    }
    return false;
}

void SimDashboardClient::Complete(const HttpResponse& response) {
    if (!response.IsAnswered()) {
        Log::Warning("The usage counters did not answer: {}", response.Failure);
        m_state = State::Error;
    } else if (!response.IsSuccess()) {
        Log::Warning("Server responded with status {}.", response.Status);
        m_state = State::Error;
    } else {
        try {
            // Parsing finishes before the assignment, so an unreadable body throws with the
            // earlier figures untouched.
            m_data = ParseResponse(response.Body);
            m_state = State::UpToDate;
            Log::Info("The relay's usage counters are up to date.");
        } catch (const std::exception& failure) {
            Log::Warning("The usage counters' answer cannot be read: {}", failure.what());
            m_state = State::Error;
        }
    }
}

} // namespace tussel
