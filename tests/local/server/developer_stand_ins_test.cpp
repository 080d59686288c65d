/*
 * Tests what a local server offers to developers' tools: the replay bucket, the usage counters and
 * the login document that hands out the keys to both. The fixture starts a server, by default in
 * debug mode, and points the game world at it. Tests put files straight into the replay folder,
 * sign requests with the keys from the server's own secrets file, and check the status, the body
 * and what was logged.
 */
#include "backend/meta_game_client.h"
#include "base/json.h"
#include "local/server/usage_counters.h"
#include "net/http/object_store.h"
#include "support/log_capture.h"
#include "support/pump.h"
#include "support/test_server.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using namespace testing;

struct DeveloperStandIns : Test {
    explicit DeveloperStandIns(Json::Object flags = {{"DebugMode", true}}) : Local(Game.GetClock(), std::move(flags)) {
        WorldLocal<ConnectSettings>() = Local->ClientSettings();
    }

    /// The secrets that players learn from the server, if it tells them.
    Json LoginDocument() {
        MetaGameClient& client = MetaGameClient::Instance();
        std::string document;
        client.SendLoginRequest(Local.TokenFor("ann"), "ann", "test", 7, Game.Scene(),
                                [&](const std::string& config, auto) { document = config; });
        // Waits for the request to end, not for the document to be set. The callback writes to a
        // local, so returning while it is pending would leave it a dangling reference.
        PumpUntil([&] {
            client.Update();
            return !client.HasPendingRequests();
        });
        return Json::Parse(document);
    }

    // The bucket is chosen by the first label of the host name, not by the path.
    std::string BucketHost() { return "tussel-replays." + Local->ClientSettings().ReplayStoreDomain; }
    ObjectStore::KeyPair Keys() { return {Secrets().ReplayAccessKey, Secrets().ReplaySecretKey}; }
    ServerSecrets Secrets() { return ServerSecrets::LoadOrCreate(Local.Options.DataFolder / "secrets.json"); }

    // The signature is made for the bucket's host, whatever `host` is asked, and for `path` unless
    // `signedPath` names another. Get(host, "/A", keys, "/B") thus asks for A with a signature
    // that is good for B. The path must already be percent-encoded.
    HttpResponse Get(const std::string& host, const std::string& path, const ObjectStore::KeyPair& keys,
                     std::string_view signedPath = {}) {
        const ObjectStore::SignedHeaders signature = ObjectStore::SignGet(
            BucketHost(), signedPath.empty() ? path : signedPath, "local-1", keys, Game.GetClock().UtcNow());
        return Fetch(http.Get("https://" + host + path, signature.ToHeaders()));
    }
    // An empty key still sends the Authorization header, with nothing after "Bearer ".
    HttpResponse Counters(const std::string& body, const std::string& key) {
        return Fetch(http.Post("https://" + Local->ClientSettings().CounterHost + std::string(USAGE_COUNTERS_PATH),
                               body, {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + key}}));
    }
    static HttpResponse Fetch(HttpTransfer transfer) {
        PumpUntil([&] { return transfer.Poll(); });
        return transfer.Response();
    }
    // The key is used as a relative path, so "dir/é" is a file in a subfolder.
    void Store(const std::string& key, const std::string& bytes) {
        WriteFile(ReplayFolder(Local.Options.DataFolder) / key, bytes);
    }

    // The order matters. The log capture comes first, so it is there when the server starts; the
    // server takes the clock of Game, and the HTTP client the certificate from the server's
    // settings. Destruction runs backwards, so the server goes before the clock that it was given.
    LogCapture Logged;
    TestWorld Game;
    TestServer Local;
    HttpClient http{{Local->ClientSettings().TrustedCa}};
};

struct WithoutDebugMode : DeveloperStandIns {
    // The empty object replaces the default flags, so DebugMode is not set at all.
    WithoutDebugMode() : DeveloperStandIns({}) {}
};

TEST_F(DeveloperStandIns, TheLoginHandsOutTheToolsKeysOnlyInDebugMode) {
    const Json document = LoginDocument();
    EXPECT_EQ(document.At("S3AccessKey").AsString(), Secrets().ReplayAccessKey);
    EXPECT_EQ(document.At("S3SecretKey").AsString(), Secrets().ReplaySecretKey);
    EXPECT_EQ(document.At("SimApiKey").AsString(), Secrets().CounterApiKey);
    EXPECT_EQ(document.At("S3BucketName").AsString(), "tussel-replays");
    EXPECT_THAT(Secrets().ReplaySecretKey, SizeIs(Ge(32u)));
    // The login reply has just carried both values, and neither may have found its way into the
    // log.
    for (const std::string& secret : {Secrets().ReplaySecretKey, Secrets().CounterApiKey}) {
        EXPECT_EQ(Logged.Count(secret), 0);
    }
}

TEST_F(WithoutDebugMode, TheLoginHandsOutNoKeys) {
    const Json document = LoginDocument();
    for (const char* member : {"S3AccessKey", "S3SecretKey", "S3BucketName", "S3Endpoint", "SimApiKey"}) {
        const Json* value = document.Find(member);
        // A key may be left out or be null; either way the client learns nothing.
        EXPECT_TRUE(!value || value->IsNull()) << member;
    }
}

