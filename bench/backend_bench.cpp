/*
 * Times a current-time request through TusselApiClient and the same route through plain libcurl,
 * and counts what polling an idle client allocates. Each benchmark builds its server and client
 * before the timed loop, so their set-up is not measured. Both request loops finish one request
 * before they begin the next, so they give latency and not throughput.
 */
#include "backend/api/tussel_api_client.h"
#include "support/allocation_counter.h"
#include "support/test_server.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

namespace tussel::test {
namespace {

TusselApiClient ClientOf(TestServer& server) {
    const ConnectSettings& settings = server->ClientSettings();
    return {*ServerDefinition::ForServer(Server::Development, settings), {settings.TrustedCa}, SystemClock()};
}

/// The aim is at most 1.5 times the bare call below. Both keep their connection.
void BackendRequest(benchmark::State& state) {
    TestServer server(SystemClock());
    TusselApiClient api = ClientOf(server);
    for (auto _ : state) {
        api.AsyncQueryCurrentTime([&](const auto& time) {
            if (!time) {
                state.SkipWithError("The request failed.");
            }
        });
        // Polls without sleeping, so that no wait of ours is added to the round trip. The callback
        // holds `state` by reference.
        while (api.HasPendingRequests()) {
            api.Update();
        }
    }
}
BENCHMARK(BackendRequest)->UseRealTime();

void BackendRequestByBareLibcurl(benchmark::State& state) {
    TestServer server(SystemClock());
    std::string authority = server->ClientSettings().TrustedCa;
    // With CURL_BLOB_NOCOPY libcurl keeps only the pointer, so `authority` must outlive the
    // handle. The same goes for `body`, as CURLOPT_POSTFIELDS does not copy either.
    const curl_blob trusted{authority.data(), authority.size(), CURL_BLOB_NOCOPY};
    const std::string url = "https://" + server->ClientSettings().ObjectStoreHost + "/api/Util/CurrentTime";
    const std::string body = Protocol::Encode(RequestBase{});
    // Returning the full count tells libcurl that all was consumed; a smaller one would abort the
    // transfer.
    const curl_write_callback discard = [](char*, std::size_t, std::size_t size, void*) { return size; };

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO_BLOB, &trusted);
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, discard);
    // Without this a status of 400 or above would still end in CURLE_OK and be timed as a success.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    for (auto _ : state) {
        if (curl_easy_perform(curl.get()) != CURLE_OK) {
            state.SkipWithError("The request failed.");
        }
    }
}
BENCHMARK(BackendRequestByBareLibcurl)->UseRealTime();

/// The aim is no allocation.
void BackendIdlePoll(benchmark::State& state) {
    TestServer server(SystemClock());
    TusselApiClient api = ClientOf(server);
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const AllocationCounter counter;
        api.Update();
        allocations += counter.Count();
    }
    // A total over the run, not a mean, so even a single allocation shows.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BackendIdlePoll);

} // namespace
} // namespace tussel::test
