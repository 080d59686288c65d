#include "local/publisher/core/runtime.h"

#include "base/clock.h"
#include "base/json_mapping.h"

#include <algorithm>
#include <cstdio>

namespace tussel::publisher {

Runtime& Runtime::Get() {
    // Never destroyed, since the client may delete a service while the process exits.
    static Runtime* runtime = new Runtime;
    return *runtime;
}

void Runtime::SetHost(const QenHost* host) {
    m_dialogs.clear();
    m_host.reset();
    if (host && host->DataFolder && host->Now && host->ShowDialog && host->CloseDialog) {
        m_host = *host;
        m_folder = Path(host->DataFolder) / "publisher";
    }
}

std::int64_t Runtime::Now() const {
    return m_host ? m_host->Now(m_host->Context) : UnixMilliseconds(SystemClock().UtcNow());
}

Path Runtime::Folder() const {
    if (!m_host) {
        throw std::runtime_error("No host is registered.");
    }
    return m_folder;
}

void Runtime::Stop() {
    m_started = false;
    m_outcomes.clear();
    m_dueThisUpdate = 0;
    for (auto& [id, dialog] : m_dialogs) {
        dialog.Listeners.clear();
    }
    CloseAbandonedDialogs();
}

void Runtime::Update() {
    // A handler that retries at once would otherwise never let the frame end.
    m_dueThisUpdate = m_started ? m_outcomes.size() : 0;
    while (m_dueThisUpdate > 0) {
        --m_dueThisUpdate;
        const Outcome outcome = std::move(m_outcomes.front());
        m_outcomes.pop_front();
        if (!outcome.For.expired()) {
            outcome.Run();
        }
    }
}

void Runtime::Queue(Owner owner, std::function<void()> outcome) {
    m_outcomes.push_back({std::move(owner), std::move(outcome)});
}

void Runtime::Show(const Dialog& dialog, Owner owner, std::function<void(int)> onAnswer) {
    if (!m_host) {
        return;
    }
    const auto shown =
        std::ranges::find_if(m_dialogs, [&](const auto& open) { return open.second.Title == dialog.Title; });
    if (shown != m_dialogs.end()) {
        shown->second.Listeners.push_back({std::move(owner), std::move(onAnswer)});
        return;
    }
    const int id = ++m_lastDialogId;
    m_dialogs[id] = {dialog.Title, {{std::move(owner), std::move(onAnswer)}}};
    m_host->ShowDialog(m_host->Context, id, dialog.Title.c_str(), dialog.Body.c_str(), dialog.Buttons.data(),
                       static_cast<int>(dialog.Buttons.size()));
}

void Runtime::Answer(int id, int button) {
    if (const auto answered = m_dialogs.extract(id)) {
        for (const Listener& listener : answered.mapped().Listeners) {
            Queue(listener.For, [onAnswer = listener.OnAnswer, button] { onAnswer(button); });
        }
    }
}

void Runtime::CloseAbandonedDialogs() {
    std::vector<int> abandoned;
    for (const auto& [id, dialog] : m_dialogs) {
        if (std::ranges::all_of(dialog.Listeners, &Owner::expired, &Listener::For)) {
            abandoned.push_back(id);
        }
    }
    for (const int id : abandoned) {
        if (m_dialogs.erase(id) > 0) {
            m_host->CloseDialog(m_host->Context, id);
        }
    }
}

bool Runtime::Record(std::string_view kind, std::string_view playerId, std::string_view name, const TextMap& details) {
    try {
        const Json event = Json::Object{
            {"time", Now()}, {"kind", kind}, {"player", playerId}, {"name", name}, {"details", ToJson(details)}};
        AppendToFile(Folder() / "events.jsonl", event.Dump() + '\n');
        return true;
    } catch (const std::exception& error) {
        Trace(std::string("An event was lost: ") + error.what());
        return false;
    }
}

void Runtime::Trace(const std::string& message) const {
    Write(message, InternalLogger);
}

void Runtime::Alert(const std::string& message) const {
    Write(message, true);
}

void Runtime::Write(const std::string& message, bool toStandardError) const {
    if (toStandardError) {
        std::fprintf(stderr, "[QENSDK] %s\n", message.c_str());
    }
    if (Logger) {
        Logger(message.c_str());
    }
}

} // namespace tussel::publisher

void RegisterHost_QENSDK(const QenHost* host) {
    tussel::publisher::Runtime::Get().SetHost(host);
}

void Qen_Host_DialogClosed(std::int32_t id, std::int32_t button) {
    tussel::publisher::Runtime::Get().Answer(id, button);
}