TEST_F(DeveloperStandIns, TheBucketListsItsKeysInAscendingOrderAndServesEach) {
    // Stored out of order, with characters that a URL treats specially. Unencoded, "/x?y#z" would
    // ask for "/x" with the query "y", so EncodePath has to escape them.
    const std::vector<std::string> keys = {"B", "A", "C 1", "x?y#z", "dir/é"};
    for (const std::string& key : keys) {
        Store(key, "bytes of " + key);
    }
    const HttpResponse listing = Get(BucketHost(), "/", Keys());
    ASSERT_EQ(listing.Status, 200) << listing.Body;
    std::vector<std::string> listed;
    for (const ObjectStore::Contents& entry : ObjectStore::ReadListing(listing.Body).Contents) {
        listed.push_back(entry.Key);
    }
    // The order is by bytes, in which capitals come before small letters: A, B, C, then d and x.
    EXPECT_THAT(listed, ElementsAre("A", "B", "C 1", "dir/é", "x?y#z"));
    for (const std::string& key : keys) {
        const HttpResponse object = Get(BucketHost(), ObjectStore::EncodePath("/" + key), Keys());
        EXPECT_EQ(object.Status, 200) << key;
        EXPECT_EQ(object.Body, "bytes of " + key);
    }
}

TEST_F(DeveloperStandIns, TheBucketRefusesWhatItsKeyPairDidNotSign) {
    // Both objects exist, so a refusal cannot come from a name that is not there, and the
    // signature for "/B" is one that would open B.
    Store("A", "a");
    Store("B", "b");
    const ObjectStore::KeyPair keys = Keys();
    const struct {
        const char* Case;
        ObjectStore::KeyPair Keys;
        std::string_view SignedPath;
    } refused[] = {
        {"another secret", {keys.AccessKey, keys.SecretKey + "x"}, {}},
        {"another access key", {"LOCALOTHER", keys.SecretKey}, {}},
        {"another path", keys, "/B"},
    };
    for (const auto& request : refused) {
        EXPECT_EQ(Get(BucketHost(), "/A", request.Keys, request.SignedPath).Status, 403) << request.Case;
    }
    // No signature at all is refused in the same way as a wrong one.
    EXPECT_EQ(Fetch(http.Get("https://" + BucketHost() + "/A")).Status, 403);
}

TEST_F(DeveloperStandIns, TheBucketServesNothingOutsideItsFolder) {
    // Nothing has been stored in this test, and a symlink needs its folder to exist.
    std::filesystem::create_directories(ReplayFolder(Local.Options.DataFolder));
    std::filesystem::create_symlink(Local.Options.DataFolder / "secrets.json",
                                    ReplayFolder(Local.Options.DataFolder) / "link");
    // All of these are signed with the right keys, so the path alone decides. Decoded, the first
    // two climb to the parent folder, and the last holds an absolute path, which would replace the
    // folder if joined to it. "/link" lies inside the folder but leads out of it. They get the
    // same 404 as a name that does not exist.
    for (const char* path : {"/%2E%2E/secrets.json", "/..%2Fsecrets.json", "/link", "/missing", "/%2Fetc%2Fpasswd"}) {
        const HttpResponse answer = Get(BucketHost(), path, Keys());
        EXPECT_EQ(answer.Status, 404) << path;
        EXPECT_THAT(answer.Body, Not(HasSubstr("BEGIN"))) << path;
    }
    // The bundle's host is another bucket.
    EXPECT_EQ(Get(Local->ClientSettings().ObjectStoreHost, "/", Keys()).Status, 404);
}

TEST_F(DeveloperStandIns, TheCountersNeedTheBearerKeyAndTellTheRelaysFigures) {
    const RelayAppIds& ids = Local->ClientSettings().Relay.AppIds;
    Json::Array items;
    // The id is the caller's own label, under which the answer gives the figure; the app and the
    // counter say what to look up. The three rows use a different app and a different counter
    // each, so a mix-up would show.
    for (const auto& [id, app, counter] : {std::tuple{"devCcu", ids.Development, "Ccu"},
                                           {"stageRooms", ids.Staging, "Rooms"},
                                           {"prodTrafficMultiplayer", ids.Production, "TrafficMultiplayer"}}) {
        Json item = Json::Object{};
        item["id"] = id;
        item["appid"] = app;
        item["template"] = counter;
        items.push_back(std::move(item));
    }
    const std::string body = Json(items).Dump();

    // The last one is the right key with a letter added, so a match on the beginning is not
    // enough.
    for (const std::string& wrong : {std::string(), std::string("guess"), Secrets().CounterApiKey + "x"}) {
        EXPECT_EQ(Counters(body, wrong).Status, 401);
    }
    const HttpResponse answer = Counters(body, Secrets().CounterApiKey);
    ASSERT_EQ(answer.Status, 200) << answer.Body;
    const Json figures = Json::Parse(answer.Body);
    // The figures arrive as strings. Nothing in this test talks to the relay, so they can be
    // compared with what it says now.
    EXPECT_EQ(figures.At("devCcu").AsString(), std::to_string(Local->Relay().Usage(ids.Development).ConcurrentUsers));
    EXPECT_EQ(figures.At("stageRooms").AsString(), std::to_string(Local->Relay().Usage(ids.Staging).Rooms));
    EXPECT_EQ(figures.At("prodTrafficMultiplayer").AsString(),
              std::to_string(Local->Relay().Usage(ids.Production).TrafficBytes));
    // The key is right here, so the 400 is about the body, which names an unknown counter.
    EXPECT_EQ(Counters("[{\"id\":\"x\",\"appid\":\"a\",\"template\":\"Nope\"}]", Secrets().CounterApiKey).Status, 400);
    // One of the refused keys contained the right one, so logging a refused key would be noticed
    // here too.
    EXPECT_EQ(Logged.Count(Secrets().CounterApiKey), 0);
}

} // namespace
} // namespace tussel::test
