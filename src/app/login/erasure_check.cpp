/*
 * Asks the legal service for the account's erasure state and, when an erasure is scheduled or in
 * progress, raises a dialog that leads back to the login scene. AskForState starts ShowDialog from
 * its answer, and ShowDialog shows the dialog once that has been initialized. Both service objects
 * are members, since their answers come through callbacks that use this component.
 */
#include "app/login/erasure_check.h"

#include "app/login/reset_to_login.h"
#include "app/session/orvane_session.h"
#include "base/log.h"
#include "services/identity/session.h"
#include "services/legal/eraser.h"

namespace tussel {

using services::Eraser;
using services::ErasureDialog;

ErasureCheck::ErasureCheck() = default;
ErasureCheck::~ErasureCheck() = default;

void ErasureCheck::TryShowGDPREraserPopup() {
    // A second call finds the same component, and AskForState then puts a new Eraser in the old
    // one's place.
    OrvaneSession::Instance()->Owner().GetOrAdd<ErasureCheck>().AskForState();
}

void ErasureCheck::AskForState() {
    m_eraser = std::make_unique<Eraser>(*OrvaneSession::Instance()->Session());
    Log::Info("Get GDPR Eraser state...");
    // Any other state ends the check without a dialog. A failure is only logged.
    m_eraser->GetErasureState(
        [this](const std::shared_ptr<Eraser::Erasure>& erasure) {
            using State = Eraser::Erasure::ErasureState;
            const State state = erasure->State().Get();
            if (state == State::StateScheduled || state == State::StateInProgress) {
                ShowDialog();
            }
        },
        [](Eraser::ErrorCode code, const std::string& message) {
            Log::Error("Failed to get the erasure state: {} {}", NameOrNumber(code), message);
        });
}

void ErasureCheck::ShowDialog() {
    m_dialog = std::make_unique<ErasureDialog>(*OrvaneSession::Instance()->Session());
    m_dialog->Initialize(
        [this] {
            Log::Info("GDPR Erase pending! Showing popup...");
            m_dialog->Show([] { MenuUtil::ResetToLoginScreen(); });
        },
        [](ErasureDialog::ErrorCode code, const std::string& message) {
            Log::Error("Failed to initialize the erasure dialog: {} {}", NameOrNumber(code), message);
        });
}

} // namespace tussel
