#include "backend/api/secret_mask.h"

#include "base/text.h"

#include <algorithm>
#include <cctype>

namespace tussel {
namespace {

constexpr std::string_view SECRET_MEMBERS[] = {
    "key",       "accessToken",      "S3AccessKey", "S3SecretKey",   "S3BucketName", "S3Endpoint",
    "SimApiKey", "SimAppIdOverride", "SimDevAppId", "SimStageAppId", "SimProdAppId",
};
constexpr std::string_view MASK = "\"***\"";

bool IsSecret(std::string_view name) {
    return std::ranges::any_of(SECRET_MEMBERS, [&](std::string_view secret) { return EqualsIgnoreCase(name, secret); });
}

/// Cuts `length` characters off the front, or all that there are.
std::string_view Take(std::string_view& text, std::size_t length) {
    const std::string_view front = text.substr(0, length);
    text.remove_prefix(front.size());
    return front;
}

std::size_t WordLength(std::string_view text) {
    return std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c) != 0; }) - text.begin();
}

/// What stands between a member's name and its value; 0 if the word before was no member's name.
std::size_t SeparatorLength(std::string_view text) {
    const std::size_t colon = text.find_first_not_of("\"' \t\r\n");
    const bool found = colon != std::string_view::npos && text[colon] == ':';
    return found ? text.find_first_not_of(" \t\r\n", colon + 1) : 0;
}

/// 0 for null and for a nested value, whose own members are looked at in turn.
std::size_t ValueLength(std::string_view text) {
    if (text.empty() || text.starts_with('{') || text.starts_with("null")) {
        return 0;
    }
    if (!text.starts_with('"')) {
        return text.find_first_of(",}");
    }
    std::size_t end = 1;
    while (end < text.size() && text[end] != '"') {
        end += text[end] == '\\' ? 2 : 1;
    }
    return end + 1;
}

} // namespace

std::string MaskSecrets(std::string_view body) {
    std::string masked;
    while (!body.empty()) {
        const std::string_view word = Take(body, std::max<std::size_t>(WordLength(body), 1));
        masked += word;
        if (const std::size_t separator = IsSecret(word) ? SeparatorLength(body) : 0) {
            masked += Take(body, separator);
            masked += Take(body, ValueLength(body)).empty() ? "" : MASK;
        }
    }
    return masked;
}

} // namespace tussel
