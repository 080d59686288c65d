/*
 * Shows what the match earned, on a page that may open before the backend has the rewards ready.
 * CheckIfRewardsAreReady is tried in Init and then on each page update until rewards are pending;
 * it places the character, decodes the item list, feeds the counters, keeps the amounts in
 * ApplicationState and then clears the rewards at the backend. TrophyIncreaseAnimation gets the
 * old count and the change, and starts once it is both set up and active. From then on its updates
 * run the count and the fade of the change label independently, while a tween moves that label.
 */
#include "match/results/rewards_view.h"

#include "app/state/application_state.h"
#include "app/state/user_settings.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"
#include "match/runner/sim_util.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/widgets/counters.h"
#include "menus/widgets/monospaced_text.h"
#include "services/telemetry/analytics.h"
#include "sim/state/characters/character_spec.h"
#include "sim/state/frame.h"
#include "view/characters/character_actions.h"
#include "view/entities/entity_view.h"

#include <cmath>

namespace tussel {
namespace {

constexpr float CHARACTER_DEPTH = 5;

/// "Character_Vevaz" gives "Trophy_Vevaz".
std::string TrophyItemOf(const std::string& characterId) {
    // The prefix is cut off by its length of 10 without comparing it. An id no longer than that,
    // such as the empty one CharacterIdOf may return, gives a bare "Trophy_".
    constexpr std::size_t PREFIX = std::string_view("Character_").size();
    return "Trophy_" + (characterId.size() > PREFIX ? characterId.substr(PREFIX) : std::string());
}

// The first value stands; later ones are logged and dropped, not added. Coins of 50 and then 20
// leave 50.
void KeepFirst(std::optional<std::int64_t>& slot, std::int64_t value, const std::string& what) {
    if (slot) {
        Log::Error("More than one instance of {} in rewards.", what);
        return;
    }
    slot = value;
}

// The amount is set before the object is switched off and on, so the new run uses it. A hidden
// object stays hidden.
void Restart(const WeakHandle<CountAnimation>& animation, std::int64_t amount) {
    if (!animation) {
        return;
    }
    animation->Setup(amount);
    // It counts from the start each time it is shown.
    SceneObject& object = animation->Owner();
    if (object.IsActive()) {
        object.SetActive(false);
        object.SetActive(true);
    }
}

// Goes from the entity to its character, the player's record, the spec and its id. A break
// anywhere in that chain gives an empty string.
std::string CharacterIdOf(EntityHandle handle) {
    Frame* frame = SimUtil::CurrentFrame();
    const Character* character = SimUtil::GetCharacter(EntityRefCharacter(handle));
    const RuntimePlayer* record = character ? frame->GetPlayerData(character->Fields.Player) : nullptr;
    const CharacterSpec* spec =
        record && record->CharacterSpecName ? AssetResolver::Find<CharacterSpec>(*record->CharacterSpecName) : nullptr;
    return spec ? spec->CharacterId : std::string();
}

} // namespace

// Sorts the raw items into one slot for each kind of reward. A slot left empty means that no such
// item came, which differs from an item with value 0; the caller uses that to choose between keys
// and meta keys.
RewardsView::Decoded RewardsView::DecodeRewards(const ItemList& rewards, const std::string& characterId,
                                                const std::map<ItemType, std::string>& names) {
    Decoded decoded;
    const std::string trophyItem = TrophyItemOf(characterId);
    for (const Item& item : rewards) {
        const ItemType type = item.type;
        // Checked before the name lookup, so meta keys need no entry in the names.
        if (type.categoryId == META_KEY_CATEGORY && type.subCategoryId == -1) {
            KeepFirst(decoded.MetaKeys, item.value, "meta keys");
            continue;
        }
        const auto named = names.find(type);
        if (named == names.end()) {
            Log::Error("Unable to resolve reward with id ({}, {}).", type.categoryId, type.subCategoryId);
            continue;
        }
        const std::string& name = named->second;
        if (name == "Coin") {
            KeepFirst(decoded.Coins, item.value, "Coin");
        } else if (name == trophyItem) {
            KeepFirst(decoded.Trophies, item.value, trophyItem);
        } else if (name.starts_with("Key_")) {
            // Different key items share this slot, so the first one in the list counts and a
            // second is logged.
            KeepFirst(decoded.Keys, item.value, "keys");
        } else if (type.categoryId != 800 && type.categoryId != 900) {
            // Items of categories 800 and 900 are passed over without a message; other unknown
            // names are logged, and neither reaches the result.
            Log::Error("Unexpected item \"{}\" in rewards.", name);
        }
    }
    return decoded;
}

// Clearing the flag lets the page be used for another match. If rewards are not pending yet,
// OnPageUpdate keeps asking.
void RewardsView::Init(EntityHandle character) {
    m_initialized = false;
    m_entityRef = character;
    CheckIfRewardsAreReady();
}

void RewardsView::OnPageEnter() {
    UpdateMatchesPlayedCount();
    if (Confetti) {
        Confetti->SetActive(true);
    }
    if (m_characterAction) {
        StartRoutine(Cheer());
    }
    StartRoutine(ShowClaimButton());
}

void RewardsView::OnPageUpdate() {
    if (!m_initialized) {
        CheckIfRewardsAreReady();
    }
    // The exchange clears the flag as it is read, so setting it once gives one run.
    if (std::exchange(DebugReRunAnimations, false)) {
        Enter();
        for (const WeakHandle<CountAnimation>* animation : {&CoinRewardAnimation, &KeyRewardAnimation}) {
            if (*animation) {
                (*animation)->RunDebugAnimation = true;
            }
        }
        if (TrophyAnimation) {
            TrophyAnimation->DebugRunAnimation = true;
        }
    }
}

void RewardsView::CheckIfRewardsAreReady() {
    MetaGameClient& backend = MetaGameClient::Instance();
    if (!backend.HavePendingBattleRewards()) {
        return;
    }
    // Set before the work starts, so the updates stop asking even if the character cannot be found
    // below.
    m_initialized = true;
    if (ResultsCharactersRoot) {
        ResultsCharactersRoot->SetActive(true);
    }
    if (CharactersCamera) {
        CharactersCamera->SetEnabled(true);
    }
    SetupCharacter();
    // Without the character no amounts are shown or stored, and the rewards are not cleared at the
    // backend.
    if (!SimUtil::GetCharacter(EntityRefCharacter(m_entityRef))) {
        Log::Error("Failed to find character in frame! Cancelling reward check!");
        return;
    }
    const std::string characterId = CharacterIdOf(m_entityRef);
    const std::int64_t held = InventoryHelpers::GetItemCount(TrophyItemOf(characterId));
    const Decoded decoded = DecodeRewards(backend.BattleRewards(), characterId, MetaGameConfig::Instance().Types());
    if (decoded.Keys && decoded.MetaKeys && *decoded.Keys != *decoded.MetaKeys) {
        Log::Error("Different count of keys and meta keys in rewards ({} != {})", *decoded.Keys, *decoded.MetaKeys);
    }
    const std::int64_t coins = decoded.Coins.value_or(0);
    // Keys may come as a named item, as meta keys or as both. The named item wins, even when the
    // counts differ; with meta keys of 3 alone, 3 is shown.
    const std::int64_t keys = decoded.Keys ? *decoded.Keys : decoded.MetaKeys.value_or(0);
    const std::int64_t trophies = decoded.Trophies.value_or(0);
    Restart(CoinRewardAnimation, coins);
    Restart(KeyRewardAnimation, keys);
    Log::Info("Received rewards: {} trophies, {} coins, and {} keys.", trophies, coins, keys);
    if (TrophyAnimation) {
        // The inventory is taken to hold the new trophies already, so the count starts below it:
        // 120 held with 8 earned runs from 112 to 120.
        TrophyAnimation->SetupInitialTrophyValues(static_cast<int>(held - trophies), static_cast<int>(trophies));
    }
    ApplicationState::Instance().Rewards = ApplicationState::EndGameRewards{.TrophyAmount = static_cast<int>(trophies),
                                                                            .KeyAmount = static_cast<int>(keys),
                                                                            .CoinAmount = static_cast<int>(coins)};
    // Comes last, after the amounts have been decoded and stored.
    backend.ClearBattleRewards();
}

void RewardsView::SetupCharacter() {
    // Inactive views are searched too, so a character that is hidden at this point can still be
    // found.
    for (CharacterActions* view : World::Current().FindAll<CharacterActions>(Search::IncludeInactive)) {
        SceneObject& object = view->Owner();
        if (EntityHandle(view->EntityRef()) != m_entityRef) {
            object.SetActive(false);
            continue;
        }
        m_characterAction = *view;
        object.SetLocalScale(CHARACTER_SCALE);
        if (UICamera && CharactersCamera && CharacterPosition) {
            // Takes the marker's place on the UI screen and finds the world point that the
            // characters' camera shows there, at a fixed depth.
            Vector3 screen = UICamera->WorldToScreen(CharacterPosition->Position());
            screen.z = CHARACTER_DEPTH;
            object.SetPosition(CharactersCamera->ScreenToWorld(screen));
        }
        const Quaternion facing = CharactersCamera ? CharactersCamera->Owner().Rotation() : Quaternion{};
        object.SetRotation(facing * FromEuler({0, CHARACTER_TURN, 0}));
        view->SetIdleAnimation();
        // From here on the view follows this page, not its entity.
        if (auto* root = object.Find<EntityViewRoot>()) {
            root->Destroy();
        }
    }
}

// Each call adds one match, so it belongs to entering the page and not to its updates.
// ATTRIBUTION_EVERY must not be zero; if it were 5, matches 5 and 10 would send an event and match
// 6 would not.
void RewardsView::UpdateMatchesPlayedCount() {
    const int played = UserSettings::Get(Setting::MATCHES_PLAYED) + 1;
    UserSettings::Set(Setting::MATCHES_PLAYED, played);
    if (played % ATTRIBUTION_EVERY == 0) {
        services::Attribution::SendPostInstallEvent(fmt::format("{} matches played", played));
    }
}

Routine RewardsView::ShowClaimButton() {
    if (!ClaimButton) {
        co_return;
    }
    // With no delay the button is not hidden first but shown and scaled at once.
    if (ClaimButtonAppearDelay > 0) {
        ClaimButton->SetActive(false);
        co_await Wait::Seconds(ClaimButtonAppearDelay);
    }
    ClaimButton->SetActive(true);
    Tweens::ScaleThrough(*ClaimButton, ScaleAnimationParts, Ease::CubicInOut);
}

Routine RewardsView::Cheer() {
    co_await Wait::NextFrame();
    // Read after the wait, so a character that went away during the frame gives null here.
    Animator* animator = m_characterAction ? m_characterAction->GetAnimator() : nullptr;
    if (animator && animator->HasParameter("Victory")) {
        animator->SetTrigger("Victory");
    }
}

// Picks the anchor by the number of digits: 7 gives 0 and 120 gives 2, or 1 if there are just two
// anchors. Zero and negative counts are treated as one digit, because they have no logarithm. With
// no anchors it still gives 0, so the caller has to check the size.
int TrophyIncreaseAnimation::AnchorFor(int trophies, int anchorCount) {
    const int digits = trophies <= 0 ? 1 : static_cast<int>(std::floor(std::log10(static_cast<double>(trophies)))) + 1;
    return std::max(0, std::min(digits - 1, anchorCount - 1));
}

void TrophyIncreaseAnimation::SetupInitialTrophyValues(int currentTrophies, int newTrophies) {
    m_currentTrophies = static_cast<float>(currentTrophies);
    // The total stops at zero: 5 trophies with a change of -8 count down to 0, while the label
    // still reads -8.
    m_totalTrophies = std::max(currentTrophies + newTrophies, 0);
    m_increasing = newTrophies >= 0;
    ShowCount(currentTrophies);
    if (NewTrophiesText) {
        NewTrophiesText->Text = newTrophies > 0   ? "+" + std::to_string(newTrophies)
                                : newTrophies < 0 ? std::to_string(newTrophies)
                                                  : std::string();
        // Uses the larger of the two counts, so the label leaves room for the widest number: going
        // from 100 to 95 keeps the anchor for three digits.
        const int anchor =
            AnchorFor(std::max(m_totalTrophies, currentTrophies), static_cast<int>(NewTrophiesTextAnchors.size()));
        if (anchor < static_cast<int>(NewTrophiesTextAnchors.size()) && NewTrophiesTextAnchors[anchor]) {
            NewTrophiesText->Owner().SetPosition(NewTrophiesTextAnchors[anchor]->Position());
        }
    }
    const float screenHeight = std::max(1.0f, Screen::Size().y);
    // Scales the distance to a 1080 high screen: 100 on a screen 2160 high becomes 50. The lower
    // bound of 1 avoids a division by zero.
    m_movingDistance = NewTrophiesMovingDistance * 1080 / screenHeight;
    m_remainingMovingDistance = m_movingDistance;
    // A zero time or length ends its step at once.
    m_movingSpeed = NewTrophiesMovingTime > 0 ? m_movingDistance / NewTrophiesMovingTime : 0;
    const float change = static_cast<float>(std::abs(newTrophies));
    // With a constant length the speed follows from the change: 8 trophies in 2 seconds give 4 per
    // second. Otherwise the speed is fixed and a larger change takes longer.
    m_trophiesPerSecond =
        Speed == AnimationSpeed::ConstantAnimationLength ? (Length > 0 ? change / Length : 0) : CountPerSecond;
    if (NewTrophiesText) {
        SceneObject& label = NewTrophiesText->Owner();
        // Starts the label below its anchor by the distance that Begin moves it up, so it ends on
        // the anchor. This must therefore follow the anchoring above.
        label.SetLocalPosition(label.LocalPosition() - Vector3(0, m_movingDistance, 0));
    }
    if (NewTrophiesCanvasGroup) {
        NewTrophiesCanvasGroup->Alpha = 0;
    }
    m_setUp = true;
    m_started = false;
    StartWhenReady();
}

void TrophyIncreaseAnimation::OnEnable() {
    StartWhenReady();
}

// Called after setup and on enabling, and whichever comes second starts the run. The exchange has
// to stay last in the condition: it marks the run as started only when the other two checks have
// passed.
void TrophyIncreaseAnimation::StartWhenReady() {
    if (!m_setUp || !IsActiveAndEnabled() || std::exchange(m_started, true)) {
        return;
    }
    StartRoutine([this]() -> Routine {
        if (AnimationDelay > 0) {
            co_await Wait::Seconds(AnimationDelay);
        }
        Begin();
    });
}

void TrophyIncreaseAnimation::Begin() {
    m_countAnimationRunning = true;
    m_movementAnimationRunning = true;
    if (NewTrophiesText) {
        SceneObject& label = NewTrophiesText->Owner();
        Tweens::MoveLocalY(label, label.LocalPosition().y + m_movingDistance, std::max(NewTrophiesMovingTime, 0.0f))
            .Eased(Ease::CubicOut);
    }
}

void TrophyIncreaseAnimation::OnUpdate() {
    if (std::exchange(DebugRunAnimation, false)) {
        // Whatever was under way gives way to the new run.
        StopAllRoutines();
        if (NewTrophiesText) {
            Tweens::Cancel(NewTrophiesText->Owner());
        }
        m_countAnimationRunning = m_movementAnimationRunning = false;
        SetupInitialTrophyValues(DebugCurrentTrophies, DebugNewTrophies);
    }
    UpdateFade();
    UpdateCount();
}

void TrophyIncreaseAnimation::UpdateFade() {
    if (!m_movementAnimationRunning) {
        return;
    }
    // The step is cut to what remains, so the distance never falls below zero and the shown share
    // ends at exactly 1.
    const float step = std::min(Time::Delta() * m_movingSpeed, m_remainingMovingDistance);
    m_remainingMovingDistance -= step;
    const float shown = m_movingDistance > 0 ? 1 - m_remainingMovingDistance / m_movingDistance : 1;
    if (NewTrophiesCanvasGroup) {
        // The share covered is raised to Exponent: with 30 of 50 remaining it is 0.4, and an
        // exponent of 2 gives an alpha of 0.16.
        NewTrophiesCanvasGroup->Alpha = std::pow(shown, static_cast<float>(Exponent));
    }
    // A speed of zero gives a step of zero, which ends the fade at full alpha instead of leaving
    // the label invisible.
    if (step <= 0 || m_remainingMovingDistance <= 0) {
        if (NewTrophiesCanvasGroup) {
            NewTrophiesCanvasGroup->Alpha = 1;
        }
        m_movementAnimationRunning = false;
    }
}

void TrophyIncreaseAnimation::UpdateCount() {
    if (!m_countAnimationRunning) {
        return;
    }
    const float direction = m_increasing ? 1.0f : -1.0f;
    m_currentTrophies += direction * m_trophiesPerSecond * Time::Delta();
    // Rounds towards the starting count, so a trophy shows once it is fully counted: rising to
    // 113.2 shows 113, falling to 98.8 shows 99.
    int shown = static_cast<int>(m_increasing ? std::floor(m_currentTrophies) : std::ceil(m_currentTrophies));
    const bool passed = m_increasing ? shown >= m_totalTrophies : shown <= m_totalTrophies;
    // Overshoot in a long frame is replaced by the exact total. A speed of zero jumps there at
    // once.
    if (passed || m_trophiesPerSecond <= 0) {
        shown = m_totalTrophies;
        m_countAnimationRunning = false;
    }
    // The text is rebuilt when the whole number changes, not on every frame; ShowCount remembers
    // the value compared here.
    if (shown != m_previousCurrentTrophyTextValue) {
        ShowCount(shown);
    }
}

void TrophyIncreaseAnimation::ShowCount(int value) {
    m_previousCurrentTrophyTextValue = value;
    if (CurrentTrophiesText) {
        CurrentTrophiesText->Text = MenuUtil::GetMonospacedText(std::to_string(value), MonospaceSize);
    }
}

} // namespace tussel
