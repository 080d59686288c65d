/*
 * Signs GETs for an object store with AWS Signature Version 4, checks such signatures, and
 * converts bucket listings from and to XML. Signing and checking build the same canonical text and
 * put it through the same key derivation, so they agree only if host, encoded path, region and
 * signed headers are equal byte for byte. The listing functions share no state with the signing
 * ones; reader and writer use the same element names.
 */
#include "net/http/object_store.h"

#include "base/digest.h"
#include "base/text.h"

#include <fmt/chrono.h>
#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>

namespace tussel::ObjectStore {
namespace {

constexpr std::string_view ALGORITHM = "AWS4-HMAC-SHA256";
constexpr std::string_view SERVICE = "s3";
constexpr std::string_view TERMINATOR = "aws4_request";
// Lower case and in alphabetical order, as the scheme demands. CanonicalGet writes its header
// lines in this same order, so the two must change together.
constexpr std::string_view SIGNED_HEADER_NAMES = "host;x-amz-content-sha256;x-amz-date";
constexpr std::string_view UNRESERVED = "-._~/";
constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

bool IsUnreserved(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           UNRESERVED.find(static_cast<char>(byte)) != std::string_view::npos;
}

std::string Hex(const Sha256Digest& digest) {
    return ToHex(ByteView(digest.data(), digest.size()));
}

// The raw 32 bytes, not hex, since each derived key feeds the next HMAC as it is. The view points
// into the digest, which must outlive it.
std::string_view AsText(const Sha256Digest& digest) {
    return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

std::string Scope(std::string_view dateStamp, std::string_view region) {
    return fmt::format("{}/{}/{}/{}", dateStamp, region, SERVICE, TERMINATOR);
}

// Chains HMACs from the secret over day, region, service and terminator, so the final key holds
// for that day, region and service only. That key then signs the algorithm, the time, the scope
// and the hash of the canonical text.
std::string Signature(std::string_view canonical, std::string_view amzDate, std::string_view dateStamp,
                      std::string_view region, std::string_view secretKey) {
    const std::string toSign =
        fmt::format("{}\n{}\n{}\n{}", ALGORITHM, amzDate, Scope(dateStamp, region), Hex(Sha256(canonical)));
    Sha256Digest key = HmacSha256(fmt::format("AWS4{}", secretKey), dateStamp);
    for (const std::string_view step : {region, SERVICE, TERMINATOR}) {
        key = HmacSha256(AsText(key), step);
    }
    return Hex(HmacSha256(AsText(key), toSign));
}

std::string HeaderOf(const HttpHeaders& headers, std::string_view name) {
    const auto found =
        std::ranges::find_if(headers, [&](const HttpHeader& header) { return EqualsIgnoreCase(header.Name, name); });
    return found != headers.end() ? found->Value : std::string();
}

/// The part of "name=value" pairs in an Authorization header that follows `name=`, up to the next comma.
std::string_view ValueAfter(std::string_view header, std::string_view name) {
    const std::size_t start = header.find(name);
    if (start == std::string_view::npos) {
        return {};
    }
    std::string_view rest = header.substr(start + name.size());
    // The last pair has no comma after it; find then gives npos and substr takes all that is left.
    return Trim(rest.substr(0, rest.find(',')));
}

std::string_view LocalName(const pugi::xml_node& node) {
    // "s3:Key" gives "Key", and a name without a prefix is returned whole.
    const std::string_view name = node.name();
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node Child(const pugi::xml_node& node, std::string_view name) {
    for (const pugi::xml_node child : node.children()) {
        if (LocalName(child) == name) {
            return child;
        }
    }
    return {};
}

std::string ChildText(const pugi::xml_node& node, std::string_view name) {
    // A missing element is a null node, whose text is empty, so it reads just like an empty
    // element.
    return Child(node, name).text().get();
}

} // namespace

// Works on bytes, so a space gives "%20" and the two bytes C3 A9 give "%C3%A9". A percent sign is
// encoded too, so a path must go through here only once.
std::string EncodePath(std::string_view path) {
    std::string encoded;
    for (const char character : path) {
        // As a signed char, a byte above 7F would be negative and index outside the digits.
        const auto byte = static_cast<unsigned char>(character);
        if (IsUnreserved(byte)) {
            encoded += character;
        } else {
            encoded += '%';
            encoded += HEX_DIGITS[byte >> 4];
            encoded += HEX_DIGITS[byte & 0xF];
        }
    }
    return encoded;
}

// The host is signed but left out here, so the request's URL must lead to the same Host header.
HttpHeaders SignedHeaders::ToHeaders() const {
    return {{"Authorization", Authorization}, {"x-amz-content-sha256", PayloadHash}, {"x-amz-date", AmzDate}};
}

// The empty line after the path is the place of the query, and the one after the headers ends
// their block.
std::string CanonicalGet(std::string_view host, std::string_view path, std::string_view payloadHash,
                         std::string_view amzDate) {
    return fmt::format("GET\n{}\n\nhost:{}\nx-amz-content-sha256:{}\nx-amz-date:{}\n\n{}\n{}", path, host, payloadHash,
                       amzDate, SIGNED_HEADER_NAMES, payloadHash);
}

SignedHeaders SignGet(std::string_view host, std::string_view path, std::string_view region, const KeyPair& keys,
                      UtcTime now) {
    // Whole seconds, or %S would print a fraction. Both stamps come from this one value, so
    // DateStamp is the first eight characters of AmzDate, which IsSignedBy relies on.
    const auto second = std::chrono::floor<std::chrono::seconds>(now);
    SignedHeaders signed_{
        .AmzDate = fmt::format("{:%Y%m%dT%H%M%SZ}", second),
        .DateStamp = fmt::format("{:%Y%m%d}", second),
        .PayloadHash = Hex(Sha256("")),
    };
    const std::string signature = Signature(CanonicalGet(host, path, signed_.PayloadHash, signed_.AmzDate),
                                            signed_.AmzDate, signed_.DateStamp, region, keys.SecretKey);
    signed_.Authorization =
        fmt::format("{} Credential={}/{}, SignedHeaders={}, Signature={}", ALGORITHM, keys.AccessKey,
                    Scope(signed_.DateStamp, region), SIGNED_HEADER_NAMES, signature);
    return signed_;
}

bool IsSignedBy(std::string_view host, std::string_view path, const HttpHeaders& headers, std::string_view region,
                const KeyPair& keys) {
    const std::string authorization = HeaderOf(headers, "Authorization");
    const std::string amzDate = HeaderOf(headers, "x-amz-date");
    const std::string payloadHash = HeaderOf(headers, "x-amz-content-sha256");
    // Absent headers read as empty and end here too. The length check makes sure that the day cut
    // out below has all its eight characters.
    if (!authorization.starts_with(ALGORITHM) || amzDate.size() < 8) {
        return false;
    }
    const std::string dateStamp = amzDate.substr(0, 8);
    const std::string credential = fmt::format("{}/{}", keys.AccessKey, Scope(dateStamp, region));
    const std::string expected =
        Signature(CanonicalGet(host, path, payloadHash, amzDate), amzDate, dateStamp, region, keys.SecretKey);
    // All three parts must match, the list of names too, because the expected signature covers
    // exactly these headers.
    return SecretsEqual(ValueAfter(authorization, "Credential="), credential) &&
           ValueAfter(authorization, "SignedHeaders=") == SIGNED_HEADER_NAMES &&
           SecretsEqual(ValueAfter(authorization, "Signature="), expected);
}

ListBucketResult ReadListing(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) {
        throw std::runtime_error("The bucket listing is not XML.");
    }
    const pugi::xml_node root = document.document_element();
    if (LocalName(root) != "ListBucketResult") {
        throw std::runtime_error("The answer is not a bucket listing.");
    }
    ListBucketResult listing{
        .Name = ChildText(root, "Name"),
        .Prefix = ChildText(root, "Prefix"),
        .Marker = ChildText(root, "Marker"),
        .MaxKeys = ChildText(root, "MaxKeys"),
        .IsTruncated = ChildText(root, "IsTruncated"),
        .Xmlns = root.attribute("xmlns").value(),
    };
    // Only direct children are looked at and other elements are skipped, so the entries keep the
    // order of the text.
    for (const pugi::xml_node entry : root.children()) {
        if (LocalName(entry) != "Contents") {
            continue;
        }
        const pugi::xml_node owner = Child(entry, "Owner");
        listing.Contents.push_back({
            .Key = ChildText(entry, "Key"),
            .LastModified = ChildText(entry, "LastModified"),
            .ETag = ChildText(entry, "ETag"),
            .Size = ChildText(entry, "Size"),
            .Owner = {.ID = ChildText(owner, "ID"), .DisplayName = ChildText(owner, "DisplayName")},
            .StorageClass = ChildText(entry, "StorageClass"),
        });
    }
    return listing;
}

// Elements are written even for empty values, without prefixes, and under the names that
// ReadListing looks for.
std::string WriteListing(const ListBucketResult& listing) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("ListBucketResult");
    if (!listing.Xmlns.empty()) {
        root.append_attribute("xmlns") = listing.Xmlns.c_str();
    }
    const auto add = [](pugi::xml_node parent, const char* name, const std::string& value) {
        parent.append_child(name).text() = value.c_str();
    };
    add(root, "Name", listing.Name);
    add(root, "Prefix", listing.Prefix);
    add(root, "Marker", listing.Marker);
    add(root, "MaxKeys", listing.MaxKeys);
    add(root, "IsTruncated", listing.IsTruncated);
    for (const Contents& entry : listing.Contents) {
        pugi::xml_node node = root.append_child("Contents");
        add(node, "Key", entry.Key);
        add(node, "LastModified", entry.LastModified);
        add(node, "ETag", entry.ETag);
        add(node, "Size", entry.Size);
        pugi::xml_node owner = node.append_child("Owner");
        add(owner, "ID", entry.Owner.ID);
        add(owner, "DisplayName", entry.Owner.DisplayName);
        add(node, "StorageClass", entry.StorageClass);
    }
    std::ostringstream text;
    // The raw format puts no indentation or line breaks between elements.
    document.save(text, "", pugi::format_raw);
    return text.str();
}

} // namespace tussel::ObjectStore
