#pragma once

/// The authored fields of a task or variable. One list serves both readers, the outline compiler, variable binding
/// and the reset values:
///
///     TreeFields Fields() override { return {{"Distance", Distance}, {"Probability", Probability}}; }

#include "base/fields.h"
#include "lockstep/math/fixed_vector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tussel {

class TreeConditional;
class TreeTask;
class TreeVariableSlot;
struct TreeField;

/// What tree data calls a value type, and the kind of variable that holds one.
struct TreeTypeNames {
    std::string_view Value;
    std::string_view Variable;
};

/// Specialised for every type that a field or a variable holds.
template <class T> inline constexpr TreeTypeNames TREE_TYPE{};
template <> inline constexpr TreeTypeNames TREE_TYPE<bool>{"Boolean", "SharedBool"};
template <> inline constexpr TreeTypeNames TREE_TYPE<std::uint8_t>{"Byte"};
template <> inline constexpr TreeTypeNames TREE_TYPE<std::int32_t>{"Int32", "SharedInt"};
template <> inline constexpr TreeTypeNames TREE_TYPE<std::uint32_t>{"UInt32"};
template <> inline constexpr TreeTypeNames TREE_TYPE<std::int64_t>{"Int64"};
template <> inline constexpr TreeTypeNames TREE_TYPE<float>{"Single", "SharedFloat"};
template <> inline constexpr TreeTypeNames TREE_TYPE<double>{"Double"};
template <> inline constexpr TreeTypeNames TREE_TYPE<std::string>{"String", "SharedString"};
template <> inline constexpr TreeTypeNames TREE_TYPE<Fixed>{"Fixed", "SharedFP"};
template <> inline constexpr TreeTypeNames TREE_TYPE<FixedVector2>{"FixedVector2", "SharedFPVector2"};

struct TreeEnumField {
    std::function<std::int32_t()> Get;
    std::function<void(std::int32_t)> Set;
    std::optional<std::int32_t> (*FromName)(std::string_view);
};

struct TreeListField {
    std::function<void(std::size_t)> Resize;
    /// The element as a field, named by its position.
    std::function<TreeField(std::size_t)> Element;
    /// Gives an action that puts the present elements back.
    std::function<std::function<void()>()> Remember;
};

/// References to other tasks of the same tree.
struct TreeLinksField {
    std::string_view ElementType;
    /// Keeps those of the tasks whose class fits.
    std::function<void(std::span<TreeTask* const>)> Assign;
};

/// Points into its object, and must not outlive it.
struct TreeField {
    std::string Name;
    std::string TypeName;
    std::variant<bool*, std::uint8_t*, std::int32_t*, std::uint32_t*, std::int64_t*, float*, double*, std::string*,
                 Fixed*, FixedVector2*, TreeEnumField, TreeListField, TreeLinksField, TreeVariableSlot*,
                 std::unique_ptr<TreeConditional>*>
        Target;

    template <class T>
        requires(!TREE_TYPE<T>.Value.empty() && !std::is_enum_v<T>)
    TreeField(std::string_view name, T& value) : Name(name), TypeName(TREE_TYPE<T>.Value), Target(&value) {}

    template <HasEnumNames Enum>
    TreeField(std::string_view name, Enum& value) : Name(name), TypeName(TREE_TYPE<Enum>.Value) {
        static_assert(!TREE_TYPE<Enum>.Value.empty(), "Name the enumeration in TREE_TYPE");
        Target = TreeEnumField{[&value] { return static_cast<std::int32_t>(value); },
                               [&value](std::int32_t number) { value = static_cast<Enum>(number); },
                               [](std::string_view text) {
                                   const auto named = EnumFromName<Enum>(text);
                                   return named ? std::optional(static_cast<std::int32_t>(*named)) : std::nullopt;
                               }};
    }

    template <class T> TreeField(std::string_view name, std::vector<T>& list) : Name(name), TypeName("List`1") {
        Target = TreeListField{[&list](std::size_t count) { list.assign(count, T{}); },
                               [&list](std::size_t index) { return TreeField(std::to_string(index), list[index]); },
                               [&list] { return std::function<void()>([&list, saved = list] { list = saved; }); }};
    }

    template <class Task>
    TreeField(std::string_view name, std::vector<Task*>& links)
        : Name(name), TypeName(std::string(Task::LINK_TYPE) + "[]") {
        Target = TreeLinksField{Task::LINK_TYPE, [&links](std::span<TreeTask* const> tasks) {
                                    links.clear();
                                    for (TreeTask* task : tasks) {
                                        if (auto* fitting = dynamic_cast<Task*>(task)) {
                                            links.push_back(fitting);
                                        }
                                    }
                                }};
    }

    TreeField(std::string_view name, TreeVariableSlot& slot);
    /// A conditional that the task holds itself, rather than as a child.
    TreeField(std::string_view name, std::unique_ptr<TreeConditional>& task);
};

using TreeFields = std::vector<TreeField>;

/// A class's own fields, then those of its base.
TreeFields JoinFields(TreeFields own, const TreeFields& inherited);

} // namespace tussel
