#pragma once

/// Strips of tabs of which exactly one is current. The current tab is coloured and cannot be pressed; a tab may also
/// lead to a menu page. A tab that has never been current keeps the look it was built with.

#include "engine/scene/color.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace tussel {

class BasicButton;
class Image;
class Label;
class MainMenuPage;
class RectTransform;

class TabButton final : public Component {
public:
    /// Optional.
    WeakHandle<MainMenuPage> MainMenuPageTarget;
    WeakHandle<Image> Icon;
    WeakHandle<Image> Background;
    WeakHandle<Label> TabText;
    std::vector<WeakHandle<SceneObject>> TabBorders;

    void Setup(Color iconColor, Color backgroundColor, Color textColor, bool enableBorders) const;
    MainMenuPage* GetTargetMainMenuPage() const { return MainMenuPageTarget.Get(); }
    /// The push button among its children.
    BasicButton* PushButton() const;
};

class TabManager final : public Component {
public:
    bool InitializeOnlyOnce = false;
    bool InitializeOnEnable = false;
    bool ChangeMenuOnEnableInitialization = false;
    /// By tab index.
    std::vector<WeakHandle<TabButton>> TabButtons;
    Color ActiveTabColor;
    Color DeactiveTabColor;
    Color ActiveTabIconColor;
    Color DeactiveTabIconColor;
    Color ActiveTabTextColor;
    Color DeactiveTabTextColor;
    bool BordersAlwaysActive = false;

    void Initialize(bool changeMenuPage) { ChangeTab(0, changeMenuPage); }
    void TabButtonPressed(int index) { ChangeTab(index, true); }
    /// Pressing the current tab again does nothing at all.
    void ChangeTab(int index, bool changeMenuPage);
    TabButton* CurrentTab() const { return m_currentTabButton.Get(); }

private:
    void OnEnable() override;

    WeakHandle<TabButton> m_currentTabButton;
    bool m_initialized = false;
};

/// Makes one button for each of its panels from a template, named after the panel, and shows one panel at a time.
/// It rebuilds them and goes back to the first panel whenever it is enabled.
class MenuTabManager final : public Component {
public:
    std::vector<WeakHandle<RectTransform>> Tabs;
    /// Builds a button with a label and a push button among its children.
    Template TabButtonModel;
    /// Holds nothing but the buttons.
    WeakHandle<SceneObject> TabButtonsParent;

    void ActivateTab(RectTransform& tab);
    void SetActiveTabButton(BasicButton& button);
    RectTransform* ActiveTab() const { return m_activeTab.Get(); }

private:
    void OnEnable() override;

    WeakHandle<RectTransform> m_activeTab;
    WeakHandle<BasicButton> m_activeButton;
};

} // namespace tussel
