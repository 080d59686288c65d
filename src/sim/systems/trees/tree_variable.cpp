/*
 * Keeps variables in a list, with an index from each name to its position there, and binds
 * variables to task fields. Fields share the variable objects, so a value written through the set
 * reaches the fields bound to that object.
 */
#include "sim/systems/trees/tree_variable.h"

#include "base/log.h"
#include "sim/systems/trees/tree_error.h"

namespace tussel {

void TreeVariable::RejectValue() const {
    throw TreeError(fmt::format("The {} \"{}\" cannot hold a value of that type.", Kind(), Name));
}

bool TreeVariableSlot::Bind(std::shared_ptr<TreeVariable> variable) {
    // TreeSlot casts its variable without checking, so a slot of a fixed kind must refuse null and
    // other kinds.
    if (!variable || (m_kind != ANY_KIND && m_kind != variable->Kind())) {
        return false;
    }
    m_variable = std::move(variable);
    return true;
}

TreeVariable* TreeVariableSet::GetVariable(std::string_view name) const {
    const auto found = m_index.find(name);
    return found == m_index.end() ? nullptr : m_variables[found->second].get();
}

std::shared_ptr<TreeVariable> TreeVariableSet::ShareVariable(std::string_view name) const {
    const auto found = m_index.find(name);
    return found == m_index.end() ? nullptr : m_variables[found->second];
}

void TreeVariableSet::SetVariable(std::string_view name, std::shared_ptr<TreeVariable> variable) {
    TreeVariable* existing = GetVariable(name);
    variable->Name = std::string(name);
    if (!existing) {
        // The size before the push is the new variable's position, so this line must come first.
        m_index.emplace(variable->Name, m_variables.size());
        m_variables.push_back(std::move(variable));
    } else if (existing->Kind() == variable->Kind()) {
        // Only the value is taken: the existing object keeps its flags, and the passed one is not
        // stored.
        existing->SetValue(variable->GetValue());
    } else {
        Log::Error("Error: Unable to set SharedVariable {} - the variable type {} does not match the existing type {}",
                   variable->Name, existing->Kind(), variable->Kind());
    }
}

void TreeVariableSet::SetAllVariables(List variables) {
    // Built aside, so that a duplicate name throws before the set has changed.
    decltype(m_index) index;
    for (const auto& variable : variables) {
        if (!index.emplace(variable->Name, index.size()).second) {
            throw TreeError(fmt::format("Two variables are named \"{}\".", variable->Name));
        }
    }
    m_index = std::move(index);
    m_variables = std::move(variables);
}

void TreeVariableSet::UpdateVariableName(TreeVariable& variable, std::string name) {
    // Checked before the rename, since SetAllVariables would find the duplicate only after the
    // name had changed.
    if (const TreeVariable* other = GetVariable(name); other && other != &variable) {
        throw TreeError(fmt::format("Two variables are named \"{}\".", name));
    }
    variable.Name = std::move(name);
    SetAllVariables(m_variables);
}

TreeVariableSet& TreeGlobalVariables() {
    static TreeVariableSet variables;
    return variables;
}

} // namespace tussel
