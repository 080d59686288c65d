#pragma once

/// What the publisher module needs of the game, which it cannot link: a place for its data, the time and a screen.

#include "base/clock.h"
#include "base/files.h"

namespace tussel::services {

struct HostDialog {
    int Id = 0;
    std::string Title;
    std::string Text;
    /// The first is the main action.
    std::vector<std::string> Buttons;
};

/// Draws the module's dialogs over everything else. Dialogs of different kinds may be open at once.
class DialogHost {
public:
    static constexpr int BACK_KEY = -1;

    virtual ~DialogHost() = default;

    /// The dialog stays until the player answers it or it is closed.
    virtual void ShowDialog(const HostDialog& dialog) = 0;
    /// Takes a dialog away unanswered.
    virtual void CloseDialog(int id) = 0;

    /// Passes on the player's answer: the index of a button, or BACK_KEY. The host removes the dialog itself.
    static void Answer(int id, int button);
};

/// Lends these to the module for as long as it lives. Make one before QENSDK::Initialize; a newer one replaces it.
class HostRegistration {
public:
    HostRegistration(const Path& dataFolder, const Clock& clock, DialogHost& dialogs);
    HostRegistration(const HostRegistration&) = delete;
    HostRegistration& operator=(const HostRegistration&) = delete;
    ~HostRegistration();

private:
    static std::int64_t Now(void* self);
    static void ShowDialog(void* self, int id, const char* title, const char* text, const char* const* buttons,
                           int count);
    static void CloseDialog(void* self, int id);

    const Clock& m_clock;
    DialogHost& m_dialogs;
};

} // namespace tussel::services
