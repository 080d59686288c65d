/*
 * Plays events through the audio bus into a loopback device and measures how loud the mix is on
 * each side. Tests post an event or change a parameter, step the world where the change depends on
 * frames, and then listen. One test examines synthesized samples directly, and another works
 * without a device.
 */
#include "engine/audio/audio_event_bus.h"
#include "engine/audio/synthesizer.h"
#include "support/listening.h"
#include "support/log_capture.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

using test::AUDIBLE;
using test::Listen;
using test::SILENT;

constexpr std::string_view MUSIC = "music/match/mus_stadium";

class Audio : public testing::Test {
protected:
    Audio() { Bus.SetDevice(AudioDevice::OpenLoopback()); }

    test::TestWorld Game;
    AudioEventBus& Bus = AudioEventBus::Current();
};

TEST_F(Audio, EveryShippedSoundCanBeHeardAndBarelyClips) {
    // Samples are synthesized straight from the recipes, so a failure names the sound at fault. Up
    // to nine samples above 30000 are tolerated.
    for (const auto& [name, recipe] : Bus.Project().Events) {
        const auto samples = Synthesize(recipe, Bus.Project().Instruments);
        const auto louderThan = [&](int level) {
            return std::ranges::count_if(samples, [level](int sample) { return std::abs(sample) > level; });
        };
        EXPECT_GT(louderThan(3000), 50) << name;
        EXPECT_LT(louderThan(30000), 10) << name;
    }
}

TEST_F(Audio, BusVolumeAndPausingReachWhatIsPlaying) {
    Bus.PostEvent(MUSIC);
    EXPECT_GT(Listen().Loudest(), AUDIBLE);

    Bus.SetParameter("MUSIC", "Volume", 0);
    EXPECT_LT(Listen().Loudest(), SILENT);
    // An audible effect while the music is mute shows that the volume belongs to one bus, not to
    // the whole mix.
    Bus.PostEvent("ui/select");
    EXPECT_GT(Listen().Loudest(), AUDIBLE);

    // Full volume comes back before the pause, so that the silence below can only come from
    // pausing.
    Bus.SetParameter("MUSIC", "Volume", 1);
    Bus.PostEvent(MUSIC, AudioEventAction::Pause);
    EXPECT_LT(Listen().Loudest(), SILENT);
    Bus.PostEvent(MUSIC, AudioEventAction::Unpause);
    EXPECT_GT(Listen().Loudest(), AUDIBLE);
}

TEST_F(Audio, MusicPlaysOnAcrossASceneLoadUntilStopped) {
    Game->RegisterScene("Level", [](SceneObject& scene) { scene.AddChild("Stage"); });
    // Posted without an object, the music is tied to nothing that the scene load destroys.
    Bus.PostEvent(MUSIC);
    Game->LoadScene("Level");
    Game.Step();
    EXPECT_GT(Listen().Loudest(), AUDIBLE);

    Bus.PostEvent(MUSIC, AudioEventAction::Stop);
    Game.Step();
    EXPECT_LT(Listen().Loudest(), SILENT);
}

TEST_F(Audio, ALoopPansWithItsObjectAndEndsWithIt) {
    Game.Scene().AddChild("Ears").Add<AudioListener>();
    SceneObject& band = Game.Scene().AddChild("Band");
    Bus.PostEvent(MUSIC, &band);
    band.SetPosition({10, 0, 1});
    Game.Step();
    const auto heard = Listen();
    EXPECT_GT(heard.Right, 3 * heard.Left);

    band.Destroy();
    // Destruction takes effect at the end of the first frame, so a second one follows before
    // listening.
    Game.Step(2);
    EXPECT_LT(Listen().Loudest(), SILENT);
}

TEST_F(Audio, SnapshotsBlendUnderAnOverride) {
    AudioMixer& mixer = *Bus.RoutedMixers().front();
    const std::string snapshots[] = {"Normal", "Hushed"};
    const float weights[] = {1, 3};
    ASSERT_TRUE(mixer.TransitionTo(snapshots, weights, 2));
    mixer.SetParameter("EffectsLevel", 5);
    Game.Run(1);
    EXPECT_EQ(mixer.GetParameter("EffectsLevel"), 5);
    mixer.ClearParameter("EffectsLevel");
    // Weights 1 and 3 give Hushed a share of 0.75, and 1 s of the 2 s transition gives 0.5, hence
    // -2.25. The blend kept running beneath the override, which hid it until cleared.
    EXPECT_NEAR(*mixer.GetParameter("EffectsLevel"), -6 * 0.75 * 0.5, 0.01);
}

TEST_F(Audio, WithoutADeviceOnlyUnknownNamesAreReported) {
    const test::LogCapture log;
    Bus.SetDevice(nullptr);
    Bus.PostEvent(MUSIC);
    Bus.PostEvent("ui/kazoo");
    Game.Step();
    EXPECT_THAT(log.All(), testing::ElementsAre("There is no sound named 'ui/kazoo'."));
}

} // namespace
} // namespace tussel
