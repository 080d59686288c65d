/*
 * Drives the client against a scripted local server, with both on one thread. Nothing moves unless
 * someone polls: the server polls the client through its callback while it waits for a request,
 * and PumpUntil polls the transfer while the test waits for an answer.
 */
#include "net/http/http_client.h"
#include "support/pump.h"
#include "support/scripted_http.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

TEST(HttpClient, ADownloadReportsProgressAndEndsWhenDropped) {
    HttpClient client;
    ScriptedHttp server([&] { client.Poll(); });
    const std::string url = "http://127.0.0.1:" + std::to_string(server.Port());

    HttpTransfer kept = client.Get(url + "/kept", {{"Authorization", "Bearer x"}});
    std::optional dropped = client.Get(url + "/dropped");
    auto& exchange = server.Take("GET /kept");
    EXPECT_THAT(exchange.Request, testing::HasSubstr("Authorization: Bearer x"));
    EXPECT_EQ(HttpClient::TransfersUnderWay(), 2);
    // Destroying a transfer ends it at once, with no answer from the server.
    dropped.reset();
    EXPECT_EQ(HttpClient::TransfersUnderWay(), 1);

    exchange.SendRaw("HTTP/1.1 200 Quite OK\r\nContent-Length: 4\r\n\r\na");
    // Also stops when the transfer ends early, so a failure shows up in the next check. One byte
    // of the announced four makes 0.25.
    PumpUntil([&] { return kept.Poll() || kept.Progress() > 0; });
    EXPECT_EQ(kept.Progress(), 0.25f);
    // The length is given because the text holds a zero byte, where a plain literal would be cut
    // off.
    exchange.SendRaw(std::string("b\0d", 3));
    PumpUntil([&] { return kept.Poll(); });
    EXPECT_TRUE(kept.Response().IsSuccess());
    EXPECT_EQ(kept.Response().Reason, "Quite OK");
    EXPECT_EQ(kept.Response().Body, std::string("ab\0d", 4));
    EXPECT_EQ(HttpClient::TransfersUnderWay(), 0);
}

TEST(HttpClient, OpensNothingButHttp) {
    HttpTransfer transfer = HttpClient().Get("file:///etc/hostname");
    // The client was a temporary and is already gone, yet the transfer must still come to an end.
    PumpUntil([&] { return transfer.Poll(); });
    EXPECT_FALSE(transfer.Response().IsAnswered());
}

} // namespace
} // namespace tussel::test
