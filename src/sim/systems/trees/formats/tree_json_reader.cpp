/*
 * Turns stored JSON text into a TreeSource. Load parses the text through a cache, checks the
 * version and hands the document to a JsonLoad, which serves for one read because it moves its
 * result out. Variables are read before tasks, since variable fields look them up by name, and
 * links are resolved after the last task. A task goes through header, fields and children in turn;
 * its fields are described by TreeField targets, and the ReadValue overload for a target's type
 * does the conversion.
 */
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "sim/systems/trees/formats/tree_load.h"
#include "sim/systems/trees/tree_error.h"

#include <cmath>
#include <utility>

namespace tussel {
namespace {

// Versions compare piece by piece, so "1.5.7" and "1.10" pass, while "1.5" counts as older.
const TreeVersion OLDEST_VERSION{1, 5, 7};

template <class Number> Number ParseOrFail(std::string_view text) {
    const auto number = ParseNumber<Number>(Trim(text));
    if (!number) {
        throw JsonError("expected a number");
    }
    return *number;
}

/// Numbers, texts and booleans all convert to one another.
template <class Number> Number ToNumber(const Json& json) {
    if (json.IsString()) {
        return ParseOrFail<Number>(json.AsString());
    }
    if (json.IsBool()) {
        return json.AsBool() ? 1 : 0;
    }
    // The range is tested before the cast, so 3000000000 for a 32-bit signed field throws instead
    // of wrapping. In the floating-point branch a NaN fails the comparison too and ends in the
    // same error.
    if constexpr (std::is_integral_v<Number>) {
        if (std::in_range<Number>(json.AsInt64())) {
            return static_cast<Number>(json.AsInt64());
        }
    } else if (std::abs(json.AsDouble()) <= std::numeric_limits<Number>::max()) {
        return static_cast<Number>(json.AsDouble());
    }
    throw JsonError("the number is out of range");
}

bool ToBool(const Json& json) {
    if (json.IsString() && EqualsIgnoreCase(json.AsString(), "true")) {
        return true;
    }
    if (json.IsString() && EqualsIgnoreCase(json.AsString(), "false")) {
        return false;
    }
    return json.IsNumber() ? json.AsDouble() != 0 : json.AsBool();
}

/// Written "(x,y)".
std::array<float, 2> ToOffset(std::string_view text) {
    // Drops the outer characters, so "(3,4)" gives the pieces "3" and "4". The size test keeps
    // size() - 2 from wrapping round on shorter text.
    const auto pieces = Split(text.size() < 2 ? "" : text.substr(1, text.size() - 2), ',');
    if (pieces.size() < 2) {
        throw JsonError("expected an offset");
    }
    return {ParseOrFail<float>(pieces[0]), ParseOrFail<float>(pieces[1])};
}

class JsonLoad : TreeLoad {
public:
    explicit JsonLoad(const TreeTypeRegistry& types) : TreeLoad(types) {}

    TreeSource Read(const Json& document) {
        ReadTreeVariables(document);
        if (const Json* entry = document.Find("EntryTask")) {
            m_source.EntryTask = ReadTask(*entry);
        }
        if (const Json* root = document.Find("RootTask")) {
            m_source.RootTask = ReadTask(*root);
        }
        for (const Json& detached : Elements(document, "DetachedTasks")) {
            m_source.DetachedTasks.push_back(ReadTask(detached));
        }
        // Waits until the entry, root and detached tasks are all read, because a link may name a
        // task from a later group.
        ResolveLinks(m_tasksById);
        return std::move(m_source);
    }

private:
    static std::span<const Json> Elements(const Json& object, std::string_view name) {
        const Json* list = object.Find(name);
        return list ? std::span<const Json>(list->AsArray()) : std::span<const Json>();
    }

    void ReadTreeVariables(const Json& document) {
        TreeVariableSet::List variables;
        for (const Json& json : Elements(document, "Variables")) {
            // Passing false marks these as declarations, so none is swapped for a variable found
            // by name. One of an unregistered type is left out of the list.
            if (auto variable = ReadVariable(json, false)) {
                variables.push_back(std::move(variable));
            }
        }
        m_source.Variables.SetAllVariables(std::move(variables));
    }

