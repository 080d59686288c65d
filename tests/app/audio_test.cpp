/*
 * Plays events and music through the real audio classes on a loopback device and judges them by
 * the loudness that comes out. Each test gets a new world and back end, with a script that takes
 * one event over.
 */
#include "app/audio/audio_mixer_wrapper.h"
#include "app/audio/audio_mw_wrapper.h"
#include "app/audio/audio_script.h"
#include "app/audio/play_audio_on_start.h"
#include "support/listening.h"
#include "support/log_capture.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

using test::AUDIBLE;
using test::Listen;
using test::SILENT;

constexpr const char* MENU_MUSIC = "music/metagame/mus_maintitle";

class Thief final : public AudioScript {
public:
    std::string Stolen;

private:
    void MapActions() override {
        // The cast is to a reference, so arguments of another type throw and fail the test.
        MappedActions()["ui/back"] = [this](const EventArgs& args) {
            Stolen = dynamic_cast<const AudioEventArgs&>(args).MappedEventName;
        };
    }
};

class Sound : public testing::Test {
protected:
    Sound() { AudioEventBus::Current().SetDevice(AudioDevice::OpenLoopback()); }

    test::TestWorld Game;
    AudioMwWrapper& BackEnd = Game->Kept().Instantiate([](SceneObject& root) -> AudioMwWrapper& {
        AudioMwWrapper& backEnd = AudioMwWrapper::Build(root);
        root.Get<AudioScriptHandler>().ScriptTypes.push_back(
            [](SceneObject& o) -> AudioScript& { return o.Add<Thief>(); });
        return backEnd;
    });
};

TEST_F(Sound, MusicAndButtonsFollowTheSoundSwitch) {
    // Off comes second, so the music started by the first pass must fall silent too.
    for (const bool on : {true, false}) {
        TusselAudio::SetSoundsEnabled(on);
        TusselAudio::Play("ui/select");
        EXPECT_EQ(Listen().Loudest() > SILENT, on);
        TusselAudio::PlayMusic(MENU_MUSIC);
        EXPECT_EQ(Listen().Loudest() > SILENT, on);
    }
}

TEST_F(Sound, NewMusicReplacesTheOldAndTheSameResumes) {
    TusselAudio::PlayMusic("music/match/mus_ball");
    TusselAudio::PlayMusic(MENU_MUSIC);
    BackEnd.PauseAudioMwMusic();
    // Silence here also shows that the first track stopped when the second replaced it.
    EXPECT_LT(Listen().Loudest(), SILENT);
    TusselAudio::PlayMusic(MENU_MUSIC);
    EXPECT_GT(Listen().Loudest(), AUDIBLE);
}

TEST_F(Sound, ADelayIsRealTimeEvenWhileTheGameStandsStill) {
    Time::SetScale(0);
    BackEnd.PostEvent("ui/select", nullptr, 0.5f);
    // At 60 steps a second, 29 steps are about 0.48 seconds, just short of the delay; the next one
    // reaches 0.5.
    Game.Step(29);
    EXPECT_LT(Listen().Loudest(), SILENT);
    Game.Step();
    EXPECT_GT(Listen().Loudest(), AUDIBLE);
}

TEST_F(Sound, AScriptTakesOverTheEventItMaps) {
    Game.Scene().AddChild("Door").Add<PlayAudioOnStart>("ui/back");
    EXPECT_EQ(BackEnd.Owner().Get<Thief>().Stolen, "ui/back");
    // The script handled the event, so no sound may come out as well.
    EXPECT_LT(Listen().Loudest(), SILENT);
}

TEST_F(Sound, MixerParametersGlideAndFailuresOnlyWarn) {
    const test::LogCapture log;
    auto& mixer = BackEnd.Owner().Get<AudioMixerWrapper>();
    EXPECT_EQ(mixer.AudioMixerCount(), 1);
    mixer.SetParameter("EffectsLevel", -80, 2);
    Game.Run(1);
    // One of the two seconds has passed, so the glide from 0 to -80 is halfway.
    EXPECT_NEAR(mixer.GetParameter("EffectsLevel"), -40, 0.1);

    mixer.ClearParameter("EffectsLevel");
    const std::string snapshots[] = {"Hushed", "Missing"};
    const float weights[] = {1, 1};
    mixer.TransitionToSnapshots(snapshots, weights, 0);
    Game.Step();
    EXPECT_EQ(mixer.GetParameter("EffectsLevel"), 0);
    // Exactly one warning is allowed, so the snapshot that exists must not cause one.
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::StartsWith("Snapshot 'Missing' could not be found")));
}

} // namespace
} // namespace tussel
