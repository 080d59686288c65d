#pragma once

/// Named content that the library fetches from the publisher and keeps on the device.

#include "services/containers/native_list.h"
#include "services/identity/identity_session_base.h"

namespace tussel::services {

class Assets : public ServiceProxy<"Assets"> {
public:
    class Info : public Proxy<"Assets_Info"> {
    public:
        using Map = NativeMap<"AssetsInfoDict", std::string, Info, AtEnd::SaysFinished>;

        using Proxy::Proxy;
        Info() : Proxy(New<"new">()) {}
        Info(const Info& other) : Info() {
            Name().Set(other.Name().Get());
            Hash().Set(other.Hash().Get());
            CdnUrl().Set(other.CdnUrl().Get());
            Size().Set(other.Size().Get());
        }
        Info(Info&&) noexcept = default;
        Info& operator=(Info&&) noexcept = default;

        Property<Text> Name() const { return Field<"Name", Text>(); }
        Property<Text> Hash() const { return Field<"Hash", Text>(); }
        Property<Text> CdnUrl() const { return Field<"CdnUrl", Text>(); }
        Property<std::int64_t> Size() const { return Field<"Size", std::int64_t>(); }
        Text ToString() const { return Call<"ToString", Text>(); }
    };

    enum class ErrorCode { ErrorAssetNotFound = -1, ErrorOther = -100 };
    using SuccessCallback = Handler<"SuccessCallback", void(TextMap assets)>;
    using ErrorCallback =
        Handler<"ErrorCallback", void(TextList requested, TextList missing, ErrorCode, const std::string& message)>;
    using ProgressCallback =
        Handler<"ProgressCallback", void(TextMap downloaded, TextList loading, double total, double done), INTERIM>;
    using LoadMetadataSuccessCallback = Handler<"LoadMetadataSuccessCallback", void(std::map<std::string, Info>)>;
    using RemoveObsoleteAssetsCompleteCallback =
        Handler<"RemoveObsoleteAssetsCompleteCallback", void(TextList removed)>;
    using RemoveObsoleteAssetsFailedCallback =
        Handler<"RemoveObsoleteAssetsFailedCallback", void(ErrorCode, const std::string& message)>;

    explicit Assets(const IdentitySessionBase& identity) : Assets(New<"new_0", RAISE>(identity)) {}
    Assets(const IdentitySessionBase& identity, bool enableResume)
        : Assets(New<"new_1", RAISE>(identity, enableResume)) {}

    Text Get(const Text& name) const { return Call<"Get", Text, RAISE>(name); }
    Text GetChecksum(const Text& name) const { return Call<"GetChecksum", Text, RAISE>(name); }

    void Load(const TextList& names, const SuccessCallback& onSuccess, const ErrorCallback& onError,
              const ProgressCallback& onProgress) const {
        Start<"Load_0", RAISE>(names, onSuccess, onError, onProgress);
    }
    void Load(const TextList& names, const SuccessCallback& onSuccess, const ErrorCallback& onError) const {
        Start<"Load_1", RAISE>(names, onSuccess, onError);
    }
    void Load(const TextList& names, int timeoutMs, const SuccessCallback& onSuccess, const ErrorCallback& onError,
              const ProgressCallback& onProgress) const {
        Start<"Load_2", RAISE>(names, timeoutMs, onSuccess, onError, onProgress);
    }
    void Load(const TextList& names, int timeoutMs, const SuccessCallback& onSuccess,
              const ErrorCallback& onError) const {
        Start<"Load_3", RAISE>(names, timeoutMs, onSuccess, onError);
    }
    void LoadMetadata(const TextList& names, const LoadMetadataSuccessCallback& onSuccess,
                      const ErrorCallback& onError) const {
        Start<"LoadMetadata_0", RAISE>(names, onSuccess, onError);
    }
    void LoadMetadata(const LoadMetadataSuccessCallback& onSuccess, const ErrorCallback& onError) const {
        Start<"LoadMetadata_1">(onSuccess, onError);
    }
    void RemoveObsoleteAssets(const RemoveObsoleteAssetsCompleteCallback& onComplete,
                              const RemoveObsoleteAssetsFailedCallback& onError) const {
        Start<"RemoveObsoleteAssets_0">(onComplete, onError);
    }
    void RemoveObsoleteAssets(const RemoveObsoleteAssetsCompleteCallback& onComplete) const {
        Start<"RemoveObsoleteAssets_1">(onComplete);
    }
    void RemoveObsoleteAssets() const { Call<"RemoveObsoleteAssets_2">(); }

private:
    explicit Assets(NativeObject object)
        : ServiceProxy(std::move(object),
                       Outcomes<RemoveObsoleteAssetsFailedCallback, ProgressCallback, LoadMetadataSuccessCallback,
                                SuccessCallback, ErrorCallback, RemoveObsoleteAssetsCompleteCallback>()) {}
};

using AssetsInfoDict = Assets::Info::Map;

} // namespace tussel::services
