#pragma once

/// What the whole module shares: its host, its queue of outcomes and its dialogs. All of it belongs to the one thread
/// that updates the module.

#include "base/files.h"
#include "base/publisher_host.h"
#include "local/publisher/abi/abi.h"

#include <deque>
#include <functional>
#include <memory>

namespace tussel::publisher {

/// Expires when the object that asked for something is deleted.
using Owner = std::weak_ptr<const void>;

struct Dialog {
    /// Also its kind: there is one dialog of a title on the screen at most.
    std::string Title;
    std::string Body;
    std::vector<const char*> Buttons;
};

class Runtime {
public:
    static Runtime& Get();

    void SetHost(const QenHost* host);
    bool HasHost() const { return m_host.has_value(); }
    /// Unix milliseconds.
    std::int64_t Now() const;
    /// Where the module keeps its files. Throws when there is no host.
    Path Folder() const;

    void Start() { m_started = true; }
    bool IsStarted() const { return m_started; }
    /// Drops all outcomes and dialogs.
    void Stop();
    /// Runs the outcomes that were queued before it began, in order.
    void Update();
    void Queue(Owner owner, std::function<void()> outcome);

    /// Queues `onAnswer` with the button once the player has answered, and never otherwise.
    void Show(const Dialog& dialog, Owner owner, std::function<void(int button)> onAnswer);
    void Answer(int id, int button);
    void CloseAbandonedDialogs();

    /// Appends a line to events.jsonl. False if that fails.
    bool Record(std::string_view kind, std::string_view playerId, std::string_view name, const TextMap& details = {});
    /// Tells the client's logger, and standard error if the internal logger is on.
    void Trace(const std::string& message) const;
    /// Tells the client's logger, and standard error whatever the internal logger: for what keeps a player's data out
    /// of reach, which nobody should have to turn a setting on to learn.
    void Alert(const std::string& message) const;

    void (*Logger)(const char* message) = nullptr;
    bool InternalLogger = false;
    /// The address that last opened the application, until someone asks for it.
    Text DeepLink;

private:
    void Write(const std::string& message, bool toStandardError) const;

    struct Outcome {
        Owner For;
        std::function<void()> Run;
    };
    struct Listener {
        Owner For;
        std::function<void(int)> OnAnswer;
    };
    struct OpenDialog {
        std::string Title;
        std::vector<Listener> Listeners;
    };

    std::optional<QenHost> m_host;
    Path m_folder;
    bool m_started = false;
    std::deque<Outcome> m_outcomes;
    std::size_t m_dueThisUpdate = 0;
    std::map<int, OpenDialog> m_dialogs;
    int m_lastDialogId = 0;
};

inline std::int64_t Now() {
    return Runtime::Get().Now();
}

inline constexpr std::int64_t MILLISECONDS_A_DAY = 24 * 60 * 60 * 1000;

} // namespace tussel::publisher
