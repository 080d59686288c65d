/*
 * Opens the privacy page for a session through static calls, with no object to keep or dispose.
 */
#pragma once

/// Opens the publisher's privacy page. Nothing is reported back.

#include "services/identity/identity_session_base.h"

namespace tussel::services {

class PrivacyWeb : Stubs<"PrivacyWeb"> {
public:
    static void Open(const IdentitySessionBase& session, const Text& locale) {
        Static<"Open_0", void, RAISE>(session, locale);
    }
    // Entries ending in _1 take the extra arguments, those ending in _0 do not; the page is
    // otherwise chosen the same way.
    static void Open(const IdentitySessionBase& session, const Text& locale, const TextMap& arguments) {
        Static<"Open_1", void, RAISE>(session, locale, arguments);
    }
    // Differs from Open in taking the base address from the caller.
    static void OpenCustom(const IdentitySessionBase& session, const Text& locale, const Text& baseUrl) {
        Static<"OpenCustom_0", void, RAISE>(session, locale, baseUrl);
    }
    static void OpenCustom(const IdentitySessionBase& session, const Text& locale, const Text& baseUrl,
                           const TextMap& arguments) {
        Static<"OpenCustom_1", void, RAISE>(session, locale, baseUrl, arguments);
    }
};

} // namespace tussel::services