    TreeTask* ReadTask(const Json& json) {
        // Held until the return, so that the children read below count as one level deeper.
        const auto level = Descend();
        // The second argument matters only for an unregistered type, where it selects the parent
        // placeholder.
        TreeTask& task = AddTask(json.At("Type").AsString(), json.Find("Children") != nullptr);
        if (auto* unknown = dynamic_cast<TreeUnknownTask*>(&task)) {
            unknown->JSONSerialization = json.Dump();
        }
        ReadHeader(json, task);
        ReadFields(json, task.Fields());
        if (auto* parent = dynamic_cast<TreeParentTask*>(&task)) {
            for (const Json& child : Elements(json, "Children")) {
                parent->Children.push_back(ReadTask(child));
            }
        }
        return &task;
    }

    void ReadHeader(const Json& json, TreeTask& task) {
        task.ID = ToNumber<std::int32_t>(json.At("ID"));
        // The insertion doubles as the test for duplicate IDs.
        if (!m_tasksById.emplace(task.ID, &task).second) {
            throw TreeError(fmt::format("Two tasks have the ID {}.", task.ID));
        }
        ReadMembers(json, {{"Name", task.FriendlyName}, {"Instant", task.IsInstant}, {"Disabled", task.Disabled}});

        const Json& node = json.At("NodeData");
        TreeNodeData& data = task.NodeData;
        // Runs after "Name" was read into the same string, so a "FriendlyName" in the node data
        // wins when both are present.
        ReadMembers(node, {{"FriendlyName", task.FriendlyName},
                           {"Comment", data.Comment},
                           {"IsBreakpoint", data.IsBreakpoint},
                           {"Collapsed", data.Collapsed},
                           {"ColorIndex", data.ColorIndex},
                           {"WatchedFields", data.WatchedFieldNames}});
        if (const Json* offset = node.Find("Offset")) {
            data.Offset = ToOffset(offset->AsString());
        }
        // Works on the final name and the watched names, so it has to follow both reads.
        FinishHeader(task);
    }

    // Gives null for an unregistered type, and otherwise a new variable or one that already
    // exists. A task field that names "Distance" gets the declared "Distance" itself if the kinds
    // match, so both share one value and the value stored with the field is not read. Without a
    // match the new variable is filled and returned.
    std::shared_ptr<TreeVariable> ReadVariable(const Json& json, bool isTaskField) {
        const std::string& type = json.At("Type").AsString();
        auto variable = m_types.CreateVariable(type);
        if (!variable) {
            Log::Error("Unable to resolve type \"{}\"", type);
            return nullptr;
        }
        ReadMembers(json, {{"Name", variable->Name},
                           {"IsShared", variable->IsShared},
                           {"IsGlobal", variable->IsGlobal},
                           {"IsDynamic", variable->IsDynamic},
                           {"NetworkSync", variable->NetworkSync}});
        if (isTaskField && !variable->Name.empty()) {
            auto existing = FindVariable(variable->Name, variable->IsGlobal);
            if (existing && existing->Kind() == variable->Kind()) {
                return existing;
            }
        }
        ReadFields(json, variable->Fields());
        return variable;
    }

    /// Entries keyed by their name alone.
    void ReadMembers(const Json& object, const TreeFields& members) {
        for (const TreeField& member : members) {
            ReadEntry(object, member.Name, member);
        }
    }

    /// Entries keyed by their type and name.
    void ReadFields(const Json& object, const TreeFields& fields) {
        for (const TreeField& field : fields) {
            // The key joins type and name, as in "Int64RawValue" for the field RawValue.
            if (ReadEntry(object, field.TypeName + field.Name, field)) {
                continue;
            }
            // Unlike the binary form, this one drops the default of a variable that it does not mention.
            if (const auto* slot = std::get_if<TreeVariableSlot*>(&field.Target)) {
                Bind(**slot,
                     m_types.CreateVariable(std::string(TreeTypeRegistry::VARIABLE_NAMESPACE) + field.TypeName));
            }
        }
    }

