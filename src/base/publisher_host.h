#pragma once

/// What the client lends to the publisher module, which cannot link the engine: a data folder, a clock and a way to
/// put a dialog on the screen. Both sides compile against these declarations.

#include <cstdint>

extern "C" {

struct QenHost {
    /// Handed back as the first argument of each function.
    void* Context;
    const char* DataFolder;
    /// Unix milliseconds.
    std::int64_t (*Now)(void* context);
    /// The texts live for the call only.
    void (*ShowDialog)(void* context, std::int32_t id, const char* title, const char* text, const char* const* buttons,
                       std::int32_t buttonCount);
    /// Withdraws a dialog that has not been answered.
    void (*CloseDialog)(void* context, std::int32_t id);
};

/// The module keeps a copy. Null withdraws the host, and its open dialogs are never answered.
[[gnu::visibility("default")]] void RegisterHost_QENSDK(const QenHost* host);

/// `button` is an index into the dialog's buttons. Any other number stands for the back key.
[[gnu::visibility("default")]] void Qen_Host_DialogClosed(std::int32_t id, std::int32_t button);
}
