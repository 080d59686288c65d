/*
 * Asks for the terms through the publisher's dialog, unless their acceptance is already stored in
 * the user settings. Each step ends in the continuation, which is expected to come back through
 * TryShowTosPopup. Accept stores the acceptance before it continues, so that this next call
 * returns false and the start-up can go on.
 */
#include "app/login/terms_of_service.h"

#include "app/session/orvane_session.h"
#include "app/state/user_settings.h"
#include "base/log.h"
#include "services/identity/session.h"
#include "services/legal/tos_dialog.h"

namespace tussel {
namespace {

using services::TosDialog;
using TosState = TosDialog::TosState;

void Report(const char* state) {
    OrvaneSession::SendAnalytics("TOS popup", {{"State", state}});
}

} // namespace

TermsOfService::TermsOfService(std::function<void()> continuation) : m_continuation(std::move(continuation)) {}

TermsOfService::~TermsOfService() = default;

bool TermsOfService::TryShowTosPopup() {
    Log::Info("Trying to show TOS popup...");
    if (UserSettings::Get(Setting::TERMS_OF_SERVICE_ACCEPTED)) {
        Log::Info("TOS already accepted, moving on...");
        return false;
    }
    // A dialog kept from an earlier step is shown again without a new initialization, for instance
    // after the player viewed the terms. After a failure m_tosDialog is empty, and the next call
    // initializes a new one.
    if (m_tosDialog) {
        ShowDialog();
    } else {
        InitializeDialog();
    }
    return true;
}

void TermsOfService::InitializeDialog() {
    m_tosDialog = std::make_unique<TosDialog>(*OrvaneSession::Instance()->Session());
    m_tosDialog->Initialize(
        [this](TosState state) {
            if (state == TosState::TosStateAccepted) {
                Log::Info("TOS was already accepted for account, moving on...");
                Accept();
            } else {
                ShowDialog();
            }
        },
        [this](TosDialog::ErrorCode, const std::string& message) {
            // Moved aside before the continuation runs, because that can lead straight back to
            // InitializeDialog, which would otherwise destroy this dialog while its callback is
            // still running. A dialog that failed earlier is released here.
            m_failedDialog = std::move(m_tosDialog);
            Log::Info("TOS not accepted: {}", message);
            m_continuation();
        });
}

void TermsOfService::ShowDialog() {
    Report("Shown");
    m_tosDialog->Show([this](TosState state) {
        if (state == TosState::TosStateAccepted) {
            Report("Accepted");
            Log::Info("TOS accepted, moving on...");
            Accept();
        } else {
            Report("View terms");
            Log::Info("TOS declined: {}", NameOrNumber(state));
            m_continuation();
        }
    });
}

void TermsOfService::Accept() {
    UserSettings::Set(Setting::TERMS_OF_SERVICE_ACCEPTED, true);
    m_continuation();
}

} // namespace tussel
