#include "services/binding/proxy.h"

#include "base/log.h"

namespace tussel::services {

NativeObject::NativeObject(NativeObject&& other) noexcept
    : m_className(other.m_className), m_handle(other.m_handle), m_deleter(other.m_deleter),
      m_disposed(other.m_disposed.exchange(true)) {}

NativeObject& NativeObject::operator=(NativeObject&& other) noexcept {
    if (this != &other) {
        Dispose();
        m_className = other.m_className;
        m_handle = other.m_handle;
        m_deleter = other.m_deleter;
        m_disposed = other.m_disposed.exchange(true);
    }
    return *this;
}

void NativeObject::Dispose() noexcept {
    if (!m_disposed.exchange(true) && m_handle && m_deleter) {
        Log::Guarded(m_className, [&] { Invoke<void>(*m_deleter, LEAVE, m_handle); });
    }
}

void NativeObject::RaiseDisposed() const {
    throw NativeError(ErrorKind::ObjectDisposed, "Cannot access a disposed object.", m_className);
}

} // namespace tussel::services
