#pragma once

#include "engine/scene/component.h"

#include <memory>

namespace tussel {

namespace services {
class Eraser;
class ErasureDialog;
} // namespace services

/// Finds out whether the player's account is about to be erased, and if so says it in a dialog whose dismissal starts
/// the game over. Nothing waits for it, so it lives beside the session, past the login scene.
class ErasureCheck final : public Component {
public:
    /// Replaces a check that is under way.
    static void TryShowGDPREraserPopup();

    ErasureCheck();
    ~ErasureCheck() override;

private:
    void AskForState();
    void ShowDialog();

    std::unique_ptr<services::Eraser> m_eraser;
    std::unique_ptr<services::ErasureDialog> m_dialog;
};

} // namespace tussel
