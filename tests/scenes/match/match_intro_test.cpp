#include "app/audio/audio_script.h"
#include "app/state/scene_names.h"
#include "app/state/user_settings.h"
#include "app/test_game.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

TEST(MatchIntro, CallsOutReadyAndGoAsItShowsThem) {
    std::vector<std::string> heard;
    TestGame game;
    UserSettings::Set(Setting::TERMS_OF_SERVICE_ACCEPTED, true);
    UserSettings::Set(Setting::TUTORIAL_COMPLETED, true);
    game.RunUntil([] { return World::Current().Find<AudioScriptHandler>(Search::IncludeInactive) != nullptr; });
    // A mapped action takes the event in place of the middleware, which is all this needs to see it posted.
    AudioActions& actions = World::Current().Find<AudioScriptHandler>(Search::IncludeInactive)->MappedActions();
    for (const char* sound : {"ui/countdown", "ui/go"}) {
        actions[sound] = [&heard, sound](const EventArgs&) { heard.emplace_back(sound); };
    }
    game.RunUntilScene(SceneNames::FIRST_PRACTICE_MATCH);
    game.RunUntil([&] { return heard.size() >= 2; });
    EXPECT_THAT(heard, testing::ElementsAre("ui/countdown", "ui/go"));
}

} // namespace
} // namespace tussel::test
