/*
 * Runs the SDK module against a host made of test parts: a temporary folder, a clock set by hand
 * and a map of open dialogs. The session helpers start a call, run one Application::Update to let
 * its callback come, and only then look at the outcome. They use the one application that the
 * constructor starts and the destructor destroys.
 */
#pragma once

#include "services/core/application.h"
#include "services/core/host.h"
#include "services/identity/session.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

namespace tussel::services {

// Takes arguments of any kind, so it fits success and error callbacks alike.
inline const auto UNEXPECTED = [](auto&&...) { ADD_FAILURE() << "an outcome that should not have come"; };

/// What the action throws; a failure of the test if it throws nothing.
inline NativeError ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const NativeError& error) {
        return error;
    }
    ADD_FAILURE() << "nothing was thrown";
    // ADD_FAILURE does not leave the function, so the caller still needs a value.
    return {ErrorKind::System, ""};
}

/// The real module, started on a fresh data folder, with this as its host.
class PublisherTest : public testing::Test, public DialogHost {
protected:
    static constexpr const char* SECRET = "c2ElltO9IF3gRMOvXZB6MVR8XEVmtLRc";

    PublisherTest() { Restart(); }
    ~PublisherTest() override {
        Application::Destroy();
        SetSymbolLookup(FindModuleSymbol);
    }

    // The old application goes before its host is replaced, and the new one starts only once its
    // host is in place. Folder and clock are kept, so the same profile name leads back to the same
    // folder.
    void Restart(const Path& profile = "one") {
        Application::Destroy();
        Host.emplace(Folder / profile, Time, *this);
        QENSDK::Initialize("Velmar", "Grindel");
    }

    static std::shared_ptr<Session> NewSession(const char* secret = SECRET) {
        const IdentitySessionParameters parameters;
        parameters.ClientId().Set("tests_0123abcd");
        parameters.ClientSecret().Set(secret);
        return std::make_shared<Session>(parameters);
    }
    static std::shared_ptr<Session> Registered() {
        auto session = NewSession();
        session->RegisterPlayer([] {}, UNEXPECTED);
        Application::Update();
        return session;
    }
    /// Empty on success.
    static std::optional<Session::ErrorCode> Restore(const Session& session) {
        // Set as failed beforehand, so that a call that answers neither way within the update does
        // not pass for a success.
        std::optional failure = Session::ErrorCode::ErrorOtherReason;
        session.Restore([&] { failure.reset(); }, [&](Session::ErrorCode code) { failure = code; });
        Application::Update();
        return failure;
    }

    void ShowDialog(const HostDialog& dialog) override { Dialogs[dialog.Id] = dialog; }
    void CloseDialog(int id) override { Dialogs.erase(id); }
    void Press(int button) {
        ASSERT_EQ(Dialogs.size(), 1u);
        // The dialog leaves the map before its answer is sent, so one that the answer opens under
        // the same id stays.
        Answer(Dialogs.extract(Dialogs.begin()).key(), button);
        Application::Update();
    }

    test::LogCapture Logged;
    test::TempDir Folder;
    ManualClock Time;
    std::map<int, HostDialog> Dialogs;
    std::optional<HostRegistration> Host;
};

} // namespace tussel::services
