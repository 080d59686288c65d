/*
 * Stands in for advertising and push messaging by recording what the client does in the session's
 * event log. Ads records at once and ignores whether that worked, while PushNotifications records
 * in a queued task and lets the result choose between success and failure. The one state Ads keeps
 * is the set of placements that have failed, which Show fills, Hide empties and GetState reads.
 */
#include "base/bytes.h"
#include "local/publisher/identity/session.h"

#include <set>

namespace tussel::publisher {
namespace {

using Name = const std::string&;

/// No ad is ever available, so a placement that is asked to show one fails. What the client does is recorded.
class Ads : public SessionService {
public:
    enum class State { Hidden, Shown, Expanded, Ready, Failed };
    using SessionService::SessionService;

    void StartSession() { Note("start session", {}); }
    void AddPlacement(Name placement) { Note("add placement", {{"placement", placement}}); }
    // Forgetting the failure returns the placement to Hidden and lets the next Show report a
    // failure again.
    void Hide(Name placement) { m_failed.erase(placement); }
    bool Show(Name placement) {
        Note("unavailable", {{"placement", placement}});
        // The handler is told once per failure: two calls of Show for "shop" make two records but
        // one notice, until Hide is called. GetState says Failed at once, before the queued notice
        // arrives.
        if (m_failed.insert(placement).second) {
            // StateHandler is read when the task runs, so a handler set just after Show is still
            // used. A Hide in between does not withdraw the notice.
            Runtime::Get().Queue(Self(), [this, placement] { OnStateChanged(StateHandler, placement, State::Failed); });
        }
        return false;
    }
    State GetState(Name placement) const { return m_failed.contains(placement) ? State::Failed : State::Hidden; }
    void HandleClick(Name placement) { Note("click", {{"placement", placement}}); }
    void RefreshNativePlacement(Name placement) { Note("refresh", {{"placement", placement}}); }
    void TrackEvent(Name placement, int type, Name id) {
        Note("track", {{"placement", placement}, {"type", std::to_string(type)}, {"id", id}});
    }
    void SetTargeting(const TextMap& values) { Note("targeting", values); }
    // The placement goes into the event name, as in "targeting shop", so the caller's map is
    // recorded unchanged and none of its keys can clash with it.
    void SetPlacementTargeting(Name placement, const TextMap& values) { Note("targeting " + placement, values); }
    void SetTrackingParams(Name placement, const TextMap& values) { Note("tracking " + placement, values); }
    /// For the notices that only an ad could cause.
    void SetUnusedHandler(Cookie) {}

    Cookie StateHandler = 0;
    // Of these Directors, OnStateChanged is the one that Ads calls. The others are there to be
    // registered.
    Director<void(std::string, int, int)> OnSizeChanged;
    Director<bool(std::string, std::string)> OnAction;
    Director<bool(std::string, std::string, Bytes)> OnRender;
    Director<void(std::string, State)> OnStateChanged;
    Director<void(std::string, int)> OnNewContent;
    Director<void(std::string, int, std::string)> OnReward;

private:
    void Note(std::string_view event, const TextMap& details) { TheSession().Record("ads", event, details); }

    std::set<std::string> m_failed;
};

struct PushNotifications : SessionService {
    // The code OnError receives when Record returns false.
    static constexpr int NOT_RECORDED = 1;

    PushNotifications(const Identity& session, Name deviceToken) : SessionService(session), DeviceToken(deviceToken) {}

    void RegisterDevice(Cookie success, Cookie failure) { Note("register", {}, success, failure); }
    void UnregisterDevice(Cookie success, Cookie failure) { Note("unregister", {}, success, failure); }
    void NotificationClicked(Name campaign, Cookie success, Cookie failure) {
        Note("click", {{"campaign", campaign}}, success, failure);
    }

    // The details are copied into the task but the event is kept as a bare pointer, so pass a
    // string literal or something else that outlives the task.
    void Note(const char* event, const TextMap& details, Cookie success, Cookie failure) {
        Runtime::Get().Queue(Self(), [=, this] {
            if (TheSession().Record("push", event, details)) {
                OnSuccess(success);
            } else {
                OnError(failure, NOT_RECORDED, "The event could not be recorded.");
            }
        });
    }

    // Kept for GetDeviceToken and not added to the recorded events.
    std::string DeviceToken;
    Director<void()> OnSuccess;
    Director<void(int, std::string)> OnError;
};

} // namespace

QEN_NEW(Ads, Identity);
QEN_DELETE(Ads);
QEN_DIRECTORS(Ads, &Ads::OnSizeChanged, &Ads::OnAction, &Ads::OnRender, &Ads::OnStateChanged, &Ads::OnNewContent,
              &Ads::OnReward);
QEN_METHOD(Ads, StartSession);
QEN_METHOD_AS(Ads, AddPlacement_0, AddPlacement);
// The overloads with a cookie, a position or a size drop those arguments, so each records the same
// event as the plain call.
QEN_FUNCTION(Ads_AddPlacement_1, [](Ads& ads, Name name, Cookie) { ads.AddPlacement(name); });
QEN_FUNCTION(Ads_AddPlacement_2, [](Ads& ads, Name name, int, int, int, int) { ads.AddPlacement(name); });
QEN_FUNCTION(Ads_AddPlacementNormalized,
             [](Ads& ads, Name name, float, float, float, float) { ads.AddPlacement(name); });
QEN_METHOD(Ads, Show);
QEN_METHOD(Ads, Hide);
QEN_METHOD(Ads, GetState);
QEN_METHOD(Ads, HandleClick);
QEN_METHOD(Ads, RefreshNativePlacement);
// Recorded like the full form, with an empty id.
QEN_FUNCTION(Ads_TrackEvent_0, [](Ads& ads, Name name, int type) { ads.TrackEvent(name, type, ""); });
QEN_METHOD_AS(Ads, TrackEvent_1, TrackEvent);
QEN_METHOD_AS(Ads, SetTargetingParams_0, SetTargeting);
QEN_METHOD_AS(Ads, SetTargetingParams_1, SetPlacementTargeting);
QEN_METHOD(Ads, SetTrackingParams);
QEN_SETTER(Ads, SetStateChangedHandler, StateHandler);
// These four setters discard their cookie, because the matching notices are not sent.
QEN_METHOD_AS(Ads, SetSizeChangedHandler, SetUnusedHandler);
QEN_METHOD_AS(Ads, SetActionInvokedHandler, SetUnusedHandler);
QEN_METHOD_AS(Ads, SetRewardResultHandler, SetUnusedHandler);
QEN_METHOD_AS(Ads, SetNewContentHandler, SetUnusedHandler);

QEN_NEW(PushNotifications, Identity, std::string);
QEN_DELETE(PushNotifications);
QEN_DIRECTORS(PushNotifications, &PushNotifications::OnSuccess, &PushNotifications::OnError);
QEN_METHOD(PushNotifications, RegisterDevice);
QEN_METHOD(PushNotifications, UnregisterDevice);
QEN_METHOD(PushNotifications, NotificationClicked);
QEN_GETTER(PushNotifications, GetDeviceToken, DeviceToken);

} // namespace tussel::publisher
