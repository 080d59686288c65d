/*
 * Runs the lag simulator page against a real relay client from the relay fixture. The page is
 * built by hand with its toggle, sliders and label, and the test then switches the simulation on
 * before and after connecting, reading the result from the client's own peer.
 */
#include "app/debug/cheat_pages.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "match/relay/relay_fixture.h"
#include "net/relay/relay_client.h"

namespace tussel::test {
namespace {

using namespace std::chrono_literals;

struct LagPage : RelayFixture {
    LagPage() {
        const auto build = [](SceneObject& root) -> CheatLagSimulator& {
            auto& page = root.Add<CheatLagSimulator>();
            page.ActiveToggle = root.AddChild("Active").Add<Toggle>();
            for (auto& slider : page.Sliders) {
                slider = root.AddChild("Slider").Add<Slider>();
                // Raises the upper end so that the largest value used, 120.7, fits on the slider.
                slider->Max = 1000;
            }
            page.RttText = root.AddChild("Rtt").Add<Label>();
            return page;
        };
        Page = &Game.Scene().Instantiate(build, "Lag");
    }

    CheatLagSimulator* Page = nullptr;
};

TEST_F(LagPage, SetsTheConnectionsBadNetworkFromItsSlidersOnlyWhileConnected) {
    // A reference, so the later checks read the peer's live settings and not a copy from before
    // the connection.
    const RelayLagSimulation& simulation = Client().Peer().LagSimulation;
    Page->ActiveToggle->SetOn(true);
    Page->OnSimulationActiveToggle(true);
    EXPECT_FALSE(simulation.IsEnabled);
    // A refused start must also put the toggle back, or the page would show a simulation that is
    // not running.
    EXPECT_FALSE(Page->ActiveToggle->IsOn());
    EXPECT_EQ(Log.Count("cannot start: the client is not connected"), 1);

    Connect();
    Relay.Settle();
    // Follows the order of the sliders: lag, jitter, loss, each incoming and then outgoing.
    // Fractions are dropped, not rounded: 120.7 becomes 120 and 5.9 becomes 5.
    const float values[] = {120.7f, 80, 30.2f, 10, 5.9f, 1};
    for (std::size_t index = 0; index < Page->Sliders.size(); ++index) {
        Page->Sliders[index]->SetValue(values[index]);
    }
    Page->OnSimulationActiveToggle(true);
    EXPECT_TRUE(simulation.IsEnabled);
    EXPECT_EQ(simulation.IncomingLag, 120);
    EXPECT_EQ(simulation.OutgoingLag, 80);
    EXPECT_EQ(simulation.IncomingJitter, 30);
    EXPECT_EQ(simulation.OutgoingJitter, 10);
    EXPECT_EQ(simulation.IncomingLossPercentage, 5);
    EXPECT_EQ(simulation.OutgoingLossPercentage, 1);

    Relay.Run(1.1s);
    EXPECT_THAT(Page->RttText->Text, testing::StartsWith("RTT: "));
    Page->OnSimulationActiveToggle(false);
    EXPECT_FALSE(simulation.IsEnabled);
}

} // namespace
} // namespace tussel::test
