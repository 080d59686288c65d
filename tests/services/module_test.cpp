/*
 * Tests the publisher module through its C++ services, with a clock, a folder and dialogs that the
 * fixture controls. A test usually starts one or more calls and then runs Application::Update,
 * which delivers their outcomes, so the locals that handlers write to must still be alive then.
 * UNEXPECTED stands for an outcome that must not come. Restart opens the module again on a folder,
 * "one" unless another is named, to show what was stored there. Several tests also read or write
 * the files below that folder directly.
 */
#include "base/access_token.h"
#include "base/digest.h"
#include "base/json.h"
#include "base/text.h"
#include "publisher_fixture.h"
#include "services/cloud/app_configuration.h"
#include "services/cloud/assets.h"
#include "services/cloud/network_time.h"
#include "services/cloud/storage.h"
#include "services/legal/consents.h"
#include "services/legal/eraser.h"
#include "services/legal/privacy_web.h"
#include "services/legal/summary.h"
#include "services/legal/tos_dialog.h"
#include "services/marketing/ads.h"
#include "services/marketing/push_notifications.h"
#include "services/telemetry/analytics.h"
#include "services/telemetry/game_logs.h"

#include <utility>

namespace tussel::services {
namespace {

using namespace testing;
using enum Session::ErrorCode;
using enum TosDialog::TosState;
using Publisher = PublisherTest;

/// "kind name" of each line of the events file, in order.
std::vector<std::string> RecordedEvents(const Path& folder) {
    std::vector<std::string> events;
    const std::string lines = ReadFile(folder / "publisher/events.jsonl");
    for (const std::string_view line : Split(lines, '\n')) {
        // A line break at the end of the file leaves an empty last piece, which is not JSON.
        if (!line.empty()) {
            const Json event = Json::Parse(line);
            events.push_back(event.At("kind").AsString() + ' ' + event.At("name").AsString());
        }
    }
    return events;
}

TEST_F(Publisher, RestoresTheSamePlayerAfterARestartAndOnlyInTheSameFolder) {
    EXPECT_EQ(NewSession()->GetCurrentPlayer()->GetPlayerId(), std::nullopt);
    const auto first = Registered()->GetCurrentPlayer();
    EXPECT_THAT(first->GetPlayerId().value(), MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(first->GetCustomerId().value(), MatchesRegex("[0-9]{8}"));

    Restart();
    const auto session = NewSession();
    // nullopt means that no error came back. The second Restore fails only because the first has
    // already opened this session.
    EXPECT_EQ(Restore(*session), std::nullopt);
    EXPECT_EQ(Restore(*session), ErrorSessionAlreadyInitialized);
    EXPECT_EQ(session->GetCurrentPlayer()->GetCustomerId(), first->GetCustomerId());
    const auto claims = VerifyAccessToken(session->GetAccessToken().GetToken().value(), SECRET).value();
    EXPECT_EQ(claims.PlayerId, first->GetPlayerId());
    // Can be compared exactly because the clock moves only when a test advances it.
    EXPECT_EQ(claims.Expiry, UnixMilliseconds(Time.UtcNow() + std::chrono::hours(24)));
    // The token passed with the right secret above, so this failure is due to the secret alone.
    EXPECT_FALSE(VerifyAccessToken(session->GetAccessTokenString().value(), "another secret"));

    Restart("two");
    EXPECT_FALSE(Session::HasRestorableSession());
    EXPECT_NE(Registered()->GetAccountId(), first->GetPlayerId());
    // As a player who asks for a new account gets.
    const Text replacement = Registered()->GetAccountId();
    const auto restored = NewSession();
    // The folder "two" holds two accounts by now, and Restore must open the one registered last.
    EXPECT_EQ(Restore(*restored), std::nullopt);
    EXPECT_EQ(restored->GetAccountId(), replacement);
}

TEST_F(Publisher, SaysWhyASessionDoesNotOpen) {
    EXPECT_EQ(Restore(*NewSession()), ErrorPlayerNotFound);
    const Path account = Folder / "one/publisher/accounts" / (Registered()->GetAccountId().value() + ".json");
    EXPECT_EQ(Restore(*NewSession("")), ErrorInvalidParameters);
    // Cuts the account short, so that the file is present but can't be read as an account. That
    // must be reported differently from a player who was never there.
    const std::string damaged = ReadFile(account).substr(0, 60);
    WriteFile(account, damaged);
    Application::SetLogger([](const std::string& line) { Log::Info("{}", line); });
    EXPECT_EQ(Restore(*NewSession()), ErrorNotAvailable) << "registering anew would lose the player";
    Application::SetLogger(nullptr);
    // The log names the damaged file exactly once.
    EXPECT_EQ(Logged.Count(account.string()), 1);
    // A failed restore must leave the file as it found it.
    EXPECT_EQ(ReadFile(account), damaged);

    // A plain file stands where the module needs its folder, so nothing can be stored and
    // registering fails.
    WriteFile(Folder / "a-file", "");
    Restart("a-file");
    std::optional<Session::ErrorCode> failure;
    NewSession()->RegisterPlayer(UNEXPECTED, [&](Session::ErrorCode code) { failure = code; });
    Application::Update();
    EXPECT_EQ(failure, ErrorNotAvailable);
}

TEST_F(Publisher, AnOutcomeWaitsForAnUpdateThatBeginsAfterItsCall) {
    const auto session = NewSession();
    int failures = 0;
    // The handler starts the next call from within the outcome of the last. It refers to itself by
    // reference, so it has to stay alive while a call may still report.
    Session::FailureCallback retry = [&](Session::ErrorCode) {
        ++failures;
        session->Restore(UNEXPECTED, retry);
    };
    // While the library is stopped, a call is accepted and waits: the restore made here gets its
    // outcome from the first update after Initialize.
    Application::Destroy();
    session->Restore(UNEXPECTED, retry);
    Application::Suspend();
    Application::Activate();
    Application::Update();
    EXPECT_EQ(failures, 0) << "the library has not been started";
    QENSDK::Initialize("Velmar", "Grindel");
    // An update delivers the failure that was waiting but not the one of the retry made during it.
    // The count is therefore 0, 1 and 2 before the three updates and 3 after the last.
    for (const int updates : {0, 1, 2}) {
        EXPECT_EQ(failures, updates);
        Application::Update();
    }
    // The third failure has started a fourth restore. Disposing the session drops it, so one more
    // update leaves the count at 3.
    session->Dispose();
    Application::Update();
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(ErrorOf([&] { Analytics{*session}; }).Kind, ErrorKind::NullReference);
}

TEST_F(Publisher, RecognisesTokensAndCredentialsThatItKeepsNowhere) {
    Application::SetLogger([](const std::string& line) { Log::Info("{}", line); });
    const auto session = Registered();
    const auto credentials = VelmarAccountNetworkCredentialsBuilder::Create("a@example.test", "pass phrase");
    session->GetCurrentPlayer()->AddNetwork(
        credentials, [] {}, UNEXPECTED);
    Analytics(*session).Log("Started", {{"Trophies", "3"}});
    // Three other ways into the same account: by credentials, by refresh token and by attaching to
    // the access token of the open session.
    const std::shared_ptr<Session> others[] = {NewSession(), NewSession(), NewSession()};
    others[0]->Login(
        credentials, [] {}, UNEXPECTED);
    others[1]->Restore(
        session->GetRefreshToken(), [] {}, UNEXPECTED);
    others[2]->Attach([&] { return session->GetAccessTokenString(); }, UNEXPECTED);
    std::string kept;
    // Nobody but the waiting call holds this summary, which is enough to keep it until its
    // outcome.
    std::make_shared<Summary>(*session)->RequestSummary([&](const auto& it) { kept = *it->Details().Get(); },
                                                        UNEXPECTED);
    Application::Update();
    Application::SetLogger(nullptr);
    for (const auto& other : others) {
        EXPECT_EQ(other->GetAccountId(), session->GetAccountId());
        other->Dispose();
    }

    EXPECT_THAT(kept, HasSubstr(*session->GetAccountId()));
    // Appends the contents of all files to the text of the summary, so the searches below cover
    // both what was handed out and what was stored.
    for (const Path& file : ListFiles(Folder.Root())) {
        kept += ReadFile(file);
    }
    // Shows that the files were really read. Without a hit on text known to be stored, the absence
    // of the secrets would prove nothing.
    EXPECT_THAT(kept, HasSubstr("Trophies"));
    for (const Text& secret :
         {Text(SECRET), Text("pass phrase"), session->GetAccessTokenString(), session->GetRefreshToken()}) {
        EXPECT_THAT(kept, Not(HasSubstr(*secret)));
        EXPECT_EQ(Logged.Count(*secret), 0);
    }
}

TEST_F(Publisher, FindsOtherPlayersAsCopiesThatOutliveTheCall) {
    const auto other = Registered();
    const auto session = Registered();
    other->GetCurrentPlayer()->SetData(
        [] {
            PlayerData data;
            data.SetPublic("name", "Pim");
            return data;
        }(),
        [] {}, UNEXPECTED);
    std::map<std::string, OtherPlayer> found;
    // Only the first is a player. The second is no id and the third is shaped like a path; both
    // must be left out of the result without turning the call into an error.
    const TextList ids = {*other->GetAccountId(), "not a player", "../accounts/x"};
    session->FindPlayers(
        Session::IdType::PlayerId, ids, [&](std::map<std::string, OtherPlayer> players) { found = std::move(players); },
        UNEXPECTED);
    // Copied before the renewal, because afterwards the session returns the new token.
    const std::string before = *session->GetAccessTokenString();
    // The expiry is counted from the clock, so moving it makes the renewed token differ from the
    // old one.
    Time.Advance(std::chrono::minutes(1));
    std::optional<AccessToken> updated;
    session->UpdateAccessToken([&](AccessToken token) { updated = std::move(token); }, UNEXPECTED);
    Application::Update();

    ASSERT_THAT(found, SizeIs(1));
    const OtherPlayer& player = found.at(*other->GetAccountId());
    EXPECT_EQ(player.GetPlayerId(), other->GetAccountId());
    EXPECT_THAT(player.GetData().GetPublic(), ElementsAre(Pair("name", "Pim")));
    ASSERT_TRUE(updated);
    EXPECT_NE(updated->GetToken(), before);
    EXPECT_EQ(updated->GetToken(), session->GetAccessTokenString());
}

TEST_F(Publisher, TheTermsAreTheOneConsentAndItsRecordsAreCopies) {
    const auto session = Registered();
    const auto consents = std::make_shared<Consents>(*session);
    std::vector<Consents::Consent> got;
    const auto keep = [&](std::vector<Consents::Consent> list) { got = std::move(list); };
    std::vector<Consents::ErrorCode> refused;
    const auto refuse = [&](Consents::ErrorCode code, const std::string&) { refused.push_back(code); };
    consents->GetConsents("en", keep, UNEXPECTED);
    // The consent on offer has version "1", so an answer to version "2" is refused and changes
    // nothing.
    consents->UpdateAnswer(TosDialog::TosConsentIdentifier(), "2", Consents::Answer::Yes, UNEXPECTED, refuse);
    consents->UpdateAnswer(
        TosDialog::TosConsentIdentifier(), "1", Consents::Answer::Yes, [] {}, UNEXPECTED);
    Application::Update();
    // All three calls were delivered by the one update, in the order they were made.
    EXPECT_THAT(refused, ElementsAre(Consents::ErrorCode::InvalidParameters));
    ASSERT_THAT(got, SizeIs(1));
    EXPECT_EQ(got[0].Answer().Get(), Consents::Answer::NotAnswered) << "read before the answer";

    std::vector<Consents::Section> sections = got[0].Sections().Get();
    ASSERT_THAT(sections, SizeIs(1));
    // Changes the local vector alone. The record keeps its single section until Set writes the
    // longer list back.
    sections.push_back(sections[0]);
    EXPECT_THAT(got[0].Sections().Get(), SizeIs(1)) << "a read is a copy";
    got[0].Sections().Set(sections);
    EXPECT_THAT(got[0].Sections().Get(), SizeIs(2));

    // Reads again now that the answer is stored, which replaces the records edited above.
    consents->GetConsents("en", keep, UNEXPECTED);
    Application::Update();
    // The records must stay readable without the service they came from.
    consents->Dispose();
    EXPECT_EQ(got[0].Answer().Get(), Consents::Answer::Yes);
    EXPECT_EQ(got[0].Version().Get(), "1");
    TosDialog::TosState state{};
    // The answer was given through Consents, and the dialog must see it as the terms being
    // accepted.
    std::make_shared<TosDialog>(*session)->Initialize([&](TosDialog::TosState now) { state = now; }, UNEXPECTED);
    Application::Update();
    EXPECT_EQ(state, TosStateAccepted);
}

TEST_F(Publisher, ConfigurationAndAssetsComeFromTheDataFolder) {
    const Path root = Folder / "one/publisher";
    const auto session = Registered();
    const auto configuration = std::make_shared<AppConfiguration>(*session);
    std::vector<std::string> served;
    const auto serve = [&](const std::string& json) { served.push_back(json); };
    // There is no configuration file yet, and that counts as an empty object and not as an error.
    // The second fetch must pick up the file written in between.
    configuration->Fetch(serve, UNEXPECTED);
    Application::Update();
    WriteFile(root / "app_config.json", R"({"sale":true})");
    configuration->Fetch(serve, UNEXPECTED);
    Application::Update();
    EXPECT_THAT(served, ElementsAre("{}", R"({"sale":true})"));
    // The signature is the hash of the text exactly as it was served last, so even a change in
    // white space would alter it.
    EXPECT_EQ(configuration->GetSignature(), ToHex(Sha256(served[1])));

    // "maps/a" is on offer in cdn, while "old" lies among the loaded assets without a counterpart
    // there, which makes it obsolete.
    WriteFile(root / "cdn/maps/a", "alpha");
    WriteFile(root / "assets/old", "stale");
    const auto assets = std::make_shared<Assets>(*session);
    std::map<std::string, Assets::Info> described;
    TextList removed;
    assets->LoadMetadata(
        {"maps/a"}, [&](std::map<std::string, Assets::Info> infos) { described = std::move(infos); }, UNEXPECTED);
    assets->RemoveObsoleteAssets([&](TextList files) { removed = std::move(files); }, UNEXPECTED);
    Application::Update();
    assets->Dispose();

    ASSERT_TRUE(described.contains("maps/a"));
    // "alpha" is five bytes long. The description is read after the service is disposed, so it
    // can't depend on it.
    EXPECT_EQ(described.at("maps/a").Size().Get(), 5);
    EXPECT_EQ(described.at("maps/a").Hash().Get(), ToHex(Sha256("alpha")));
    EXPECT_THAT(removed, ElementsAre("old"));
    EXPECT_FALSE(std::filesystem::exists(root / "assets/old"));
}

TEST_F(Publisher, TheNetworkTimeIsTheHostsClockInMillisecondsAndIsInStepAfterTheUpdate) {
    const auto session = Registered();
    const auto time = std::make_shared<NetworkTime>(*session);
    std::optional<std::uint64_t> synced;
    time->Sync([&](std::uint64_t now) { synced = now; }, UNEXPECTED);
    // Sync has only asked for the time; the update delivers it and puts the object in step.
    EXPECT_FALSE(time->IsSync());
    Application::Update();

    const auto now = static_cast<std::uint64_t>(UnixMilliseconds(Time.UtcNow()));
    EXPECT_EQ(synced, now);
    EXPECT_TRUE(time->IsSync());
    Time.Advance(std::chrono::seconds(5));
    // Follows the clock without another Sync: 5 s later is 5000 ms more.
    EXPECT_EQ(time->GetTime(), now + 5000);
}

TEST_F(Publisher, TelemetryIsRecordedAndADeepLinkIsHandedOverOnce) {
    const auto session = Registered();
    // The service is a temporary that is gone before the update, and its event must be recorded
    // all the same.
    Analytics(*session).Log("Opened");
    Attribution::SendPostInstallEvent("Tutorial complete");
    Application::LogRemote(Application::LogLevel::LoglevelWarning, "net", "slow");
    const auto push = std::make_shared<PushNotifications>(*session, "device-7");
    int registered = 0;
    push->RegisterDevice([&] { ++registered; }, UNEXPECTED);
    // Arrives before any handler is set, so the link has to be kept until there is one.
    Application::UrlOpened("tussel://invite/3");
    std::vector<std::string> links;
    const auto attribution = std::make_shared<Attribution>(*session);
    // Both handlers write to the same list, so a link handed to each of them would show up twice.
    attribution->SetDeferredDeepLinkHandler([&](const std::string& link) { links.push_back(link); });
    attribution->SetDeferredDeepLinkHandler([&](const std::string& link) { links.push_back(link); });
    Application::Update();

    EXPECT_EQ(registered, 1);
    EXPECT_EQ(push->GetDeviceToken(), "device-7");
    EXPECT_THAT(links, ElementsAre("tussel://invite/3"));
    // The events stand in the order of the calls, and the link is not among them.
    EXPECT_THAT(RecordedEvents(Folder / "one"),
                ElementsAre("analytics Opened", "attribution Tutorial complete", "log net", "push register"));
}

TEST_F(Publisher, NoAdIsEverAvailableAndWhatTheClientAsksIsRecorded) {
    const auto session = Registered();
    const auto ads = std::make_shared<Ads>(*session);
    std::vector<std::pair<std::string, Ads::State>> states;
    // Stays in place for all changes of state, so it would also hear a second report for "shop".
    ads->SetStateChangedHandler(
        [&](const std::string& placement, Ads::State state) { states.emplace_back(placement, state); });
    ads->StartSession();
    ads->AddPlacement("shop");
    EXPECT_FALSE(ads->Show("shop"));
    EXPECT_FALSE(ads->Show("shop"));
    EXPECT_THAT(states, IsEmpty()) << "before the update";
    Application::Update();

    EXPECT_THAT(states, ElementsAre(Pair("shop", Ads::State::Failed))) << "once for a placement that stays failed";
    EXPECT_EQ(ads->GetState("shop"), Ads::State::Failed);
    ads->Hide("shop");
    EXPECT_EQ(ads->GetState("shop"), Ads::State::Hidden);
    // Both refused calls of Show are recorded although the state was reported once. Hide changes
    // the state but leaves no event.
    EXPECT_THAT(RecordedEvents(Folder / "one"),
                ElementsAre("ads start session", "ads add placement", "ads unavailable", "ads unavailable"));
}

TEST_F(Publisher, ThePrivacyPageIsADialogThatAnyLocaleOpens) {
    const auto session = Registered();
    PrivacyWeb::Open(*session, "en");
    PrivacyWeb::OpenCustom(*session, "fr", "https://example.test", {{"tab", "data"}});
    ASSERT_THAT(Dialogs, SizeIs(1)) << "the second opening shares the page on screen";
    EXPECT_THAT(Dialogs.begin()->second.Buttons, ElementsAre("OK"));
    // A single press must close the page for both openings.
    Press(0);
    EXPECT_THAT(Dialogs, IsEmpty());
}

TEST_F(Publisher, TheTermsStayUpUntilAnsweredAndAcceptanceSurvivesARestart) {
    std::vector<TosDialog::TosState> states;
    const auto note = [&](TosDialog::TosState state) { states.push_back(state); };
    TosDialog dialog(*Registered());
    dialog.Show(note);
    // The second Show joins the dialog that is already up, and both calls get their own report
    // when it is answered.
    dialog.Show(note);
    for (int frame = 0; frame < 100; ++frame) {
        Application::Update();
    }
    EXPECT_THAT(states, IsEmpty());
    // Button 1 refuses and answers both waiting calls, the back key refuses again, and button 0
    // accepts: three refusals and one acceptance. The Show after that is still unanswered when the
    // dialog is disposed, so it reports nothing.
    for (const int button : {1, BACK_KEY, 0}) {
        Press(button);
        dialog.Show(note);
    }
    dialog.Dispose();
    EXPECT_THAT(Dialogs, IsEmpty());

    Restart();
    const auto session = NewSession();
    Restore(*session);
    // Adds the fifth state, an acceptance that can only come from what was stored before the
    // restart.
    std::make_shared<TosDialog>(*session)->Initialize(note, UNEXPECTED);
    Application::Update();
    EXPECT_THAT(states, ElementsAre(TosStateNotAccepted, TosStateNotAccepted, TosStateNotAccepted, TosStateAccepted,
                                    TosStateAccepted));

    // Without a host no dialog can be shown. Initialize must then report an error, even though the
    // stored answer is an acceptance.
    Host.reset();
    EXPECT_FALSE(TosDialog::IsSupported());
    bool failed = false;
    std::make_shared<TosDialog>(*session)->Initialize(UNEXPECTED, [&](auto&&...) { failed = true; });
    Application::Update();
    EXPECT_TRUE(failed);
}

TEST_F(Publisher, AnEraserThatNobodyHoldsReportsOnceAndIsFreed) {
    auto eraser = std::make_shared<Eraser>(*Registered());
    std::vector<std::shared_ptr<Eraser::Erasure>> lent;
    std::optional<Eraser::Erasure> copy;
    // Keeps both the record that was lent to the handler and a copy of it, to compare how long
    // each can be used.
    const auto keep = [&](const std::shared_ptr<Eraser::Erasure>& erasure) {
        lent.push_back(erasure);
        copy = *erasure;
    };
    eraser->RequestErasure(keep, UNEXPECTED);
    // Gives up the test's only strong pointer and keeps a weak one. Until the outcome arrives, the
    // waiting call is what holds the eraser.
    const std::weak_ptr<Eraser> watched = std::exchange(eraser, nullptr);
    EXPECT_FALSE(watched.expired());
    Application::Update();
    // A second update would reveal an outcome that is reported twice.
    Application::Update();

    EXPECT_TRUE(watched.expired());
    ASSERT_THAT(lent, SizeIs(1));
    // The lent record is disposed once the handler has returned, although the test still holds its
    // pointer. The copy made inside the handler stays valid.
    EXPECT_EQ(ErrorOf([&] { lent[0]->State().Get(); }).Subject, "Erasure");
    EXPECT_EQ(copy->State().Get(), Eraser::Erasure::ErasureState::StateScheduled);
}

TEST_F(Publisher, AnAccountIsErasedAfterThirtyDaysUnlessItIsKept) {
    for (const bool keep : {false, true}) {
        const auto session = Registered();
        std::make_shared<Eraser>(*session)->RequestErasure([](const auto&) {}, UNEXPECTED);
        std::make_shared<ErasureDialog>(*session)->Show([] {});
        // Button 1 keeps the account and button 0 lets the erasure go on.
        Press(keep ? 1 : 0);
        Time.Advance(std::chrono::days(29));
        // After 29 days the player can still be restored in both rounds; the day that completes
        // the thirty tells them apart. Each round registers a new player, so the one deleted in
        // the first does not disturb the second.
        EXPECT_EQ(Restore(*NewSession()), std::nullopt);
        Time.Advance(std::chrono::days(1));
        EXPECT_EQ(Restore(*NewSession()), keep ? std::nullopt : std::optional(ErrorPlayerDeleted));
    }
}

TEST_F(Publisher, TheConflictHandlerSeesBothValuesAndDecidesWhatIsStored) {
    const auto session = Registered();
    Storage one(*session);
    Storage two(*session);
    std::vector<std::string> seen;
    const auto stored = [](const std::string&) {};
    const auto read = [&](const std::string&, const std::string& value) { seen.push_back(value); };
    const auto refused = [&](const std::string&, Storage::ErrorCode code) {
        seen.push_back(code == Storage::ErrorCode::ErrorConflict ? "conflict" : "other");
    };
    const auto join = [](auto&&, const std::string& local, const std::string& remote) { return local + '+' + remote; };

    // A conflict arises when the stored value is not the one this Storage last wrote or read. Here
    // the key is new, so "1" is simply stored. The next set meets that "1", which two has not
    // seen, and stores "2+1", the local value before the remote one.
    one.Set("key", "1", stored, UNEXPECTED, join);
    two.Set("key", "2", stored, UNEXPECTED, join);
    // one knows its own "1" while "2+1" is stored, so there is a conflict. A handler that throws
    // decides nothing: the set is refused and the stored value stays.
    one.Set("key", "3", UNEXPECTED, refused, [](auto&&...) -> Text { throw std::runtime_error("undecided"); });
    // This read also brings one up to date, so its next set meets no conflict and stores a plain
    // "4"; otherwise join would have made "4+2+1" of it.
    one.Get("key", read, UNEXPECTED);
    one.Set("key", "4", stored, UNEXPECTED, join);
    // two has not seen "4", so its handler runs and disposes the object in the middle of its own
    // call. The returned "6" must then be neither stored nor reported.
    two.Set("key", "5", UNEXPECTED, UNEXPECTED, [&](auto&&...) {
        two.Dispose();
        return "6";
    });
    Storage three(*session);
    three.Set("key", "7", UNEXPECTED, UNEXPECTED, join);
    // Disposed before the update, so the set of "7" is dropped while it waits. The last read still
    // finds "4".
    three.Dispose();
    one.Get("key", read, UNEXPECTED);
    Application::Update();
    EXPECT_THAT(seen, ElementsAre("conflict", "2+1", "4"));
}

TEST_F(Publisher, NamesNeverLeaveTheirFolders) {
    const Path root = Folder / "one/publisher";
    WriteFile(root / "cdn/maps/a", "content");
    // A real file just outside cdn, so "../x" is refused for leaving the folder and not for being
    // absent.
    WriteFile(root / "x", "private");
    const auto session = Registered();
    const Assets assets(*session);
    TextList refused;
    const auto onError = [&](const TextList&, TextList missing, Assets::ErrorCode code, const std::string&) {
        EXPECT_EQ(code, Assets::ErrorCode::ErrorAssetNotFound);
        refused = std::move(missing);
    };
    int reports = 0;
    // The one good name does not save the load, which fails as a whole, but the error lists only
    // the two names that were refused. The last of them is a full path.
    assets.Load({"maps/a", "../x", root / "x"}, UNEXPECTED, onError);
    assets.Load(
        {"maps/a"}, [&](const TextMap&) { ++reports; }, UNEXPECTED, [&](auto&&...) { ++reports; });
    const GameLogs logs(*session);
    logs.Post(
        "Game log", {{"log", "../../x", "text/plain", AsBytes("lines")}}, [](auto id) { EXPECT_EQ(id, 1); },
        UNEXPECTED);
    Application::Update();

    EXPECT_THAT(refused, ElementsAre("../x", (root / "x").string()));
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(ReadFile(assets.Get("maps/a").value()), "content");
    // The name given for the item, "../../x", plays no part in where it is stored: the item of log
    // 1 lands in logs/1/1, and the file x keeps its content.
    EXPECT_EQ(ReadFile(root / "logs/1/1"), "lines");
    EXPECT_EQ(ReadFile(root / "x"), "private");
}

} // namespace
} // namespace tussel::services
