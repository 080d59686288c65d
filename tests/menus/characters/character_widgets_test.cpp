/*
 * Tests single menu widgets on a bare canvas, without the game around them: tab strips, the stats
 * display, upgrade cards, the item rotator and the sidebar. Each test wires the widget's fields by
 * hand, then calls it, drags on it or switches its object off and on, and reads back tints, texts,
 * positions and active states. Where a widget does its set-up on being enabled, the fields are
 * filled before that moment, so the order of those lines matters. The values are mostly exact, as
 * they follow from sizes and colours chosen in the test.
 */
#include "engine/input/screen.h"
#include "engine/ui/label.h"
#include "menus/characters/character_stats.h"
#include "menus/characters/item_rotator.h"
#include "menus/characters/item_upgrade_card.h"
#include "menus/navigation/sidebar_manager.h"
#include "menus/navigation/tab_manager.h"
#include "menus/widgets/buttons.h"
#include "support/test_canvas.h"

#include <gtest/gtest.h>

namespace tussel::test {
namespace {

constexpr Color ACTIVE = Color::Hex(0xFBBF24);
constexpr Color INACTIVE = Color::Hex(0x3730A3);
// Neither of the two tab styles uses this colour, so a tab that still has it was not painted by
// the manager.
constexpr Color UNTOUCHED = Color::Hex(0x123456);

// A tab manager with a given number of tabs, each with a background, one border and a button. All
// of it lives in the canvas's scene, so a strip must not be used after its canvas is gone.
struct Strip {
    explicit Strip(TestCanvas& ui, int tabs) {
        manager = &AddAt<TabManager>(ui.Root, {{0, 0}, {100, 100}});
        manager->ActiveTabColor = ACTIVE;
        manager->DeactiveTabColor = INACTIVE;
        for (int index = 0; index < tabs; ++index) {
            auto& tab = AddAt<TabButton>(*manager, {{0, 0}, {10, 10}});
            tab.Background = AddAt<Image>(tab, {{0, 0}, {10, 10}});
            tab.Background->Tint = UNTOUCHED;
            tab.TabBorders = {tab.Owner().AddChild("Border")};
            AddAt<BasicButton>(tab, {{0, 0}, {10, 10}});
            manager->TabButtons.push_back(tab);
        }
    }
    Color Look(int index) const { return manager->TabButtons[index]->Background->Tint; }
    bool Pressable(int index) const { return manager->TabButtons[index]->PushButton()->Interactable; }

