/*
 * Checks two pure calculations of the lobby, the splitting of a reward into flying shares and the
 * text of the mode countdown.
 */
#include "menus/lobby/main_page.h"
#include "menus/lobby/reward_fly_animation.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using namespace testing;

TEST(RewardFlyAnimation, SplitsAnAmountIntoAtMostEightSharesThatAddUp) {
    EXPECT_THAT(RewardFlyAnimation::Shares(3), ElementsAre(1, 1, 1));
    // 10 over 8 shares gives 1 each, and the 2 left over go to the last two.
    EXPECT_THAT(RewardFlyAnimation::Shares(10), ElementsAre(1, 1, 1, 1, 1, 1, 2, 2));
    EXPECT_THAT(RewardFlyAnimation::Shares(100), ElementsAre(12, 12, 12, 12, 13, 13, 13, 13));
    EXPECT_THAT(RewardFlyAnimation::Shares(0), IsEmpty());
    EXPECT_THAT(RewardFlyAnimation::Shares(-3), IsEmpty());
}

TEST(MainPage, CountsDownToTheNextModeWithoutHours) {
    const auto digits = [](std::string_view text) { return "<mspace=0.5em>" + std::string(text) + "</mspace>"; };
    // The time moves on to the next whole second and hours are dropped: 3903 becomes 3904, or 65
    // minutes and 4 seconds, shown as 5 and 04.
    for (const auto& [seconds, minutes, rest] : std::vector<std::tuple<double, const char*, const char*>>{
             {59.2, "1", "00"}, {3599.5, "0", "00"}, {3903, "5", "04"}, {0, "0", "01"}}) {
        EXPECT_EQ(MainPage::CountdownText(seconds, 0.5f), digits(minutes) + "m " + digits(rest) + "s") << seconds;
    }
}

} // namespace
} // namespace tussel::test
