/*
 * Holds two separate tab controls. TabManager recolours existing buttons and can switch the menu
 * page with them, while MenuTabManager creates a button for each tab panel and shows the panel
 * that belongs to the one pressed. Both make the chosen button non-interactable and release the
 * one before it.
 */
#include "menus/navigation/tab_manager.h"

#include "app/pages/main_menu_manager.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "menus/widgets/buttons.h"
#include "menus/widgets/transform_category.h"

namespace tussel {

void TabButton::Setup(Color iconColor, Color backgroundColor, Color textColor, bool enableBorders) const {
    if (Icon) {
        Icon->Tint = iconColor;
    }
    if (TabText) {
        TabText->Tint = textColor;
    }
    if (Background) {
        Background->Tint = backgroundColor;
    }
    for (const WeakHandle<SceneObject>& border : TabBorders) {
        if (border) {
            border->SetActive(enableBorders);
        }
    }
}

BasicButton* TabButton::PushButton() const {
    return Owner().FindInChildren<BasicButton>(Search::IncludeInactive);
}

void TabManager::ChangeTab(int index, bool changeMenuPage) {
    // An index out of range, an empty slot and the tab already open are all ignored, so the
    // current tab stays as it was.
    TabButton* next = index >= 0 && index < static_cast<int>(TabButtons.size()) ? TabButtons[index].Get() : nullptr;
    if (!next || next == m_currentTabButton.Get()) {
        return;
    }
    if (TabButton* current = m_currentTabButton.Get()) {
        current->Setup(DeactiveTabIconColor, DeactiveTabColor, DeactiveTabTextColor, true);
        if (BasicButton* button = current->PushButton()) {
            button->Interactable = true;
        }
    }
    next->Setup(ActiveTabIconColor, ActiveTabColor, ActiveTabTextColor, BordersAlwaysActive);
    if (BasicButton* button = next->PushButton()) {
        button->Interactable = false;
    }
    // Stored before the page changes, so a call to ChangeTab made during ChangeMenu already sees
    // the new tab.
    m_currentTabButton = *next;
    MainMenuPage* page = next->GetTargetMainMenuPage();
    if (page && changeMenuPage) {
        if (MainMenuManager* manager = MainMenuManager::Instance()) {
            manager->ChangeMenu(*page);
        }
    }
}

void TabManager::OnEnable() {
    // With InitializeOnlyOnce, a later enable keeps the tab last chosen. Without it, each enable
    // goes back to the first tab.
    if (InitializeOnEnable && !(InitializeOnlyOnce && m_initialized)) {
        ChangeTab(0, ChangeMenuOnEnableInitialization);
        m_initialized = true;
    }
}

void MenuTabManager::ActivateTab(RectTransform& tab) {
    // Hides just the tab it opened last, before showing the new one, so that opening the same tab
    // again leaves it visible.
    if (m_activeTab) {
        m_activeTab->Owner().SetActive(false);
    }
    tab.Owner().SetActive(true);
    m_activeTab = tab;
}

void MenuTabManager::SetActiveTabButton(BasicButton& button) {
    if (m_activeButton) {
        m_activeButton->Interactable = true;
    }
    button.Interactable = false;
    m_activeButton = button;
}

void MenuTabManager::OnEnable() {
    if (!TabButtonModel || !TabButtonsParent || Tabs.empty() || !Tabs.front()) {
        return;
    }
    ActivateTab(*Tabs.front());
    // Buttons from an earlier enable are removed first, or each enable would add another set.
    TransformCategory::DestroyChildren(*TabButtonsParent);
    WeakHandle<BasicButton> first;
    for (const WeakHandle<RectTransform>& tab : Tabs) {
        if (!tab) {
            continue;
        }
        SceneObject& copy = TabButtonsParent->Instantiate(TabButtonModel, tab->Owner().Name);
        if (Label* label = copy.FindInChildren<Label>(Search::IncludeInactive)) {
            label->Text = tab->Owner().Name;
        }
        BasicButton* button = copy.FindInChildren<BasicButton>(Search::IncludeInactive);
        if (!button) {
            continue;
        }
        // The handler keeps weak handles, so a press does nothing once the manager, the tab or the
        // button is gone.
        button->Clicked.Listen([manager = WeakHandle(*this), tab, pressed = WeakHandle(*button)] {
            if (manager && tab && pressed) {
                manager->ActivateTab(*tab);
                manager->SetActiveTabButton(*pressed);
            }
        });
        // Keeps the first button found, which is marked as pressed below to go with the tab opened
        // above.
        first = first ? first : WeakHandle(*button);
    }
    if (first) {
        SetActiveTabButton(*first);
    }
}

} // namespace tussel