    TabManager* manager;
};

TEST(TabStrips, StyleOnlyTheTabLeftAndTheTabMadeCurrent) {
    TestCanvas ui;
    Strip strip(ui, 3);
    // No tab was current before, so only tab 1 gets a style. Tab 0 keeps its first colour, which
    // shows that the manager does not paint the whole strip.
    strip.manager->ChangeTab(1, false);
    EXPECT_EQ(strip.Look(1), ACTIVE);
    EXPECT_FALSE(strip.Pressable(1));
    EXPECT_EQ(strip.Look(0), UNTOUCHED);

    strip.manager->ChangeTab(2, false);
    EXPECT_EQ(strip.Look(1), INACTIVE);
    EXPECT_TRUE(strip.Pressable(1));
    // The border marks a tab that can be chosen: it shows on the tab just left and is hidden on
    // the current one.
    EXPECT_TRUE(strip.manager->TabButtons[1]->TabBorders[0]->IsActive());
    EXPECT_FALSE(strip.manager->TabButtons[2]->TabBorders[0]->IsActive());

    // Pressing the current tab restyles nothing.
    strip.manager->TabButtons[2]->Background->Tint = UNTOUCHED;
    strip.manager->TabButtonPressed(2);
    EXPECT_EQ(strip.Look(2), UNTOUCHED);
    // Index 7 is past the three tabs. The call is ignored, and tab 2 stays current.
    strip.manager->ChangeTab(7, false);
    EXPECT_EQ(strip.manager->CurrentTab(), strip.manager->TabButtons[2].Get());
}

TEST(TabStrips, InitialiseOnEnablingOnceOrEveryTime) {
    for (const bool once : {true, false}) {
        TestCanvas ui;
        Strip strip(ui, 2);
        strip.manager->InitializeOnEnable = true;
        strip.manager->InitializeOnlyOnce = once;
        // The manager was already active when it was added, so it is switched off and on to make
        // enabling happen with the two flags set.
        strip.manager->Owner().SetActive(false);
        strip.manager->Owner().SetActive(true);
        EXPECT_EQ(strip.manager->CurrentTab(), strip.manager->TabButtons[0].Get());
        strip.manager->ChangeTab(1, false);
        strip.manager->Owner().SetActive(false);
        strip.manager->Owner().SetActive(true);
        // After the second enabling, a strip that initialises once keeps tab 1, while one that
        // does so every time goes back to tab 0.
        EXPECT_EQ(strip.manager->CurrentTab(), strip.manager->TabButtons[once ? 1 : 0].Get()) << once;
    }
}

TEST(MenuTabStrips, BuildOneButtonForEachPanelAndShowOnePanelAtATime) {
    TestCanvas ui;
    auto& strip = AddAt<MenuTabManager>(ui.Root, {{0, 0}, {100, 100}});
    // Enabling builds the buttons, so the strip stays off until its panels, button parent and
    // button model are all in place.
    strip.Owner().SetActive(false);
    for (const char* name : {"Weapons", "Hats"}) {
        auto& panel = AddAt<RectTransform>(strip, {{0, 0}, {100, 100}});
        panel.Owner().Name = name;
        strip.Tabs.push_back(panel);
    }
    strip.TabButtonsParent = strip.Owner().AddChild("Buttons");
    strip.TabButtonModel = [](SceneObject& root) {
        AddAt<Label>(root.Add<RectTransform>(), {{0, 0}, {50, 20}});
        AddAt<BasicButton>(root.Get<RectTransform>(), {{0, 0}, {50, 20}});
    };
    // The second round shows that enabling again neither doubles the buttons, which would make
    // four, nor keeps the panel chosen last: the first is active again.
    for (int enabling = 0; enabling < 2; ++enabling) {
        strip.Owner().SetActive(true);
        ui.Step();
        SceneObject& buttons = *strip.TabButtonsParent;
        ASSERT_EQ(buttons.ChildCount(), 2);
        EXPECT_EQ(buttons.Child(1).FindInChildren<Label>()->Text, "Hats");
        EXPECT_EQ(strip.ActiveTab(), strip.Tabs[0].Get());
        // The buttons are looked up in each round, because those from the round before may have
        // been replaced.
        BasicButton& first = *buttons.Child(0).FindInChildren<BasicButton>();
        BasicButton& second = *buttons.Child(1).FindInChildren<BasicButton>();
        EXPECT_FALSE(first.Interactable);
        // Invoking the event directly tests the strip's own reaction, without a pointer having to
        // hit the button.
        second.Clicked.Invoke();
        EXPECT_EQ(strip.ActiveTab(), strip.Tabs[1].Get());
        EXPECT_FALSE(strip.Tabs[0]->Owner().IsActive());
        EXPECT_TRUE(first.Interactable);
        EXPECT_FALSE(second.Interactable);
        strip.Owner().SetActive(false);
        ui.Step();
    }
}

TEST(CharacterStatsDisplay, ShowsTheGainBySign) {
    struct Case {
        int Addition;
        bool Shown;
        std::string Text;
        bool Up;
        bool Down;
    };
    // A gain needs its plus sign written out, while a loss brings its own minus. For 0 the label
    // is hidden, so its text is not compared.
    const Case cases[] = {{3, true, "+3", true, false}, {-3, true, "-3", false, true}, {0, false, "", false, false}};
    for (const Case& test : cases) {
        TestCanvas ui;
        auto& stats = AddAt<CharacterStats>(ui.Root, {{0, 0}, {100, 40}});
        stats.Increase.TextColor = Color::Hex(0x34D399);
        stats.Decrease.TextColor = Color::Hex(0xF43F5E);
        stats.BaseValue = AddAt<Label>(stats, {{0, 0}, {50, 40}});
        stats.AdditionValue = AddAt<Label>(stats, {{50, 0}, {50, 40}});
        stats.UpArrow = stats.Owner().AddChild("Up");
        stats.DownArrow = stats.Owner().AddChild("Down");
        stats.SetValues(100, test.Addition);
        EXPECT_EQ(stats.BaseValue->Text, "100");
        EXPECT_EQ(stats.AdditionValue->Owner().IsActive(), test.Shown) << test.Addition;
        if (test.Shown) {
            EXPECT_EQ(stats.AdditionValue->Text, test.Text);
        }
        EXPECT_EQ(stats.UpArrow->IsActive(), test.Up);
        EXPECT_EQ(stats.DownArrow->IsActive(), test.Down);
        // The base value takes the colour of the change too, and not only the addition beside it.
        // The neutral colour is left at its default.
        const Color expected = test.Addition > 0   ? stats.Increase.TextColor
                               : test.Addition < 0 ? stats.Decrease.TextColor
                                                   : stats.Neutral.TextColor;
        EXPECT_EQ(stats.BaseValue->Tint, expected);
    }
}

TEST(ItemUpgradeCards, RiseWhenSelectedAndStayRaisedWhenClosed) {
    TestCanvas ui;
    auto& card = AddAt<ItemUpgradeCard>(ui.Root, {{0, 0}, {100, 100}});
    card.ExpandedImage = card.Owner().AddChild("Expanded");
    card.NotificationCircle = card.Owner().AddChild("Badge");
    card.DefaultPositionY = 20;
    auto& area = card.Owner().Get<RectTransform>();
    card.Selected(true, true);
    // The card rises 51.4 above its default height, here from 20 to 71.4. No frame is run between
    // the call and the check, so the move has to be immediate.
    EXPECT_FLOAT_EQ(area.AnchoredPosition().y, 20 + 51.4f);
    EXPECT_TRUE(card.ExpandedImage->IsActive());
    // Closing hides only the expanded picture. The card comes down when it is deselected, not
    // before.
    card.CloseExpandedImage();
    EXPECT_FALSE(card.ExpandedImage->IsActive());
    EXPECT_FLOAT_EQ(area.AnchoredPosition().y, 20 + 51.4f);
    card.Selected(false, true);
    EXPECT_FLOAT_EQ(area.AnchoredPosition().y, 20);

    // Without an item there is nothing to be new.
    card.InitializeHardLockedCard();
    card.ShowNotification(true);
    EXPECT_FALSE(card.NotificationCircle->IsActive());
    EXPECT_EQ(card.Item(), nullptr);
}

TEST(ItemRotators, TurnOnceRoundAcrossTheAreaAndCoastToAStop) {
    TestCanvas ui;
    auto& area = AddOnImage<RectTransform>(ui.Root, {{100, 100}, {400, 300}});
    auto& rotator = AddAt<ItemRotator>(ui.Root, {{0, 0}, {10, 10}});
    rotator.DragArea = area;
    SceneObject& turned = ui.Scene().AddChild("Turned");
    // Switched off and on so that the rotator is enabled with its drag area already set.
    rotator.Owner().SetActive(false);
    rotator.Owner().SetActive(true);
    rotator.SetRotateableObject(&turned);
    ui.Step();

    // The area reaches from x 100 to x 500, so this drag crosses its full width of 400 and should
    // make one whole turn.
    ui.Drag({100, 250}, {500, 250}, 20);
    const float yaw = ToEuler(turned.Rotation()).y;
    // A full turn may read as just above 0 or just below 360. Taking the shorter way round makes
    // 359 count as 1, which is within the tolerance of 2.
    EXPECT_NEAR(std::min(yaw, 360 - yaw), 0, 2) << yaw;
    ui.Lift();
    // A drag to the right gives a negative velocity, which is still there after the finger lifts
    // and then runs down.
    EXPECT_LT(rotator.Velocity(), 0);
    // The limit of 600 frames ends the loop if the rotator never stops, and the exact comparison
    // with 0 below then fails.
    for (int frame = 0; frame < 600 && rotator.Velocity() != 0; ++frame) {
        ui.Step();
    }
    EXPECT_EQ(rotator.Velocity(), 0);

    // A press outside the area starts nothing.
    ui.Drag({600, 250}, {900, 250});
    ui.Lift();
    EXPECT_EQ(rotator.Velocity(), 0);
}

TEST(Sidebars, WidenOnceByTheNotch) {
    TestCanvas ui;
    // The safe area starts 80 from the left edge, as with a notch on that side, and the sidebar
    // grows by as much: from 216 to 296.
    Screen::SetSafeArea({{80, 0}, Screen::Size() - Vector2(80, 0)});
    auto& sidebar = AddAt<SidebarManager>(ui.Root, {{0, 0}, {216, 1080}});
    ui.Step();
    const auto& area = sidebar.Owner().Get<RectTransform>();
    EXPECT_FLOAT_EQ(area.Width(), 216 + 80);
    EXPECT_FLOAT_EQ(area.Height(), 1080);
    // A wider notch arrives after the sidebar has adapted. Adapting again would give 336 or more,
    // but the width has to stay at 296.
    Screen::SetSafeArea({{120, 0}, Screen::Size() - Vector2(120, 0)});
    ui.Step();
    EXPECT_FLOAT_EQ(area.Width(), 216 + 80);
}

} // namespace
} // namespace tussel::test
