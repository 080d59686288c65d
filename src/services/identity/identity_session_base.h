#pragma once

/// The identity session as the other services see it. Each is made from one, and takes its own native share of it.

#include "services/binding/service_proxy.h"
#include "services/containers/variant.h"
#include "services/identity/session_parameters.h"

namespace tussel::services {

/// One native shared pointer to a session, freed by the entry `Free`.
template <Literal Free> class NativeSharedPtr : public NativeObject {
public:
    explicit NativeSharedPtr(NativeObject object) : NativeObject(std::move(object)) {}
    static NativeObject Own(Handle handle) { return {"SharedPtr", handle, &EntryOf<"SharedPtrTools", Free>::Get()}; }

    /// Null once disposed.
    Handle CPtr() const { return IsDisposed() ? nullptr : GetNativeHandle(); }
};

using IdentitySessionBaseSharedPtr = NativeSharedPtr<"FreeIdentitySharedPtr">;
using SessionSharedPtr = NativeSharedPtr<"FreeSessionSharedPtr">;

class SharedPtrTools : Stubs<"SharedPtrTools"> {
    using Identity = IdentitySessionBaseSharedPtr;
    using Shared = SessionSharedPtr;

public:
    static Identity MakeIdentitySharedPtr(Handle raw) { return Static<"MakeIdentitySharedPtr", Identity>(raw); }
    static Shared MakeSessionSharedPtr(Handle raw) { return Static<"MakeSessionSharedPtr", Shared>(raw); }
    static Shared CopySessionSharedPtr(const Shared& of) { return Static<"CopySessionSharedPtr", Shared>(of); }
    static Identity DowncastSessionSharedPtr(const Shared& of) {
        return Static<"DowncastSessionSharedPtr", Identity>(of);
    }
    static Handle GetSessionPtr(const Shared& of) { return Static<"GetSessionPtr", Handle>(of); }
    static Handle GetIdentitySessionBasePtr(const Identity& of) {
        return Static<"GetIdentitySessionBasePtr", Handle>(of);
    }
};

class IdentitySessionBase : public Service {
public:
    virtual ~IdentitySessionBase() = default;

    /// Throws the null-reference error once the session is disposed.
    const IdentitySessionBaseSharedPtr& SharedPtr() const;

    virtual Text GetAccountId() const { return Call<"GetAccountId", Text>(); }
    virtual Text GetSharedAccountId() const { return Call<"GetSharedAccountId", Text>(); }
    virtual Text GetAccessTokenString() const { return Call<"GetAccessTokenString", Text>(); }
    /// Borrowed from the session.
    virtual IdentitySessionParameters GetParams() const {
        return Call<"GetParams", InPlace<IdentitySessionParameters>>().Value;
    }

    void SetProfileField(const Text& key, const Variant& data) const {
        Call<"SetProfileField", void, RAISE>(key, data);
    }
    void SetProfileFields(const std::map<std::string, Variant>& fields) const {
        Call<"SetProfileFields", void, RAISE>(fields);
    }
    void ClearProfileFields() const { Call<"ClearProfileFields">(); }
    Text GetProfileFieldsAsJson() const { return Call<"GetProfileFieldsAsJson", Text>(); }

protected:
    explicit IdentitySessionBase(IdentitySessionBaseSharedPtr sharedPtr);
    void DisposeBase();

private:
    template <Literal Member, class Result = void, After Mark = LEAVE, class... Args>
    Result Call(const Args&... args) const {
        return Stubs<"IdentitySessionBase">::Static<Member, Result, Mark>(m_identity, args...);
    }

    IdentitySessionBaseSharedPtr m_sharedPtr;
    NativeObject m_identity;
};

template <> struct Marshal<IdentitySessionBase> {
    using Native = Handle;
    static Handle Pass(const IdentitySessionBase& identity) { return identity.SharedPtr().CPtr(); }
};

} // namespace tussel::services
