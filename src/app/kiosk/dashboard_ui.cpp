/*
 * Shows usage figures on a row of labels and keeps them current. Waking hides the message panels
 * and builds the client, whose constructor already sends the first request. Each frame then polls
 * that client, and the labels are rewritten only when it reports a change of state. Waking must
 * come before the first update, which uses the client without testing it.
 */
#include "app/kiosk/dashboard_ui.h"

#include "app/state/cloud_config.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "net/connect_settings.h"

#include <fmt/core.h>

namespace tussel {
namespace {

constexpr std::string_view NO_FIGURE = "---";
constexpr Color WAITING = Color::Hex(0xFBBF24);
constexpr Color FRESH = Color::Hex(0x34D399);
constexpr Color FAILED = Color::Hex(0xF43F5E);

struct Unit {
    int Shift;
    std::string_view Suffix;
};
// Largest first, because the first threshold met wins. In ascending order 3 GiB would come out as
// "3145728K".
constexpr Unit UNITS[] = {{30, " G"}, {20, "M"}, {10, "K"}};

/// One decimal at most, the half rounded away from zero.
std::string Scaled(std::uint64_t magnitude, int shift) {
    // The wide type is needed because ten times a large 64-bit count would overflow. Adding half
    // the divisor rounds the tenths: 1280 bytes at shift 10 gives (12800 + 512) / 1024 = 13, shown
    // as "1.3".
    const unsigned __int128 divisor = static_cast<unsigned __int128>(1) << shift;
    const unsigned __int128 tenths = (static_cast<unsigned __int128>(magnitude) * 10 + divisor / 2) / divisor;
    const auto whole = static_cast<std::uint64_t>(tenths / 10);
    const auto fraction = static_cast<int>(tenths % 10);
    return fraction == 0 ? fmt::format("{}", whole) : fmt::format("{}.{}", whole, fraction);
}

} // namespace

std::string DashboardUI::FormatTraffic(std::string_view text) {
    const std::optional<std::int64_t> bytes = ParseNumber<std::int64_t>(Trim(text));
    if (!bytes) {
        return std::string(NO_FIGURE);
    }
    // A negative count is below every threshold, so it shows in bytes.
    for (const Unit& unit : UNITS) {
        // The unit is chosen from the unrounded count, so 1048576 bytes is "1M" while one byte
        // less is "1024K".
        if (*bytes >= (std::int64_t{1} << unit.Shift)) {
            return fmt::format("{}{}", Scaled(static_cast<std::uint64_t>(*bytes), unit.Shift), unit.Suffix);
        }
    }
    return fmt::format("{}b", *bytes);
}

void DashboardUI::OnWake() {
    for (const WeakHandle<SceneObject>& hidden : {WaitingMessage, LoadingMessage, FileNameContainer, ErrorPanel}) {
        if (hidden) {
            hidden->SetActive(false);
        }
    }
    const ConnectSettings& connect = WorldLocal<ConnectSettings>();
    const CloudConfig::CloudData& cloud = CloudConfig::Data();
    // The client keeps a reference to the clock, not a copy, so the clock must outlive it.
    m_client = std::make_unique<SimDashboardClient>(
        SimDashboardClient::Settings{
            .Host = connect.CounterHost,
            .TrustedCa = connect.TrustedCa,
            .ApiKey = cloud.SimApiKey,
            .DevAppId = cloud.SimDevAppId,
            .StageAppId = cloud.SimStageAppId,
            .ProdAppId = cloud.SimProdAppId,
            .Cloud = connect.RelayCloud,
        },
        World::Current().GetClock());
    for (const WeakHandle<Label>& counter : CounterTexts) {
        if (counter) {
            counter->Text = NO_FIGURE;
        }
    }
    // The request sent by the constructor is not reported as a change, so the waiting tint has to
    // be set here.
    Paint(WAITING);
}

void DashboardUI::OnUpdate() {
    if (m_client->Update()) {
        Redraw();
    }
}

void DashboardUI::Paint(Color tint) {
    for (const WeakHandle<Label>& counter : CounterTexts) {
        if (counter) {
            counter->Tint = tint;
        }
    }
}

void DashboardUI::Redraw() {
    switch (m_client->DataState()) {
    case SimDashboardClient::State::Initial:
    // Only the tint changes, so the previous figures stay readable while a refresh is out.
    case SimDashboardClient::State::Updating: Paint(WAITING); return;
    case SimDashboardClient::State::Error:
        // The client still holds its last good answer here, but the labels drop it rather than
        // show old figures as current.
        for (const WeakHandle<Label>& counter : CounterTexts) {
            if (counter) {
                counter->Text = NO_FIGURE;
            }
        }
        Paint(FAILED);
        return;
    case SimDashboardClient::State::UpToDate: break;
    }
    const SimDashboardClient::Response& data = m_client->Data();
    // Three figures per environment, in the same environment order as the labels; the index
    // arithmetic below depends on both.
    const std::array<const std::string*, 9> figures = {&data.devCcu,   &data.devRooms,   &data.devTrafficMultiplayer,
                                                       &data.stageCcu, &data.stageRooms, &data.stageTrafficMultiplayer,
                                                       &data.prodCcu,  &data.prodRooms,  &data.prodTrafficMultiplayer};
    for (int environment = 0; environment < 3; ++environment) {
        const std::string& users = *figures[environment * 3];
        const std::string& rooms = *figures[environment * 3 + 1];
        const std::string traffic = FormatTraffic(*figures[environment * 3 + 2]);
        // One figure of users feeds two labels, and so does one of rooms. For environment 1, index
        // 4 the text is figure 5, the staging traffic, and it goes to label 9.
        const std::string* texts[COUNTERS_PER_ENVIRONMENT] = {&users, &users, &rooms, &rooms, &traffic};
        for (int index = 0; index < COUNTERS_PER_ENVIRONMENT; ++index) {
            if (const WeakHandle<Label>& counter = CounterTexts[environment * COUNTERS_PER_ENVIRONMENT + index]) {
                counter->Text = *texts[index];
            }
        }
    }
    Paint(FRESH);
}

} // namespace tussel
