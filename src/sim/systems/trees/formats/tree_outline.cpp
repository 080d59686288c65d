/*
 * Compiles a hand-written outline into the stored JSON, then loads the result once as a check.
 * OutlineCompiler declares the variables first and then walks the tree twice: once to number the
 * tasks and note their names, and once to write them out. Task and variable types are created from
 * the registry just to learn their fields, whose targets decide how a value is written. Errors
 * pick up the names of the enclosing places on their way out.
 */
#include "sim/systems/trees/formats/tree_outline.h"

#include "base/json.h"
#include "sim/systems/trees/formats/tree_readers.h"
#include "sim/systems/trees/tree_error.h"

#include <fmt/core.h>

#include <algorithm>

namespace tussel {
namespace {

constexpr char VARIABLE_MARK = '$';

/// Puts `place` before the message of any error that `step` raises.
template <class Step> Json Within(std::string_view place, const Step& step) {
    // Nested calls build a path, such as "Tree: Chase: FindClosestEnemy: Distance: $Distance is
    // not declared".
    try {
        return step();
    } catch (const std::runtime_error& error) {
        throw TreeError(fmt::format("{}: {}", place, error.what()));
    }
}

// Stores the raw integer under the key that the JSON reader forms for RawValue, so no decimal has
// to be converted again on loading.
Json CompileFixed(const Json& number) {
    return Json::Object{{"Type", "Fixed"}, {"Int64RawValue", Fixed::FromFloat(number.AsDouble()).Raw()}};
}

class OutlineCompiler {
public:
    explicit OutlineCompiler(const TreeTypeRegistry& types) : m_types(types) {}

    Json Compile(const Json& outline) {
        Json::Array variables;
        if (const Json* declared = outline.Find("Variables")) {
            // Comes before the tasks, as CompileSlot looks up "$" names in what Declare has
            // stored.
            for (const JsonMember& variable : declared->AsObject()) {
                variables.push_back(Within(variable.Name, [&] { return Declare(variable.Name, variable.Value); }));
            }
        }
        NumberTasks(outline.At("Root"));
        // The second walk has to repeat the numbers of the first, since links are written from
        // those. A Repeater that holds a Sequence and an Idle gives 1, 2 and 3 both times.
        m_lastId = 0;
        return Json::Object{{"Variables", std::move(variables)}, {"RootTask", CompileTask(outline.At("Root"))}};
    }

private:
    /// Visits the tasks in the order of CompileTask, so that links can name tasks that come later.
    void NumberTasks(const Json& task) {
        // Counts before descending, so a parent has a lower number than its children. Conditionals
        // in fields are not visited and get no number.
        ++m_lastId;
        if (const Json* name = task.Find("Name")) {
            // Repeated names are all kept, as they matter only once a link uses one.
            m_idsByName.emplace(name->AsString(), m_lastId);
        }
        if (const Json* children = task.Find("Children")) {
            for (const Json& child : children->AsArray()) {
                NumberTasks(child);
            }
        }
    }

    Json Declare(const std::string& name, const Json& declaration) {
        // A string gives just the kind, as in "SharedFP"; an object gives the kind with its value.
        Json stored = declaration.IsString() ? CompileVariable(declaration.AsString(), nullptr)
                                             : CompileTypedConstant(declaration);
        stored["Name"] = name;
        stored["IsShared"] = true;
        // A "$" reference is written as this same object, whose name and kind let the reader bind
        // the field to the declared variable.
        m_variables[name] = stored;
        return stored;
    }

    /// Written {"SharedInt": 3}.
    Json CompileTypedConstant(const Json& constant) {
        if (constant.AsObject().size() != 1) {
            throw TreeError("expected one kind with its value");
        }
        const JsonMember& only = constant.AsObject().front();
        return CompileVariable(only.Name, &only.Value);
    }

    // Creates the variable to find out its fields. With a null `value` no entry for "mValue" is
    // written.
    Json CompileVariable(std::string_view kind, const Json* value) {
        const std::string type = fmt::format("{}{}", TreeTypeRegistry::VARIABLE_NAMESPACE, kind);
        const auto variable = m_types.CreateVariable(type);
        if (!variable) {
            throw TreeError(fmt::format("there is no variable kind {}", kind));
        }
        Json stored = Json::Object{{"Type", type}};
        if (value) {
            CompileField(variable->Fields(), {"mValue", *value}, stored);
        }
        return stored;
    }

    Json CompileSlot(const Json& value, const TreeVariableSlot& slot) {
        const bool takesAnyKind = slot.Kind() == TreeVariableSlot::ANY_KIND;
        if (!value.IsString() || !value.AsString().starts_with(VARIABLE_MARK)) {
            // A field of one kind supplies that kind itself, so a plain 3 is enough. A field that
            // takes any kind needs it spelled out, as in {"SharedInt": 3}.
            return takesAnyKind ? CompileTypedConstant(value) : CompileVariable(slot.Kind(), &value);
        }
        const auto found = m_variables.find(value.AsString().substr(1));
        if (found == m_variables.end()) {
            throw TreeError(fmt::format("{} is not declared", value.AsString()));
        }
        // The stored type has the namespace in front, so only its end is compared with the kind.
        if (!takesAnyKind && !found->second.At("Type").AsString().ends_with(slot.Kind())) {
            throw TreeError(fmt::format("{} is not a {}", value.AsString(), slot.Kind()));
        }
        return found->second;
    }

