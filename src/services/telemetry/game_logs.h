/*
 * Wraps a native log upload that is built from an identity session. The caller fills items with a
 * description, a file name, a content type and bytes, then posts them together under one
 * description. The outcome comes through one of two handlers: a stored id, or an error code with a
 * message.
 */
#pragma once

/// Uploads a described set of files, and reports the id under which they are stored.

#include "base/bytes.h"
#include "services/containers/native_list.h"
#include "services/identity/identity_session_base.h"

namespace tussel::services {

class GameLogs : public ServiceProxy<"GameLogs"> {
public:
    class Item : public Record<"GameLogs_Item"> {
    public:
        using List = NativeList<"GameLogItems", Item>;
        using Record::Record;
        // The content crosses as a pointer and a separate length, so it may hold zero bytes; the
        // length is sent as 64 bits on every platform.
        Item(const std::string& description, const std::string& fileName, const std::string& contentType,
             ByteView content)
            : Record(New<"new_0", RAISE>(description, fileName, contentType, content.data(),
                                         std::uint64_t{content.size()})) {}
    };

    enum class ErrorCode { NetworkError, OtherError };
    using SuccessCallback = Handler<"SuccessCallback", void(std::int64_t id)>;
    using ErrorCallback = Handler<"ErrorCallback", void(ErrorCode, const std::string& message)>;

    explicit GameLogs(const IdentitySessionBase& identity)
        : ServiceProxy(New<"new", RAISE>(identity), Outcomes<SuccessCallback, ErrorCallback>()) {}

    void Post(const Text& description, const std::vector<Item>& items, const SuccessCallback& onSuccess,
              const ErrorCallback& onError) const {
        Start<"Post", RAISE>(description, items, onSuccess, onError);
    }
};

using GameLogItems = GameLogs::Item::List;

} // namespace tussel::services
