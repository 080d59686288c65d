#pragma once

#include "base/subscription.h"
#include "engine/scene/singleton.h"

#include <deque>
#include <mutex>
#include <string>

namespace tussel {

class Image;
class Label;
class Clock;
struct LogEntry;

/// Shows every error, failed assertion and exception of the log in a dark red strip along the top of the screen, one
/// at a time, so that a tester sees failures without reading the log. It keeps the last five that have not yet been
/// shown; entries may arrive from any thread. It builds its own camera and canvas, and outlasts scene loads.
class ErrorNotifier final : public Singleton<ErrorNotifier> {
public:
    static constexpr int DEBUG_MESSAGES_LAYER = 31;
    static constexpr std::size_t MESSAGE_QUEUE_LIMIT = 5;
    /// Seconds a message stays while others wait, and while none does.
    static constexpr float MESSAGE_TIMEOUT = 2;
    static constexpr float LAST_MESSAGE_TIMEOUT = 4;
    /// In characters, not bytes.
    static constexpr std::size_t LONGEST_MESSAGE = 1547;

    /// Made once, by the developer menu, when the remote configuration asks for it.
    static void Install();
    /// Whether messages are shown. Kept in the settings file.
    static bool Enabled();
    static void SetEnabled(bool enabled);

    /// Forgets what waits, and hides what shows.
    void ClearMessages();

    /// The text as shown: stamp, kind, message and trace, cut to length.
    static std::string FormatEntry(const LogEntry& entry, const Clock& clock);

    /// What is on screen, for tests; empty while hidden.
    std::string ShownText() const;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override { m_logSubscription = {}; }

    void Receive(const LogEntry& entry);
    void BuildDisplay();
    void Hide();

    std::mutex m_lock;
    std::deque<std::string> m_messageQueue;
    Subscription m_logSubscription;
    WeakHandle<SceneObject> m_messageObject;
    WeakHandle<Label> m_messageText;
    WeakHandle<Image> m_messagePanel;
    float m_messageTimer = 0;
};

} // namespace tussel
