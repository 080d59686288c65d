#pragma once

/// Texts under keys, kept by the publisher for an account.

#include "services/containers/native_list.h"
#include "services/identity/identity_session_base.h"

namespace tussel::services {

class Storage : public ServiceProxy<"Storage"> {
    using Key = const std::string&;
    using Value = const std::string&;

public:
    enum class Scope { ScopeRawKeys, ScopeClientWide };
    enum class UploadMode { ModeRaw = 1, ModeCompressed };
    enum class ErrorCode {
        ErrorMalformedRequest,
        ErrorNoSuchKey,
        ErrorConflict,
        ErrorServiceNotAvailable,
        ErrorNetworkFailure,
        ErrorUndecodableCompressedData
    };

    using DataSetCallback = Handler<"DataSetCallback", void(Key)>;
    using DataSetFailedCallback = Handler<"DataSetFailedCallback", void(Key, ErrorCode)>;
    /// Answers with the value to keep, and may be asked more than once.
    using DataSetConflictCallback = Handler<"DataSetConflictCallback", Text(Key, Value local, Value remote), INTERIM>;
    using DataGetCallback = Handler<"DataGetCallback", void(Key, Value)>;
    using DataGetErrorCallback = Handler<"DataGetErrorCallback", void(Key, ErrorCode)>;
    using DataByAccountIdGetCallback = Handler<"DataByAccountIdGetCallback", void(Key, TextMap byAccountId)>;

    Storage(const IdentitySessionBase& identity, Scope scope) : Storage(New<"new_0", RAISE>(identity, scope)) {}
    explicit Storage(const IdentitySessionBase& identity) : Storage(New<"new_1", RAISE>(identity)) {}

    void Set(const Text& key, const Text& value, const DataSetCallback& onSuccess,
             const DataSetFailedCallback& onFailure, const DataSetConflictCallback& onConflict, UploadMode mode) const {
        Start<"Set_0", RAISE>(key, value, onSuccess, onFailure, onConflict, mode);
    }
    void Set(const Text& key, const Text& value, const DataSetCallback& onSuccess,
             const DataSetFailedCallback& onFailure, const DataSetConflictCallback& onConflict) const {
        Start<"Set_1", RAISE>(key, value, onSuccess, onFailure, onConflict);
    }
    void Get(const Text& key, const DataGetCallback& onSuccess, const DataGetErrorCallback& onError) const {
        Start<"Get_0", RAISE>(key, onSuccess, onError);
    }
    void Get(const TextList& accountIds, const Text& key, const DataByAccountIdGetCallback& onSuccess,
             const DataGetErrorCallback& onError) const {
        Start<"Get_1", RAISE>(accountIds, key, onSuccess, onError);
    }

private:
    explicit Storage(NativeObject object)
        : ServiceProxy(std::move(object),
                       Outcomes<DataGetErrorCallback, DataByAccountIdGetCallback, DataSetConflictCallback,
                                DataGetCallback, DataSetCallback, DataSetFailedCallback>()) {}
};

} // namespace tussel::services
