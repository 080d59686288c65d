// Json to and from text. Apart from the rest of the class, because the parser is slow to compile.

#include "base/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tussel {
namespace {

// Receives the library's parse events and builds a Json tree without recursion. m_open is the
// stack of containers not yet closed, innermost last. A finished value goes into the innermost
// one, or becomes the root when none is open.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    explicit TreeBuilder(std::string_view text) : m_text(text) {}

    Json TakeRoot() { return std::move(m_root); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object{}); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array{}); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        // Adds the member with a null value, which Add fills in when the value arrives. Repeated
        // names stay as separate members.
        m_open.back().AsObject().push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        const std::string_view before = m_text.substr(0, position);
        throw JsonError(fmt::format("not valid JSON at line {}, column {}", std::ranges::count(before, '\n') + 1,
                                    before.size() - (before.rfind('\n') + 1)));
    }

private:
    bool Add(Json value) {
        if (m_open.empty()) {
            m_root = std::move(value);
        } else if (m_open.back().IsArray()) {
            m_open.back().AsArray().push_back(std::move(value));
        } else {
            m_open.back().AsObject().back().Value = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        // Allows 1024 open containers and refuses the next. This also bounds the recursion of
        // ToLibraryForm for parsed values.
        if (std::ssize(m_open) >= Json::MAX_DEPTH) {
            throw JsonError("JSON nested too deeply");
        }
        m_open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // The container must leave the stack before Add runs, since Add stores into whatever is
        // then on top.
        Json finished = std::move(m_open.back());
        m_open.pop_back();
        return Add(std::move(finished));
    }

    std::string_view m_text;
    std::vector<Json> m_open;
    Json m_root;
};

nlohmann::ordered_json ToLibraryForm(const Json& json) {
    if (json.IsArray()) {
        auto array = nlohmann::ordered_json::array();
        for (const Json& element : json.AsArray()) {
            array.push_back(ToLibraryForm(element));
        }
        return array;
    }
    if (json.IsObject()) {
        auto object = nlohmann::ordered_json::object();
        for (const auto& [name, value] : json.AsObject()) {
            // A repeated name overwrites the value at its first position, so members a=1, b=2, a=3
            // are written as a=3, b=2.
            object[name] = ToLibraryForm(value);
        }
        return object;
    }
    if (json.IsString()) {
        return json.AsString();
    }
    if (json.IsInteger()) {
        // The sign picks the accessor that fits: AsUInt64 would throw for -1, and AsInt64 for
        // anything above the signed range.
        return json.AsDouble() < 0 ? nlohmann::ordered_json(json.AsInt64()) : nlohmann::ordered_json(json.AsUInt64());
    }
    // Must follow the integer case, because a double cannot hold every whole number above 2^53.
    // The library writes NaN and infinities as null.
    if (json.IsNumber()) {
        return json.AsDouble();
    }
    return json.IsBool() ? nlohmann::ordered_json(json.AsBool()) : nlohmann::ordered_json();
}

std::string ToText(const Json& json, int indent) {
    // Text beyond ASCII is written as it is, and invalid UTF-8 is replaced rather than making dump
    // throw. An indent of -1 gives a single line.
    return ToLibraryForm(json).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

Json Json::Parse(std::string_view text) {
    TreeBuilder builder(text);
    // The result needs no check because parse_error throws. Anything but whitespace after the
    // value is an error too.
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeRoot();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    return ToText(*this, -1);
}

std::string Json::DumpIndented() const {
    return ToText(*this, 2);
}

} // namespace tussel
