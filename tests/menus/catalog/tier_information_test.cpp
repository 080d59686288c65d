/*
 * Builds a TierInformation by hand on a test canvas, with plain objects for its rows, labels and
 * pictures, and fills it twice through Setup. The expected names and pictures come from the
 * current catalog and tier collection, so the test needs the entries it names to exist there. The
 * second call runs on the same object, which shows that old cards give way to new ones.
 */
#include "menus/catalog/item_catalog.h"
#include "menus/catalog/tier_information.h"
#include "scenes/kit/ui.h"
#include "support/test_canvas.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using kit::Ui;

/// The names of the pictures that the cards under a parent show.
std::vector<std::string> CardPictures(const SceneObject& parent) {
    std::vector<std::string> names;
    for (const auto& card : parent.Children()) {
        EXPECT_TRUE(card->IsActive());
        names.emplace_back(card->Get<ImageCard>().CardImage->Source.Name());
    }
    return names;
}

TEST(TierInformation, ShowsTheTierAndACardForEachEntryThatHasAPicture) {
    TestCanvas ui;
    const Ui row = Ui(ui.Root).Group("Row");
    auto& info = row.Object().Add<TierInformation>();
    // The model switches its root off, so the check in CardPictures that a card is active passes
    // only when Setup has switched that card on.
    info.CharacterCardView = info.ItemCardView = [](SceneObject& root) -> ImageCard& {
        auto& card = root.Add<ImageCard>();
        card.CardImage = Ui(root).Icon("", 96);
        root.SetActive(false);
        return card;
    };
    info.CharactersParent = row.Row().Object();
    info.WeaponsParent = row.Row().Object();
    info.HatsParent = row.Row().Object();
    info.TierIcon = row.Icon("");
    info.Gradient = row.Image("");
    info.TierName = row.Label("");
    info.TrophyCount = row.Label("");
    info.TrophyLimitObject = row.Group("TrophyLimit").Object();
    info.Dimmer = row.Group("Dimmer").Object();

    const ItemCatalog& catalog = ItemCatalog::Current();
    const auto picture = [](const DataObject* entry) { return std::string(entry->Icon.Name()); };
    const TierData& tier = TierCollection::Current().Tiers().at(1);
    // "Nobody" still gets a card, with the first character's picture, while "WeaponNone_Dadi" and
    // "HatNone_Dadi" get none. The hat without a card stands first, so a row that stopped at the
    // first gap would fail.
    const std::vector<std::string> characters{"Dadi", "Nobody"}, weapons{"Weapon2_Dadi", "WeaponNone_Dadi"},
        hats{"HatNone_Dadi", "Hat2_Dadi"};
    // A trophy count of 0 hides the limit object, yet the label is still written as "0".
    info.Setup(tier, 0, characters, weapons, hats, true);
    EXPECT_EQ(info.TierName->Text, tier.VisualName);
    EXPECT_EQ(info.TierIcon->Source.Name(), tier.Icon.Name());
    EXPECT_FALSE(info.TrophyLimitObject->IsActive());
    EXPECT_EQ(info.TrophyCount->Text, "0");
    EXPECT_TRUE(info.Dimmer->IsActive());
    EXPECT_THAT(CardPictures(*info.CharactersParent),
                testing::ElementsAre(picture(catalog.TryToGetCharacter("Dadi")), picture(&catalog.Characters()[0])));
    EXPECT_THAT(CardPictures(*info.WeaponsParent),
                testing::ElementsAre(picture(catalog.TryToGetWeapon("Weapon2_Dadi"))));
    EXPECT_THAT(CardPictures(*info.HatsParent), testing::ElementsAre(picture(catalog.TryToGetHat("Hat2_Dadi"))));

    // The rows already hold cards from the first call. One weapon card, not two, must be left, and
    // an empty list must clear its row.
    info.Setup(tier, 120, {}, weapons, {}, false);
    EXPECT_TRUE(info.TrophyLimitObject->IsActive());
    EXPECT_EQ(info.TrophyCount->Text, "120");
    EXPECT_FALSE(info.Dimmer->IsActive());
    EXPECT_THAT(CardPictures(*info.CharactersParent), testing::IsEmpty());
    EXPECT_EQ(info.WeaponsParent->Children().size(), 1u);
}

} // namespace
} // namespace tussel::test
