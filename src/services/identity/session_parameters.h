/*
 * Holds the eight text settings of a session in a native object, each read and written through a
 * Property.
 */
#pragma once

/// The settings that a Session is made from.

#include "services/binding/proxy.h"

namespace tussel::services {

class IdentitySessionParameters : public Proxy<"IdentitySessionParameters"> {
public:
    using Proxy::Proxy;
    IdentitySessionParameters() : Proxy(New<"new">()) {}
    // Makes a fresh native object and copies the fields one by one from a list in session.cpp. A
    // property added here must join that list, or copies will lack it.
    IdentitySessionParameters(const IdentitySessionParameters& other);
    // Declared because the copy constructor above would otherwise suppress it.
    IdentitySessionParameters(IdentitySessionParameters&&) noexcept = default;

    Property<Text> ServerUrl() const { return Field<"ServerUrl", Text>(); }
    Property<Text> ClientId() const { return Field<"ClientId", Text>(); }
    Property<Text> ClientVersion() const { return Field<"ClientVersion", Text>(); }
    Property<Text> ClientSecret() const { return Field<"ClientSecret", Text>(); }
    Property<Text> Locale() const { return Field<"Locale", Text>(); }
    Property<Text> DistributionChannel() const { return Field<"DistributionChannel", Text>(); }
    Property<Text> Definition() const { return Field<"Definition", Text>(); }
    Property<Text> BuildId() const { return Field<"BuildId", Text>(); }
};

} // namespace tussel::services
