#pragma once

/// Floor buttons. A living character presses one anew in every tick that it spends in the button's trigger, and the
/// button is released for it in the first tick without a press.

#include "sim/state/items/level_buttons.h"
#include "sim/state/records/match_enums.h"
#include "sim/state/signals/signals.h"
#include "sim/state/signals/sim_system_base.h"

#include <span>

namespace tussel {

class IBotFrame;
struct TriggerButton;

/// Looks after the buttons of one type.
class TriggerButtonBaseSystem : public SimSystemBase, public ISignalOnTriggerStatic {
public:
    void Update(Frame& frame) final;
    void OnTriggerStatic(Frame& frame, StaticCollisionInfo info) final;

    /// Null for a tag that presses no button of this system.
    TriggerButton* GetTriggerButton(IBotFrame& frame, std::string_view tag) const;
    bool IsValidTriggerButtonType(const TriggerButton& button) const;
    /// Every tag that GetTriggerButton knows.
    std::span<const ButtonZone> Zones() const { return m_zones; }
    static TriggerButton* GetTriggerButtonById(IBotFrame& frame, int id);

protected:
    TriggerButtonBaseSystem(ButtonType type, std::span<const ButtonZone> zones) : m_type(type), m_zones(zones) {}

    /// `pressed` is the first button with the trigger's id.
    virtual void StaticTrigger(Frame& frame, const TriggerButton& pressed, Character& character,
                               bool newPlayerEntered) const;
    virtual void OnButtonActivated(Frame& frame, TriggerButton& button, Character& character,
                                   bool newPlayerEntered) const = 0;
    /// `character` is null when it was removed while on the button.
    virtual void OnButtonDeactivated(Frame& frame, TriggerButton& button, const Character* character) const = 0;

    void ActivateButton(Frame& frame, int id, Character& character, bool newPlayerEntered) const;
    /// Only while nobody holds the button: the credit goes to whoever pressed it first.
    static void SetLastTouchedCharacter(Frame& frame, int buttonId, const Character& character);

private:
    void ReleaseOrArm(Frame& frame, TriggerButton& button, int slot) const;

    ButtonType m_type;
    std::span<const ButtonZone> m_zones;
};

/// Tells the game mode of each character that steps on a button, and when the last has left it.
class TriggerButtonSystem final : public TriggerButtonBaseSystem {
public:
    TriggerButtonSystem() : TriggerButtonBaseSystem(ButtonType::TriggerButton, HATCH_BUTTON_ZONES) {}

private:
    void StaticTrigger(Frame& frame, const TriggerButton& pressed, Character& character,
                       bool newPlayerEntered) const override;
    void OnButtonActivated(Frame& frame, TriggerButton& button, Character& character,
                           bool newPlayerEntered) const override;
    void OnButtonDeactivated(Frame& frame, TriggerButton& button, const Character* character) const override;
};

/// Tells the view when a character enters and leaves a zoom zone.
class CameraZoomTriggerButtonSystem final : public TriggerButtonBaseSystem {
public:
    CameraZoomTriggerButtonSystem() : TriggerButtonBaseSystem(ButtonType::CameraZoomButton, CAMERA_ZOOM_BUTTON_ZONES) {}

private:
    void OnButtonActivated(Frame& frame, TriggerButton& button, Character& character,
                           bool newPlayerEntered) const override;
    void OnButtonDeactivated(Frame& frame, TriggerButton& button, const Character* character) const override;
};

} // namespace tussel
