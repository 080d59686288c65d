#pragma once

#include <functional>
#include <memory>

namespace tussel {

namespace services {
class TosDialog;
}

/// Takes the player through the terms of service, a step at a time. Its dialog and callbacks end with it.
class TermsOfService {
public:
    /// `continuation` runs after each step, and should call TryShowTosPopup again.
    explicit TermsOfService(std::function<void()> continuation);
    ~TermsOfService();

    /// Begins the next step. False when there is none, because the terms have been accepted.
    bool TryShowTosPopup();

private:
    void InitializeDialog();
    void ShowDialog();
    void Accept();

    std::function<void()> m_continuation;
    std::unique_ptr<services::TosDialog> m_tosDialog;
    /// Cannot be released from within its own callback.
    std::unique_ptr<services::TosDialog> m_failedDialog;
};

} // namespace tussel
