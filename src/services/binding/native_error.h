#pragma once

/// The errors of the publisher library. It cannot throw across its C interface, so it parks an error for the calling
/// thread, and the binding raises it once the call has returned.

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace tussel::services {

enum class ErrorKind {
    Application,
    Arithmetic,
    DivideByZero,
    IndexOutOfRange,
    InvalidCast,
    InvalidOperation,
    InputOutput,
    NullReference,
    OutOfMemory,
    Overflow,
    System,
    Argument,
    ArgumentNull,
    ArgumentOutOfRange,
    // The binding's own.
    NotSupported,
    ObjectDisposed
};

/// Everything that the binding throws.
struct NativeError : std::runtime_error {
    NativeError(ErrorKind kind, const std::string& message, std::string subject = {})
        : std::runtime_error(message), Kind(kind), Subject(std::move(subject)) {}

    ErrorKind Kind;
    /// The parameter of an argument error, or the class of a disposed object.
    std::string Subject;
    /// The error that was parked when this one was reported.
    std::shared_ptr<const NativeError> Inner;
};

/// The error that is parked for the calling thread.
class PendingNativeError {
public:
    /// Throws if the thread already has one.
    static void Set(NativeError error);
    static std::optional<NativeError> Retrieve();
    static bool Pending() { return m_numExceptionsPending.load(std::memory_order_relaxed) > 0 && HeldByThisThread(); }
    static void RaiseIfPending() {
        if (Pending()) {
            Raise();
        }
    }

private:
    static bool HeldByThisThread();
    [[noreturn]] static void Raise();

    // Over all threads, so that the usual check never touches thread-local storage.
    static inline std::atomic<int> m_numExceptionsPending = 0;
};

/// Hands the library one setter for each kind of error.
void RegisterErrorSetters();

} // namespace tussel::services