    // Returns false and leaves the target alone when the entry is missing or null. Each level puts
    // its key before the message, so a bad coordinate reports a path that ends in "FixedX:
    // Int64RawValue: expected a number".
    bool ReadEntry(const Json& object, const std::string& key, const TreeField& field) {
        if (!object.IsObject()) {
            throw JsonError("expected an object");
        }
        const Json* entry = object.Find(key);
        if (!entry || entry->IsNull()) {
            return false;
        }
        try {
            ReadField(*entry, field);
        } catch (const JsonError& error) {
            throw JsonError(fmt::format("{}: {}", key, error.what()));
        }
        return true;
    }

    void ReadField(const Json& json, const TreeField& field) {
        std::visit([&](const auto& target) { this->ReadValue(json, target); }, field.Target);
    }

    // Booleans and strings have overloads of their own below, which win over this template.
    template <class Number> void ReadValue(const Json& json, Number* value) { *value = ToNumber<Number>(json); }
    void ReadValue(const Json& json, bool* value) { *value = ToBool(json); }
    void ReadValue(const Json& json, std::string* value) {
        *value = json.IsNumber() || json.IsBool() ? json.Dump() : json.AsString();
    }
    void ReadValue(const Json& json, Fixed* value) {
        // Stays zero when the object has no raw value.
        std::int64_t raw = 0;
        ReadFields(json, {{"RawValue", raw}});
        *value = Fixed::FromRaw(raw);
    }
    void ReadValue(const Json& json, FixedVector2* value) { ReadFields(json, {{"X", value->X}, {"Y", value->Y}}); }
    void ReadValue(const Json& json, TreeVariableSlot* slot) { Bind(*slot, ReadVariable(json, true)); }

    void ReadValue(const Json& json, const TreeEnumField& field) {
        const auto value = field.FromName(json.AsString());
        if (!value) {
            throw JsonError("is not one of the known names");
        }
        field.Set(*value);
    }

    void ReadValue(const Json& json, const TreeListField& list) {
        const Json::Array& elements = json.AsArray();
        // Resizing comes first because Element(i) describes a slot that has to exist before it is
        // read into.
        list.Resize(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            ReadField(elements[i], list.Element(i));
        }
    }

    void ReadValue(const Json& json, const TreeLinksField& links) {
        std::vector<std::int32_t> ids;
        // A lone ID is treated as a list of one, so 7 and [7] give the same links.
        ReadField(json.IsArray() ? json : Json(Json::Array{json}), {"", ids});
        DeferLinks(links, std::move(ids));
    }

    // A conditional sits in a field and has no header: it gets no ID and no entry in m_tasksById,
    // so links cannot lead to it. An unregistered type leaves the pointer null.
    void ReadValue(const Json& json, std::unique_ptr<TreeConditional>* task) {
        const auto level = Descend();
        *task = CreateConditional(json.At("Type").AsString());
        if (*task) {
            ReadFields(json, (*task)->Fields());
        }
    }

    // Points to tasks that live in the arena of m_source; the map owns none of them.
    std::map<std::int32_t, TreeTask*> m_tasksById;
};

} // namespace

// Caches each parse under the full text. Text that fails to parse is kept as a null document, so
// it is not tried again. The returned reference lasts as long as the entry in m_documents.
const Json& TreeJsonReader::Document(const std::string& text) {
    auto& document = m_documents[text];
    if (!document) {
        document = std::make_shared<const Json>(Json::TryParse(text).value_or(Json()));
    }
    return *document;
}

void TreeJsonReader::Load(const TreeSerializationData& data, TreeSource& target) {
    // Clearing first means that a failed load leaves an empty target, not the previous tree.
    target = {};
    const Json& document = Document(data.JSONSerialization);
    if (!document.IsObject()) {
        Log::Info("Failed to deserialize");
        return;
    }
    // Called for its exceptions alone. It follows the object test, so text that holds no JSON
    // object gives an empty target whatever its version.
    ParseTreeVersion(data.Version, OLDEST_VERSION);
    try {
        target = JsonLoad(m_types).Read(document);
    } catch (const JsonError& error) {
        throw TreeError(fmt::format("Bad tree data: {}", error.what()));
    }
}

} // namespace tussel
