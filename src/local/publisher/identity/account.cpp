#include "local/publisher/identity/account.h"

#include "base/digest.h"
#include "base/json_mapping.h"
#include "local/publisher/core/runtime.h"

#include <fmt/core.h>

#include <algorithm>

namespace tussel::publisher {

TUSSEL_FIELDS(PlayerData, Public, Private, Birthday, Gender)
TUSSEL_FIELDS(Erasure, State, Created, LastModified, ScheduledErasure)
TUSSEL_FIELDS(StoredValue, Value, Revision)
TUSSEL_FIELDS(Account, PlayerId, CustomerId, Salt, Networks, Data, Terms, TermsModified, ErasureRequest, Storage)

struct SessionFile {
    std::string PlayerId;
};
TUSSEL_FIELDS(SessionFile, PlayerId)

namespace {

constexpr std::size_t ID_BYTES = 16;
constexpr int LOWEST_CUSTOMER_ID = 10'000'000;
constexpr int CUSTOMER_ID_COUNT = 90'000'000;
constexpr std::array NETWORK_NAMES = {"social-network", "platform-games", "dummy", "velmar-account", "store-account"};

bool IsPlayerId(std::string_view text) {
    return text.size() == 2 * ID_BYTES && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string NewCustomerId() {
    std::uint64_t bits = 0;
    for (const std::uint8_t byte : SecureRandomBytes(sizeof bits)) {
        bits = bits << 8 | byte;
    }
    return std::to_string(LOWEST_CUSTOMER_ID + bits % CUSTOMER_ID_COUNT);
}

Path AccountsFolder() {
    return Runtime::Get().Folder() / "accounts";
}

Path AccountFile(std::string_view playerId) {
    return AccountsFolder() / fmt::format("{}.json", playerId);
}

/// Whatever is there, a link that leads nowhere included: what cannot be read is damaged, not absent.
bool IsThere(const Path& path) {
    std::error_code unknown;
    return std::filesystem::symlink_status(path, unknown).type() != std::filesystem::file_type::not_found;
}

/// Of every entry that names an account, whatever it is: one that is no file is a damaged account, not an absent one.
/// Throws FileError when the folder is there but cannot be listed.
std::vector<std::string> StoredPlayerIds() {
    std::error_code failure;
    std::filesystem::directory_iterator entries(AccountsFolder(), failure);
    if (failure && failure != std::errc::no_such_file_or_directory) {
        throw FileError(fmt::format("Cannot list {}: {}", AccountsFolder().string(), failure.message()));
    }
    std::vector<std::string> ids;
    for (const auto& entry : entries) {
        if (entry.path().extension() == ".json") {
            ids.push_back(entry.path().stem().native());
        }
    }
    std::ranges::sort(ids);
    return ids;
}

Path SessionPath() {
    return Runtime::Get().Folder() / "session.json";
}

/// For a damaged session file: the device's player is the one whose account was written last, as each change of it
/// writes it. Throws FileError when there are accounts and none of them can be read.
std::optional<Account> NewestAccount() {
    std::optional<Account> newest;
    std::filesystem::file_time_type newestTime;
    bool someUnreadable = false;
    for (const std::string& playerId : StoredPlayerIds()) {
        std::error_code unreadable;
        const auto written = std::filesystem::last_write_time(AccountFile(playerId), unreadable);
        try {
            if (auto account = Account::Read(playerId); account && !unreadable && (!newest || written > newestTime)) {
                newest = std::move(account);
                newestTime = written;
            }
        } catch (const FileError&) {
            someUnreadable = true;
        }
    }
    if (!newest && someUnreadable) {
        throw FileError(fmt::format("The stored session was damaged, and no account under {} can be read",
                                    AccountsFolder().string()));
    }
    Runtime::Get().Trace(newest ? "The stored session was damaged; it is restored from the account of player " +
                                      newest->PlayerId
                                : std::string("The stored session was damaged, and there is no account."));
    return newest;
}

/// Registering a new player instead would leave the stored player's progress out of reach.
[[noreturn]] void RefuseToOpen(const std::string& reason) {
    Runtime::Get().Alert(reason + ". The session does not open, and the accounts are left as they are.");
    throw FileError(reason);
}

template <class T> std::optional<T> TryLoad(const Path& file) {
    try {
        return FromJson<T>(Json::Parse(TryReadFile(file).value_or("")));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

std::string NetworkName(NetworkProvider provider) {
    const auto index = static_cast<std::size_t>(provider);
    return index < NETWORK_NAMES.size() ? NETWORK_NAMES[index] : "";
}

Account Account::Create() {
    return {.PlayerId = ToHex(SecureRandomBytes(ID_BYTES)),
            .CustomerId = NewCustomerId(),
            .Salt = ToHex(SecureRandomBytes(ID_BYTES))};
}

std::optional<Account> Account::Load(std::string_view playerId) {
    try {
        return Read(playerId);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::optional<Account> Account::Read(std::string_view playerId) {
    if (!IsPlayerId(playerId)) {
        return std::nullopt;
    }
    const Path file = AccountFile(playerId);
    if (!IsThere(file)) {
        return std::nullopt;
    }
    std::optional<Account> account;
    try {
        account = FromJson<Account>(Json::Parse(ReadFile(file)));
    } catch (const JsonError& error) {
        throw FileError(fmt::format("Cannot read {}: {}", file.string(), error.what()));
    }
    if (account->PlayerId != playerId || account->CustomerId.empty() || account->Salt.empty()) {
        throw FileError(fmt::format("Cannot read {}: it is not the whole account of that player", file.string()));
    }
    return account;
}

std::optional<Account> Account::FindBy(const NetworkCredentials& credentials) {
    for (const Path& file : ListFiles(AccountsFolder(), ".json")) {
        auto account = Load(file.stem().native());
        if (account &&
            SecretsEqual(account->NetworkIds()[credentials.Provider], account->Digest(credentials.Credentials))) {
            return account;
        }
    }
    return std::nullopt;
}

void Account::Save() const {
    WriteFile(AccountFile(PlayerId), ToJson(*this).DumpIndented(), FileAccess::OwnerOnly);
}

std::string Account::Digest(std::string_view secret) const {
    return ToHex(HmacSha256(Salt, secret));
}

NetworkProviderDict Account::NetworkIds() const {
    NetworkProviderDict ids;
    for (std::size_t i = 0; i < NETWORK_NAMES.size(); ++i) {
        if (const auto linked = Networks.find(NETWORK_NAMES[i]); linked != Networks.end()) {
            ids[static_cast<NetworkProvider>(i)] = linked->second;
        }
    }
    return ids;
}

bool Account::IsErased() const {
    return ErasureRequest.State == RequestState::Scheduled && Now() >= ErasureRequest.ScheduledErasure;
}

std::string Account::PersonalData() const {
    Json data = ToJson(*this);
    data.Erase("Salt");
    for (JsonMember& network : data["Networks"].AsObject()) {
        network.Value = true;
    }
    return data.Dump();
}

/// A file that is there but cannot be read is a damaged session, which is restored from the accounts.
bool StoredSession::Exists() {
    return Runtime::Get().HasHost() && IsThere(SessionPath());
}

std::optional<std::string> StoredSession::PlayerId() {
    const auto stored = TryLoad<SessionFile>(SessionPath());
    return stored && IsPlayerId(stored->PlayerId) ? std::optional(stored->PlayerId) : std::nullopt;
}

std::optional<Account> StoredSession::Load() {
    try {
        if (const auto playerId = PlayerId()) {
            return Account::Read(*playerId);
        }
        return NewestAccount();
    } catch (const FileError& error) {
        RefuseToOpen(error.what());
    }
}

void StoredSession::Save(const Account& account) {
    WriteFile(SessionPath(), ToJson(SessionFile{account.PlayerId}).Dump(), FileAccess::OwnerOnly);
}

void StoredSession::Remove() {
    if (Exists()) {
        std::filesystem::remove(SessionPath());
    }
}

} // namespace tussel::publisher
