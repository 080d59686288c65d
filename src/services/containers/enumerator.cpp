#include "services/containers/enumerator.h"

namespace tussel::services {
namespace {

constexpr const char* MODIFIED = "Collection modified.";

void RequireNotNegative(int value, const char* parameter) {
    if (value < 0) {
        throw NativeError(ErrorKind::ArgumentOutOfRange, "Value is less than zero", parameter);
    }
}

} // namespace

bool Cursor::Advance(int count) {
    if (count != m_currentSize) {
        return false;
    }
    if (m_currentIndex + 1 < count) {
        ++m_currentIndex;
        return true;
    }
    if (m_atEnd == AtEnd::SaysFinished) {
        m_currentIndex = m_currentSize;
    }
    return false;
}

void Cursor::RequireCurrent(bool hasElement) const {
    if (m_currentIndex == -1) {
        throw NativeError(ErrorKind::InvalidOperation, "Enumeration not started.");
    }
    if (m_currentIndex >= m_currentSize) {
        throw NativeError(ErrorKind::InvalidOperation, "Enumeration finished.");
    }
    if (!hasElement) {
        throw NativeError(ErrorKind::InvalidOperation, MODIFIED);
    }
}

void Cursor::RequireUnchanged(int count) const {
    if (count != m_currentSize) {
        throw NativeError(ErrorKind::InvalidOperation, MODIFIED);
    }
}

void CheckCopyRange(int index, int available, int arrayIndex, std::size_t arraySize, int count) {
    RequireNotNegative(index, "index");
    RequireNotNegative(arrayIndex, "arrayIndex");
    RequireNotNegative(count, "count");
    if (count > available - index || static_cast<std::size_t>(arrayIndex) + count > arraySize) {
        throw NativeError(ErrorKind::Argument, "Number of elements to copy is too large.");
    }
}

} // namespace tussel::services
