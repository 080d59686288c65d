/*
 * Takes in what a game reports about itself: analytics and attribution events go to the event log,
 * and log uploads become numbered folders on disk. Attribution also passes on a deep link held by
 * the runtime, which is shared by all sessions' objects.
 */
#include "base/bytes.h"
#include "base/json.h"
#include "local/publisher/abi/containers.h"
#include "local/publisher/identity/session.h"

#include <utility>

namespace tussel::publisher {
namespace {

struct Analytics : SessionService {
    using SessionService::SessionService;

    void Log(const std::string& event, const TextMap& parameters) {
        TheSession().Record("analytics", event, parameters);
    }
};

struct Attribution : SessionService {
    using SessionService::SessionService;

    void SetDeferredDeepLinkHandler(Cookie handler) {
        Runtime::Get().Queue(Self(), [=, this] {
            // Taking the link also clears it, so it is delivered once and a handler set later gets
            // nothing. Without a link the handler is not called.
            if (const Text link = std::exchange(Runtime::Get().DeepLink, std::nullopt)) {
                OnDeepLink(handler, *link);
            }
        });
    }
    static void SendPostInstallEvent(const std::string& event) { Runtime::Get().Record("attribution", "", event); }

    Director<void(std::string)> OnDeepLink;
};

struct GameLogs_Item {
    std::string Description;
    std::string FileName;
    std::string ContentType;
    std::string Content;
};

using GameLogItems = std::vector<GameLogs_Item>;

GameLogs_Item NewItem(const std::string& description, const std::string& fileName, const std::string& contentType,
                      const std::uint8_t* content, std::uint64_t size) {
    // The pointer is looked at only when size is above 0, so an empty item may come with null. The
    // bytes are copied, and the caller keeps its buffer.
    return {description, fileName, contentType, size > 0 ? std::string(AsText({&Require(content), size})) : ""};
}

/// Stores an upload as logs/ID/. Its items are numbered, and their names are only listed in the index.
std::int64_t StoreUpload(const std::string& description, const GameLogItems& items) {
    const Path logs = Runtime::Get().Folder() / "logs";
    // Takes the first free number: with folders 1 and 2 present the upload becomes 3, and a
    // deleted folder's number is used again.
    std::int64_t id = 1;
    while (std::filesystem::exists(logs / std::to_string(id))) {
        ++id;
    }
    const Path folder = logs / std::to_string(id);
    Json::Array index;
    for (const GameLogs_Item& item : items) {
        index.push_back(Json::Object{
            {"description", item.Description}, {"fileName", item.FileName}, {"contentType", item.ContentType}});
        // The entry is already in the index, so numbering starts at 1. Numbers keep items with
        // equal names apart and clear of index.json.
        WriteFile(folder / std::to_string(index.size()), item.Content);
    }
    // Written last, so if writing an item throws, the folder is left without an index.
    WriteFile(folder / "index.json", Json(Json::Object{{"description", description}, {"items", index}}).DumpIndented());
    return id;
}

struct GameLogs : SessionService {
    enum class Error { Network, Other };
    using SessionService::SessionService;

    void Post(const std::string& description, const GameLogItems& items, Cookie success, Cookie failure) {
        // The task holds its own copy of the description and items, so the caller's list may go
        // once Post returns. The handler gets the folder number.
        Later([=, this] { OnSuccess(success, StoreUpload(description, items)); },
              Failing(OnError, failure, Error::Other));
    }

    Director<void(std::int64_t)> OnSuccess;
    Director<void(Error, std::string)> OnError;
};

} // namespace

QEN_NEW(Analytics, Identity);
QEN_DELETE(Analytics);
QEN_METHOD_AS(Analytics, Log_0, Log);
// Records the event with no parameters.
QEN_FUNCTION(Analytics_Log_1, [](Analytics& analytics, const std::string& event) { analytics.Log(event, {}); });

QEN_NEW(Attribution, Identity);
QEN_DELETE(Attribution);
QEN_DIRECTORS(Attribution, &Attribution::OnDeepLink);
QEN_METHOD(Attribution, SetDeferredDeepLinkHandler);
QEN_METHOD(Attribution, SendPostInstallEvent);

QEN_NEW(GameLogs, Identity);
QEN_DELETE(GameLogs);
QEN_DIRECTORS(GameLogs, &GameLogs::OnSuccess, &GameLogs::OnError);
QEN_METHOD(GameLogs, Post);

QEN_FUNCTION(new_GameLogs_Item_0, &NewItem);
QEN_NEW_N(GameLogs_Item, 1, GameLogs_Item);
QEN_DELETE(GameLogs_Item);
QEN_LIST(GameLogItems);

} // namespace tussel::publisher
