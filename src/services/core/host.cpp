#include "services/core/host.h"

#include "base/log.h"
#include "base/publisher_host.h"
#include "services/binding/call.h"

namespace tussel::services {
namespace {

constexpr std::string_view WHERE = "the publisher module's host";

const HostRegistration* current = nullptr;

void Register(const QenHost* host) {
    Stubs<LIB_NAME>::Static<"RegisterHost">(host);
}

} // namespace

void DialogHost::Answer(int id, int button) {
    Stubs<"Host">::Static<"DialogClosed">(id, button);
}

HostRegistration::HostRegistration(const Path& dataFolder, const Clock& clock, DialogHost& dialogs)
    : m_clock(clock), m_dialogs(dialogs) {
    const QenHost host{this, dataFolder.c_str(), &Now, &ShowDialog, &CloseDialog};
    Register(&host);
    current = this;
}

HostRegistration::~HostRegistration() {
    if (current == this) {
        current = nullptr;
        Log::Guarded(WHERE, [] { Register(nullptr); });
    }
}

std::int64_t HostRegistration::Now(void* self) {
    return UnixMilliseconds(static_cast<HostRegistration*>(self)->m_clock.UtcNow());
}

void HostRegistration::ShowDialog(void* self, int id, const char* title, const char* text, const char* const* buttons,
                                  int count) {
    DialogHost& dialogs = static_cast<HostRegistration*>(self)->m_dialogs;
    Log::Guarded(WHERE, [&] { dialogs.ShowDialog({id, title, text, {buttons, buttons + count}}); });
}

void HostRegistration::CloseDialog(void* self, int id) {
    Log::Guarded(WHERE, [&] { static_cast<HostRegistration*>(self)->m_dialogs.CloseDialog(id); });
}

} // namespace tussel::services
