#pragma once

namespace tussel {

/// Runs `action`, then `last` even if `action` threw, then passes the exception on. Unlike the action of a ScopeExit,
/// `last` may throw too, and its exception then replaces the first.
template <class Action, class Last> void TryFinally(Action&& action, Last&& last) {
    try {
        action();
    } catch (...) {
        last();
        throw;
    }
    last();
}

} // namespace tussel
