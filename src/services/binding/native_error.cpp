#include "services/binding/native_error.h"

#include "services/binding/call.h"

#include <utility>

namespace tussel::services {
namespace {

thread_local std::optional<NativeError> pendingException;

void Park(ErrorKind kind, std::string message, std::string parameter) {
    std::optional<NativeError> earlier = PendingNativeError::Retrieve();
    if (earlier && (kind == ErrorKind::ArgumentNull || kind == ErrorKind::ArgumentOutOfRange)) {
        message += std::string(" Inner Exception: ") + earlier->what();
        earlier.reset();
    }
    NativeError error(kind, message, std::move(parameter));
    if (earlier) {
        error.Inner = std::make_shared<NativeError>(std::move(*earlier));
    }
    PendingNativeError::Set(std::move(error));
}

template <ErrorKind Kind> void SetPending(const char* message) {
    Park(Kind, Marshal<std::string>::Lent(message), {});
}

template <ErrorKind Kind> void SetPendingArgument(const char* message, const char* parameter) {
    Park(Kind, Marshal<std::string>::Lent(message), Marshal<std::string>::Lent(parameter));
}

} // namespace

void PendingNativeError::Set(NativeError error) {
    if (pendingException) {
        NativeError fatal(ErrorKind::Application, std::string("FATAL: An earlier native error was never raised (") +
                                                      pendingException->what() + ")");
        fatal.Inner = std::make_shared<NativeError>(std::move(error));
        throw fatal;
    }
    pendingException = std::move(error);
    ++m_numExceptionsPending;
}

std::optional<NativeError> PendingNativeError::Retrieve() {
    if (!Pending()) {
        return std::nullopt;
    }
    --m_numExceptionsPending;
    return std::exchange(pendingException, std::nullopt);
}

bool PendingNativeError::HeldByThisThread() {
    return pendingException.has_value();
}

void PendingNativeError::Raise() {
    throw Retrieve().value();
}

void RegisterErrorSetters() {
    using enum ErrorKind;
    Stubs<LIB_NAME>::Static<"RegisterExceptionCallbacks">(
        &SetPending<Application>, &SetPending<Arithmetic>, &SetPending<DivideByZero>, &SetPending<IndexOutOfRange>,
        &SetPending<InvalidCast>, &SetPending<InvalidOperation>, &SetPending<InputOutput>, &SetPending<NullReference>,
        &SetPending<OutOfMemory>, &SetPending<Overflow>, &SetPending<System>);
    Stubs<LIB_NAME>::Static<"RegisterExceptionArgumentCallbacks">(
        &SetPendingArgument<Argument>, &SetPendingArgument<ArgumentNull>, &SetPendingArgument<ArgumentOutOfRange>);
}

} // namespace tussel::services
