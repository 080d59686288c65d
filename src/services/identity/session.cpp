#include "services/identity/session.h"

#include <mutex>
#include <utility>

namespace tussel::services {
namespace {

SessionSharedPtr NewSession(const IdentitySessionParameters& parameters) {
    const Handle session = Stubs<"Session">::Static<"new", Handle>(parameters);
    if (!session) {
        PendingNativeError::RaiseIfPending();
        throw NativeError(ErrorKind::NullReference, "The library made no session.");
    }
    SessionSharedPtr shared = SharedPtrTools::MakeSessionSharedPtr(session);
    PendingNativeError::RaiseIfPending();
    return shared;
}

template <class H> auto DirectorIf(bool connected) {
    return connected ? &Director<"Session", H>::Report : nullptr;
}

} // namespace

IdentitySessionParameters::IdentitySessionParameters(const IdentitySessionParameters& other)
    : IdentitySessionParameters() {
    using Self = IdentitySessionParameters;
    for (const auto field : {&Self::ServerUrl, &Self::ClientId, &Self::ClientVersion, &Self::ClientSecret,
                             &Self::Locale, &Self::DistributionChannel, &Self::Definition, &Self::BuildId}) {
        (this->*field)().Set((other.*field)().Get());
    }
}

IdentitySessionBase::IdentitySessionBase(IdentitySessionBaseSharedPtr sharedPtr)
    : Service("Session"), m_sharedPtr(std::move(sharedPtr)),
      m_identity("Session", SharedPtrTools::GetIdentitySessionBasePtr(m_sharedPtr), nullptr) {}

const IdentitySessionBaseSharedPtr& IdentitySessionBase::SharedPtr() const {
    if (m_sharedPtr.IsDisposed()) {
        throw NativeError(ErrorKind::NullReference, "The identity session is disposed.");
    }
    return m_sharedPtr;
}

void IdentitySessionBase::DisposeBase() {
    m_identity.Dispose();
    m_sharedPtr.Dispose();
}

/// Keeps disposal from overlapping a token request. Shared with the request's handler, which may outlive the session.
struct Session::Guard {
    std::recursive_mutex Mutex;
    bool Disposed = false;
};

Session::Session(const IdentitySessionParameters& parameters) : Session(NewSession(parameters)) {}

Session::Session(SessionSharedPtr sharedPtr)
    : IdentitySessionBase(SharedPtrTools::DowncastSessionSharedPtr(sharedPtr)),
      m_sessionSharedPtr(std::move(sharedPtr)),
      m_session("Session", SharedPtrTools::GetSessionPtr(m_sessionSharedPtr), nullptr),
      m_guard(std::make_shared<Guard>()) {
    ConnectDirectors(true);
    // An error reported by any step of the making refuses the session, rather than waiting for a later call.
    PendingNativeError::RaiseIfPending();
}

Session::~Session() {
    const std::scoped_lock lock(m_guard->Mutex);
    ReleaseNative();
}

void Session::Dispose() {
    // Releasing the pending calls may drop the last reference to this session.
    const std::shared_ptr<Guard> guard = m_guard;
    const std::scoped_lock lock(guard->Mutex);
    if (!guard->Disposed) {
        ConnectDirectors(false);
        ReleaseNative();
        Pending().ReleaseAll();
    }
}

void Session::ReleaseNative() {
    m_guard->Disposed = true;
    m_session.Dispose();
    m_sessionSharedPtr.Dispose();
    DisposeBase();
}

void Session::ConnectDirectors(bool connected) const {
    Call<"director_connect">(DirectorIf<FailureCallback>(connected), DirectorIf<FindPlayersSuccessCallback>(connected),
                             DirectorIf<NewSessionSuccessCallback>(connected),
                             DirectorIf<UpdateAccessTokenCallback>(connected),
                             DirectorIf<AttachedTokenUpdateRequestedCallback>(connected));
}

void Session::Attach(const AttachedTokenUpdateRequestedCallback& onRequest, const FailureCallback& onFailure) {
    // Disposal waits, so that it cannot come between the check and the pinning and leave a handler pinned for good.
    const std::scoped_lock disposal(m_guard->Mutex);
    // Both refusals come first, so that a refused call leaves the earlier request handler in place.
    m_session.GetNativeHandle();
    AsyncCallInfo().AddHandler(onFailure);

    AttachedTokenUpdateRequestedCallback guarded;
    if (onRequest) {
        guarded = [guard = m_guard, onRequest] {
            const std::scoped_lock lock(guard->Mutex);
            return guard->Disposed ? Text("") : onRequest();
        };
    }
    PendingCalls::Release(std::exchange(m_attachedTokenUpdatedCookie, Pending().PinPersistent(guarded)));
    Start<"Attach">(m_attachedTokenUpdatedCookie, onFailure);
}

std::shared_ptr<Player> Session::GetCurrentPlayer() const {
    NativeObject player = Player::Borrow(Call<"GetCurrentPlayer", Handle>());
    // The native player is part of the native session, so the proxy takes a share of that.
    auto share = std::make_shared<SessionSharedPtr>(SharedPtrTools::CopySessionSharedPtr(m_sessionSharedPtr));
    return std::make_shared<Player>(std::move(player), std::move(share));
}

IdentitySessionParameters Session::GetParams() const {
    return Marshal<IdentitySessionParameters>::Lent(Call<"GetParams", Handle>());
}

} // namespace tussel::services
