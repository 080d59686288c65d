#pragma once

/// Named, typed values that the tasks of a tree share with each other and with the code that runs the tree.
/// A variable belongs jointly to its set and to the task fields bound to it.

#include "sim/systems/trees/tree_field.h"

#include <any>
#include <unordered_map>

namespace tussel {

class TreeVariable {
public:
    /// Change it through TreeVariableSet::UpdateVariableName once the variable is in a set.
    std::string Name;
    bool IsShared = false;
    bool IsGlobal = false;
    bool IsDynamic = false;
    bool NetworkSync = false;
    /// Came with the instance's asset, and goes with it.
    bool IsInherited = false;

    virtual ~TreeVariable() = default;

    /// Shared, but bound to nothing.
    bool IsNone() const { return IsShared && Name.empty(); }
    std::string_view Kind() const { return m_kind; }

    virtual std::any GetValue() const = 0;
    /// Throws TreeError for a value of another type.
    virtual void SetValue(const std::any& value) = 0;
    virtual bool Holds(const std::any& value) const = 0;
    virtual std::shared_ptr<TreeVariable> Clone() const = 0;
    /// The value, unless it only exists at run time.
    virtual TreeFields Fields() = 0;

protected:
    explicit TreeVariable(std::string_view kind) : m_kind(kind) {}
    [[noreturn]] void RejectValue() const;

private:
    std::string_view m_kind;
};

template <class T> class TreeVariableOf final : public TreeVariable {
public:
    static constexpr std::string_view KIND = TREE_TYPE<T>.Variable;
    static_assert(!KIND.empty(), "Name the variable kind in TREE_TYPE");

    T Value;

    explicit TreeVariableOf(T value = {}) : TreeVariable(KIND), Value(std::move(value)) {}

    /// Null for no variable, or one of another kind.
    static TreeVariableOf* From(TreeVariable* variable) {
        return variable && variable->Kind() == KIND ? static_cast<TreeVariableOf*>(variable) : nullptr;
    }

    std::any GetValue() const override { return Value; }
    void SetValue(const std::any& value) override {
        const T* typed = std::any_cast<T>(&value);
        if (!typed) {
            RejectValue();
        }
        Value = *typed;
    }
    bool Holds(const std::any& value) const override {
        const T* typed = std::any_cast<T>(&value);
        return typed && *typed == Value;
    }
    std::shared_ptr<TreeVariable> Clone() const override { return std::make_shared<TreeVariableOf>(*this); }
    TreeFields Fields() override {
        if constexpr (std::is_pointer_v<T>) {
            return {};
        } else {
            return {{"mValue", Value}};
        }
    }
};

using TreeBoolVariable = TreeVariableOf<bool>;
using TreeIntVariable = TreeVariableOf<std::int32_t>;
using TreeFloatVariable = TreeVariableOf<float>;
using TreeStringVariable = TreeVariableOf<std::string>;
using SharedFP = TreeVariableOf<Fixed>;
using SharedFPVector2 = TreeVariableOf<FixedVector2>;

/// A task field that holds a variable of any kind, or none.
class TreeVariableSlot {
public:
    static constexpr std::string_view ANY_KIND = "SharedVariable";

    TreeVariableSlot() = default;

    std::string_view Kind() const { return m_kind; }
    TreeVariable* Variable() const { return m_variable.get(); }
    /// Holds a variable that stands for something.
    bool IsSet() const { return m_variable && !m_variable->IsNone(); }
    /// False, and no change, for a variable of a kind that the field cannot hold.
    bool Bind(std::shared_ptr<TreeVariable> variable);

protected:
    explicit TreeVariableSlot(std::shared_ptr<TreeVariable> variable)
        : m_kind(variable->Kind()), m_variable(std::move(variable)) {}

private:
    std::string_view m_kind = ANY_KIND;
    std::shared_ptr<TreeVariable> m_variable;
};

/// A task field that always holds a variable of T: a private one, or one of the tree's. `*field` is its value.
template <class T> class TreeSlot : public TreeVariableSlot {
public:
    TreeSlot() : TreeSlot(T{}) {}
    explicit TreeSlot(T value) : TreeVariableSlot(std::make_shared<TreeVariableOf<T>>(std::move(value))) {}

    T& operator*() const { return static_cast<TreeVariableOf<T>*>(Variable())->Value; }
};

/// Variables by name. Setting one that exists changes its value and keeps the object, so bound fields see it.
class TreeVariableSet {
public:
    using List = std::vector<std::shared_ptr<TreeVariable>>;

    TreeVariable* GetVariable(std::string_view name) const;
    /// The variable, for binding to a field. Null when there is none.
    std::shared_ptr<TreeVariable> ShareVariable(std::string_view name) const;
    /// Logs an error, and changes nothing, when the name belongs to a variable of another kind.
    void SetVariable(std::string_view name, std::shared_ptr<TreeVariable> variable);

    const List& GetAllVariables() const { return m_variables; }
    /// Both throw TreeError when a name would occur twice.
    void SetAllVariables(List variables);
    void UpdateVariableName(TreeVariable& variable, std::string name);

private:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    List m_variables;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> m_index;
};

/// The process's one set of global variables: empty, but for what code sets at run time.
TreeVariableSet& TreeGlobalVariables();

} // namespace tussel