    Json CompileLinks(const Json& names) const {
        Json::Array ids;
        for (const Json& name : names.AsArray()) {
            // A count of zero means an unknown name, and two or more an ambiguous one.
            if (m_idsByName.count(name.AsString()) != 1) {
                throw TreeError(fmt::format("exactly one task must be named \"{}\"", name.AsString()));
            }
            ids.emplace_back(m_idsByName.find(name.AsString())->second);
        }
        return ids;
    }

    // Translates the kinds of value whose outline form differs from the stored one. The rest is
    // returned as written and is checked when CompileTreeOutline loads the result.
    Json CompileValue(const Json& value, const TreeField& field) {
        if (const auto* slot = std::get_if<TreeVariableSlot*>(&field.Target)) {
            return CompileSlot(value, **slot);
        }
        if (std::holds_alternative<Fixed*>(field.Target)) {
            return CompileFixed(value);
        }
        if (std::holds_alternative<FixedVector2*>(field.Target)) {
            const Json::Array& pair = value.AsArray();
            if (pair.size() != 2) {
                throw TreeError("expected [x, y]");
            }
            return Json::Object{
                {"Type", field.TypeName}, {"FixedX", CompileFixed(pair[0])}, {"FixedY", CompileFixed(pair[1])}};
        }
        if (std::holds_alternative<TreeLinksField>(field.Target)) {
            return CompileLinks(value);
        }
        if (std::holds_alternative<std::unique_ptr<TreeConditional>*>(field.Target)) {
            // Compiled without an ID or node data, which the reader does not look for in a
            // conditional.
            return CompileTask(value, false);
        }
        return value;
    }

    void CompileField(const TreeFields& fields, const JsonMember& member, Json& stored) {
        const auto field = std::ranges::find(fields, member.Name, &TreeField::Name);
        // Has to fail here: the reader asks only for the fields it knows and would pass over a
        // misspelt one in silence.
        if (field == fields.end()) {
            throw TreeError(fmt::format("there is no field {}", member.Name));
        }
        stored[field->TypeName + field->Name] = Within(member.Name, [&] { return CompileValue(member.Value, *field); });
    }

    Json CompileChildren(const Json& children, const TreeTask& task) {
        const auto* parent = dynamic_cast<const TreeParentTask*>(&task);
        // A task that is no parent fails on any "Children" entry, even an empty list.
        if (!parent || std::ssize(children.AsArray()) > parent->MaxChildren()) {
            throw TreeError("has too many children");
        }
        Json::Array stored;
        for (const Json& child : children.AsArray()) {
            stored.push_back(CompileTask(child));
        }
        return stored;
    }

    // The reserved names are tested before the fields, so a task field called "Comment" or "Name"
    // cannot be set from an outline. "Task" is skipped because CompileTask has already read it.
    void CompileMember(const JsonMember& member, TreeTask& task, Json& stored) {
        if (member.Name == "Children") {
            stored["Children"] = CompileChildren(member.Value, task);
        } else if (member.Name == "Comment") {
            stored["NodeData"]["Comment"] = member.Value;
        } else if (member.Name == "Name" || member.Name == "Instant" || member.Name == "Disabled") {
            stored[member.Name] = member.Value;
        } else if (member.Name != "Task") {
            CompileField(task.Fields(), member, stored);
        }
    }

    Json CompileTask(const Json& outline, bool isNode = true) {
        // A bare string such as "Idle" stands for a task without members.
        const std::string& name = (outline.IsString() ? outline : outline.At("Task")).AsString();
        const std::string type = fmt::format("{}{}", TreeTypeRegistry::TASK_NAMESPACE, name);
        const Json* label = outline.Find("Name");
        return Within(label ? label->AsString() : name, [&] {
            const auto task = m_types.CreateTask(type);
            if (!task) {
                throw TreeError(fmt::format("there is no task {}", name));
            }
            Json stored = Json::Object{{"Type", type}};
            if (isNode) {
                // Taken before the members are compiled, to match the parent-first count of
                // NumberTasks.
                stored["ID"] = ++m_lastId;
                // Written even when it stays empty, because the reader looks it up as a required
                // entry.
                stored["NodeData"] = Json::Object{};
            }
            if (outline.IsObject()) {
                for (const JsonMember& member : outline.AsObject()) {
                    CompileMember(member, *task, stored);
                }
            }
            return stored;
        });
    }

    // Held by reference, so the registry must outlive the compiler.
    const TreeTypeRegistry& m_types;
    // Keyed by the name without its "$".
    std::map<std::string, Json> m_variables;
    std::multimap<std::string, int> m_idsByName;
    int m_lastId = 0;
};

} // namespace

TreeSerializationData CompileTreeOutline(const Json& outline, const TreeTypeRegistry& types) {
    TreeSerializationData data;
    data.JSONSerialization = Within("Tree", [&] { return OutlineCompiler(types).Compile(outline); }).Dump();

    // Plain values pass through the compiler unseen; reading the result checks them.
    TreeSource check;
    // Only an exception matters here; the loaded tree is dropped.
    TreeJsonReader(types).Load(data, check);
    return data;
}

} // namespace tussel
