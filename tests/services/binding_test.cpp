/*
 * Tests the C++ classes that wrap a native module, right at the boundary between the two. Many
 * tests replace chosen entry points through Script: the replacement stores the callbacks or
 * cookies it is given in the variables below, and the test then calls them as the library would,
 * at a moment it chooses. Errors cross the boundary in two steps, being parked through a setter
 * and raised by a later check on the same thread. The variables outlive a single test, so a test
 * must have its own scripts fill them before it uses them.
 */
#include "publisher_fixture.h"
#include "services/cloud/network_time.h"
#include "services/legal/consents.h"
#include "services/legal/eraser.h"
#include "services/legal/privacy_web.h"
#include "services/legal/tos_dialog.h"
#include "services/marketing/ads.h"
#include "services/marketing/push_notifications.h"
#include "services/telemetry/game_logs.h"
#include "support/allocation_counter.h"

#include <thread>

namespace tussel::services {
namespace {

using testing::ElementsAre;

/// The module, with some of its entry points replaced.
class Binding : public PublisherTest {
protected:
    // Takes a plain function pointer, hence the + before the lambdas, which turns one without
    // captures into a pointer. The type is cast away here, so a replacement must have exactly the
    // signature with which the entry point is called.
    template <class Function> void Script(const std::string& symbol, Function* function) {
        m_script[symbol] = reinterpret_cast<void*>(function);
        // The lookup holds its own copy of the map. Each call therefore installs a new lookup that
        // knows all symbols scripted so far, and other names go on to the module.
        SetSymbolLookup([script = m_script](const std::string& wanted) {
            return script.contains(wanted) ? script.at(wanted) : FindModuleSymbol(wanted);
        });
    }

private:
    std::map<std::string, void*> m_script;
};

// What the scripted entry points are given.
using Setter = void (*)(const char*);
using ArgumentSetter = void (*)(const char*, const char*);
using OnSynced = void (*)(CallbackCookie, std::uint64_t);
using OnSyncError = void (*)(CallbackCookie, int, const char*);
using OnState = void (*)(CallbackCookie, int);
using OnDone = void (*)(CallbackCookie);
using LogForwarder = void (*)(const char*);
// Null until a scripted entry point fills them.
Setter setApplicationError;
LogForwarder logForwarder;
ArgumentSetter setNullError;
OnSynced onSynced;
OnSyncError onSyncError;
OnSyncError onTermsError;
// Belongs to the latest scripted call, as the next one overwrites it.
CallbackCookie lastCookie;
/// The step that parks an error when it runs.
std::string_view parkIn;

// Takes the place of the entry point that receives one setter for each kind of error. Only the
// first is kept, and it is the one the tests park errors with.
void KeepSetters(Setter application, Setter, Setter, Setter, Setter, Setter, Setter, Setter, Setter, Setter, Setter) {
    setApplicationError = application;
}

TEST_F(Binding, ACallFailsUntilTheModuleIsThereAndAFailedSetUpIsTriedAgain) {
    SetSymbolLookup([](const std::string&) { return nullptr; });
    EXPECT_STREQ(ErrorOf(Application::Update).what(), "Unable to find native function: 'Application_Update'");

    // The lookup reads this string by reference, so clearing it later makes the symbol appear
    // without a new lookup. The same call can then succeed only if the set-up that failed was not
    // remembered as done.
    std::string missing = "RegisterStringCallback_QENSDK";
    SetSymbolLookup([&](const std::string& symbol) { return symbol == missing ? nullptr : FindModuleSymbol(symbol); });
    EXPECT_THAT(ErrorOf(Application::Update).what(), testing::HasSubstr(missing));
    missing.clear();
    Application::Update();
    EXPECT_EQ(Application::ServerProduction(), "local://production");
    // The lookup in place refers to a local of this test, so it must be replaced before the test
    // ends.
    SetSymbolLookup(FindModuleSymbol);
}

TEST_F(Binding, ChainedErrorsWaitForTheNextMarkedCallOfTheirOwnThread) {
    Script("RegisterExceptionCallbacks_QENSDK", &KeepSetters);
    Script(
        "RegisterExceptionArgumentCallbacks_QENSDK",
        +[](ArgumentSetter, ArgumentSetter null, ArgumentSetter) { setNullError = null; });
    // Parks three errors in one call. The argument setter writes the waiting "first" into its own
    // text and keeps no inner error; the application setter keeps the waiting error as its inner
    // one. The result is "third" holding "second Inner Exception: first".
    Script(
        "Qen_Application_Suspend", +[] {
            setApplicationError("first");
            setNullError("second", "key");
            setApplicationError("third");
        });
    const auto markedCall = [] { Application::StartExternalAnalyticsSession("key"); };

    // Suspend is not a marked call, so it returns normally and leaves the errors parked.
    Application::Suspend();
    // Has to come before the marked call of this thread, which takes the error away. The other
    // thread has nothing parked and must not see what waits here.
    std::thread([&] { EXPECT_NO_THROW(markedCall()); }).join();
    const NativeError error = ErrorOf(markedCall);
    EXPECT_STREQ(error.what(), "third");
    ASSERT_TRUE(error.Inner);
    EXPECT_STREQ(error.Inner->what(), "second Inner Exception: first");
    EXPECT_EQ(error.Inner->Subject, "key");
    EXPECT_FALSE(error.Inner->Inner);
    // Raising the error has also removed it, so the next marked call goes through.
    EXPECT_NO_THROW(markedCall());
}

TEST_F(Binding, ALineLoggedAfterTheSinkIsClearedIsDropped) {
    // The library may still hold the forwarder when it logs from another thread.
    Script(
        "Qen_Application_SetLogger", +[](LogForwarder forwarder) {
            // A null forwarder is not stored, so logForwarder can still be called after the sink
            // has been cleared.
            if (forwarder) {
                logForwarder = forwarder;
            }
        });
    std::vector<std::string> lines;
    Application::SetLogger([&](const std::string& line) { lines.push_back(line); });
    logForwarder("kept");
    Application::SetLogger(nullptr);
    logForwarder("dropped");
    EXPECT_THAT(lines, ElementsAre("kept"));
    EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
}

TEST_F(Binding, AServiceThatTheLibraryRefusesRaisesItsOwnErrorAlone) {
    const auto session = Registered();
    // Each service is made with a null string, not an empty one, where the library wants a value.
    const std::function<void()> refused[] = {
        [&] { PushNotifications(*session, std::nullopt); },
        [&] { TosDialog(*session, Text()); },
        [&] { ErasureDialog(*session, Text()); },
    };
    for (const auto& construct : refused) {
        const NativeError error = ErrorOf(construct);
        EXPECT_EQ(error.Kind, ErrorKind::ArgumentNull);
        EXPECT_STREQ(error.what(), "The argument is null.") << "the refused object was used before the error";
        // An error still pending here would be raised by some later call that has nothing to do
        // with it.
        EXPECT_FALSE(PendingNativeError::Pending());
    }
}

TEST_F(Binding, ASecondOutcomeOrOneAfterDisposalOnlyWarns) {
    Script(
        "Qen_NetworkTime_Sync", +[](Handle, CallbackCookie cookie, CallbackCookie) { lastCookie = cookie; });
    Script(
        "Qen_NetworkTime_director_connect", +[](Handle, OnSynced success, OnSyncError error) {
            onSynced = success;
            onSyncError = error;
        });
    const auto time = std::make_shared<NetworkTime>(*NewSession());

    // The handler throws while native code is calling it. The exception must end up in the log and
    // not travel through the native caller.
    time->Sync(UNEXPECTED, [](int, const std::string& message) { throw std::runtime_error(message); });
    onSyncError(lastCookie, 7, "thrown by the handler");
    // The first outcome has used up the cookie, so this success finds no waiting call, and the
    // handler that must not be called stays untouched.
    onSynced(lastCookie, 1);
    EXPECT_THAT(Logged.Errors(), ElementsAre(testing::HasSubstr("thrown by the handler")));

    EXPECT_STREQ(ErrorOf([&] { time->Sync(UNEXPECTED, nullptr); }).what(), "handler should be a delegate");
    time->Sync(UNEXPECTED, UNEXPECTED);
    time->Dispose();
    onSynced(lastCookie, 1);
    // One warning is for the second outcome of the first call, the other for the outcome that came
    // after Dispose.
    EXPECT_EQ(Logged.Count("[Qen.NetworkTime] Ignoring callback from previously disposed object instance"), 2);

    EXPECT_EQ(ErrorOf([&] { time->Sync(UNEXPECTED, UNEXPECTED); }).Subject, "NetworkTime");
    // A waiting call keeps its object alive with a shared pointer, so a call that was refused but
    // still registered would show as a count above 1.
    EXPECT_EQ(time.use_count(), 1) << "a refused call holds nothing";
}

TEST_F(Binding, ACookieOfAnotherClassesCallIsUnknownToADirector) {
    Script(
        "Qen_ErasureDialog_Initialize", +[](Handle, CallbackCookie, CallbackCookie error) { lastCookie = error; });
    Script(
        "Qen_TosDialog_director_connect", +[](Handle, OnState, OnState, OnSyncError error) { onTermsError = error; });
    Script(
        "Qen_ErasureDialog_director_connect", +[](Handle, OnDone, OnDone, OnSyncError error) { onSyncError = error; });
    const auto session = Registered();
    // The constructors connect the directors, which is what fills onSyncError and onTermsError.
    // Both objects must exist before the test calls either.
    const auto erasure = std::make_shared<ErasureDialog>(*session);
    const TosDialog terms(*session);
    std::vector<std::string> failures;
    erasure->Initialize(UNEXPECTED,
                        [&](ErasureDialog::ErrorCode, const std::string& message) { failures.push_back(message); });

    // The cookie was given out for a call of the erasure dialog. The director of the terms finds
    // no such call of its own, warns, and must leave the other class's call waiting.
    onTermsError(lastCookie, 1, "to the terms");
    EXPECT_EQ(Logged.Count("[Qen.TosDialog] Ignoring callback from previously disposed object instance"), 1);
    onSyncError(lastCookie, 1, "to the erasure");
    EXPECT_THAT(failures, ElementsAre("to the erasure")) << "the call waits for its own class";
}

TEST_F(Binding, ADisposedPushServiceRefusesACallBeforeLookingAtItsHandlers) {
    PushNotifications push(*Registered(), "device-7");
    push.Dispose();
    // Null handlers are an error of their own, so getting ObjectDisposed shows that the disposal
    // is checked before the handlers.
    const std::function<void()> calls[] = {
        [&] { push.RegisterDevice(nullptr, nullptr); },
        [&] { push.UnregisterDevice(UNEXPECTED, nullptr); },
        [&] { push.NotificationClicked("campaign", nullptr, UNEXPECTED); },
        [&] { push.GetDeviceToken(); },
    };
    for (const auto& call : calls) {
        const NativeError error = ErrorOf(call);
        EXPECT_EQ(error.Kind, ErrorKind::ObjectDisposed) << error.what();
        EXPECT_EQ(error.Subject, "PushNotifications");
    }
}

/// A step of making a session or a service, which parks an error when `parkIn` names it.
template <Literal Symbol> Handle ParkingStep(Handle of) {
    // Parks the error and still returns the module's real handle below, so nothing but the parked
    // error can be the reason for a refusal.
    if (parkIn == Symbol.Chars) {
        setApplicationError(Symbol.Chars);
    }
    // Asks the module directly, because the installed lookup would lead back to this function.
    return reinterpret_cast<Handle (*)(Handle)>(FindModuleSymbol(Symbol.Chars))(of);
}
// Handlers expands to one report function of the director for each handler type, which gives the
// replacement the signature that the class connects with. It connects nothing, so no outcome
// reaches objects made through it.
template <Literal Symbol, Literal Class, class... Handlers>
void ParkingConnect(Handle, decltype(&Director<Class, Handlers>::Report)...) {
    if (parkIn == Symbol.Chars) {
        setApplicationError(Symbol.Chars);
    }
}

TEST_F(Binding, AnErrorOfAnyStepOfMakingASessionOrServiceRefusesIt) {
    // Constants of type Literal and not plain strings, since each name also serves as a template
    // argument.
    constexpr Literal DOWNCAST = "Qen_SharedPtrTools_DowncastSessionSharedPtr";
    constexpr Literal BASE = "Qen_SharedPtrTools_GetIdentitySessionBasePtr";
    constexpr Literal SESSION = "Qen_SharedPtrTools_GetSessionPtr";
    constexpr Literal SESSION_DIRECTORS = "Qen_Session_director_connect";
    constexpr Literal LOGS_DIRECTORS = "Qen_GameLogs_director_connect";
    // Made before the scripts are installed, so the step for GameLogs has a session whose own
    // making was not disturbed.
    const auto session = Registered();
    Script("RegisterExceptionCallbacks_QENSDK", &KeepSetters);
    Script(DOWNCAST.Chars, &ParkingStep<DOWNCAST>);
    Script(BASE.Chars, &ParkingStep<BASE>);
    Script(SESSION.Chars, &ParkingStep<SESSION>);
    Script(SESSION_DIRECTORS.Chars,
           &ParkingConnect<SESSION_DIRECTORS, "Session", Session::FailureCallback, Session::FindPlayersSuccessCallback,
                           Session::NewSessionSuccessCallback, Session::UpdateAccessTokenCallback,
                           Session::AttachedTokenUpdateRequestedCallback>);
    Script(LOGS_DIRECTORS.Chars,
           &ParkingConnect<LOGS_DIRECTORS, "GameLogs", GameLogs::SuccessCallback, GameLogs::ErrorCallback>);

    const std::pair<std::string_view, std::function<void()>> steps[] = {
        {DOWNCAST.Chars, [] { NewSession(); }},
        {BASE.Chars, [] { NewSession(); }},
        {SESSION.Chars, [] { NewSession(); }},
        {SESSION_DIRECTORS.Chars, [] { NewSession(); }},
        {LOGS_DIRECTORS.Chars, [&] { GameLogs{*session}; }},
    };
    for (const auto& [step, make] : steps) {
        parkIn = step;
        // The text of the error is the name of the step that parked it. Matching it shows that the
        // object was refused for this step and not for another one.
        EXPECT_EQ(std::string_view(ErrorOf(make).what()), step);
        EXPECT_NO_THROW(Application::StartExternalAnalyticsSession("key")) << "a later call raises it";
    }
}

TEST_F(Binding, APrivacyPageForADisposedSessionBuildsNoArguments) {
    // Static because the scripted entry point may not capture anything. It counts the native maps
    // and then lets the module build them, so 0 at the end means that both openings failed before
    // they converted their arguments.
    static int maps = 0;
    Script(
        "Qen_new_StringDict_0", +[]() -> Handle {
            ++maps;
            return reinterpret_cast<Handle (*)()>(FindModuleSymbol("Qen_new_StringDict_0"))();
        });
    const auto session = Registered();
    const TextMap arguments = {{"tab", "data"}};
    session->Dispose();
    const std::function<void()> openings[] = {
        [&] { PrivacyWeb::Open(*session, "en", arguments); },
        [&] { PrivacyWeb::OpenCustom(*session, "en", "https://example.test", arguments); },
    };
    for (const auto& open : openings) {
        // A disposed session counts as a null reference here, while a disposed service reports
        // ObjectDisposed.
        EXPECT_EQ(ErrorOf(open).Kind, ErrorKind::NullReference);
    }
    EXPECT_EQ(maps, 0);
    EXPECT_THAT(Dialogs, testing::IsEmpty());
}

TEST_F(Binding, APersistentHandlerLastsUntilItIsReplaced) {
    Ads ads(*Registered());
    std::vector<std::string> failed;
    ads.SetStateChangedHandler(UNEXPECTED);
    ads.SetStateChangedHandler(nullptr);
    // Replaces both handlers set before it, the null one included. It then takes two reports, so
    // unlike the handler of a single call it is not used up by the first.
    ads.SetStateChangedHandler([&](const std::string& placement, Ads::State) { failed.push_back(placement); });
    EXPECT_FALSE(ads.Show("top"));
    EXPECT_FALSE(ads.Show("side"));
    Application::Update();
    EXPECT_THAT(failed, ElementsAre("top", "side"));
}

TEST_F(Binding, ContainersRaiseTheLibrarysErrors) {
    // const covers the wrapper alone. The elements live in the library's object and are changed
    // through it below.
    const StringList list(TextList{"a", "b", "\U0001F600"});
    const StringDict map(TextMap{{"b", "2"}, {"a", "1"}});
    // The list has indices 0 to 2, so 3 is the first one outside. SetRange(1, list) needs three
    // places where two are left, and 1 + INT32_MAX does not fit an int, so the range can't be
    // checked by plain addition. Asking the map whether it contains a pair with an unknown key
    // raises an error instead of answering false.
    const std::pair<ErrorKind, std::function<void()>> cases[] = {
        {ErrorKind::ArgumentOutOfRange, [&] { list.Get(3); }},
        {ErrorKind::ArgumentOutOfRange, [&] { list.RemoveAt(-1); }},
        {ErrorKind::ArgumentOutOfRange, [&] { list.GetRange(1, INT32_MAX); }},
        {ErrorKind::ArgumentOutOfRange, [&] { list.SetRange(1, list); }},
        {ErrorKind::ArgumentOutOfRange, [&] { StringList{-1}; }},
        {ErrorKind::ArgumentOutOfRange, [&] { map.Contains("c", "3"); }},
        {ErrorKind::Argument, [&] { map.Add("a", "again"); }},
        {ErrorKind::Argument, [&] { list.CopyTo({}); }},
        {ErrorKind::ArgumentNull, [&] { Variant{Text()}; }},
    };
    for (const auto& [kind, action] : cases) {
        EXPECT_EQ(ErrorOf(action).Kind, kind);
    }
    // Inserts the list into itself. The inserted part must be the list as it was before: "a", then
    // all three elements, then the old rest, six in all.
    list.InsertRange(1, list);
    EXPECT_THAT(list.ToList(), ElementsAre("a", "a", "b", "\U0001F600", "b", "\U0001F600"));
    EXPECT_THAT(map.Keys(), ElementsAre("a", "b"));
}

TEST_F(Binding, EnumeratorsSayWhyThereIsNoElement) {
    const auto complaint = [](const auto& enumerator) -> std::string {
        return ErrorOf([&] { enumerator.Current(); }).what();
    };
    const StringDict map(TextMap{{"a", "1"}});
    auto pairs = map.GetEnumerator();
    EXPECT_EQ(complaint(pairs), "Enumeration not started.");
    ASSERT_TRUE(pairs.MoveNext());
    EXPECT_EQ(pairs.Current().second, "1");
    EXPECT_FALSE(pairs.MoveNext());
    // Nothing was modified. A container answers like this past its end unless its type is declared
    // with AtEnd::SaysFinished, as the sections below are.
    EXPECT_EQ(complaint(pairs), "Collection modified.");

    const ConsentSections list = ConsentSections::Repeat({"id", "text", "en", ""}, 1);
    auto sections = list.GetEnumerator();
    EXPECT_TRUE(sections.MoveNext());
    EXPECT_FALSE(sections.MoveNext());
    EXPECT_EQ(complaint(sections), "Enumeration finished.");
    list.Clear();
    // Clear has changed the list behind the enumerator, so even going back to the start is
    // refused.
    EXPECT_STREQ(ErrorOf([&] { sections.Reset(); }).what(), "Collection modified.");
}

TEST_F(Binding, AnIdleUpdateAllocatesNothing) {
    // Gets the set-up and the registration, which may allocate, out of the way before the counter
    // starts.
    Registered();
    const test::AllocationCounter allocations;
    Application::Update();
    EXPECT_EQ(allocations.Count(), 0);
}

} // namespace
} // namespace tussel::services
