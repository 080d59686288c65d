#pragma once

#include "base/scope_exit.h"
#include "sim/systems/trees/formats/tree_readers.h"

namespace tussel {

using TreeVersion = std::vector<int>;

/// Throws TreeError for anything but dotted numbers, or for a version before `oldest`.
TreeVersion ParseTreeVersion(std::string_view text, const TreeVersion& oldest);

/// One load in progress: the rules that both forms share. The tree is built aside, and only handed over when whole.
class TreeLoad {
protected:
    explicit TreeLoad(const TreeTypeRegistry& types) : m_types(types) {}

    /// Gives a placeholder when the type is not registered.
    TreeTask& AddTask(std::string_view type, bool hasChildren);
    /// Once the name and node data are read: drops watched names that are no fields, and marks a placeholder.
    static void FinishHeader(TreeTask& task);
    /// Null when the type is not registered.
    std::unique_ptr<TreeConditional> CreateConditional(std::string_view type) const;

    std::shared_ptr<TreeVariable> FindVariable(std::string_view name, bool isGlobal) const;
    /// No variable leaves the field as it is.
    static void Bind(TreeVariableSlot& slot, const std::shared_ptr<TreeVariable>& variable);

    /// Links name tasks that may come later, so they are resolved last, by whatever number the form uses.
    void DeferLinks(const TreeLinksField& field, std::vector<std::int32_t> numbers);
    void ResolveLinks(const std::map<std::int32_t, TreeTask*>& tasks);

    /// Counts one level of nesting for as long as the result lives.
    [[nodiscard]] auto Descend() {
        CheckDepth(++m_depth);
        return ScopeExit([this] { --m_depth; });
    }
    static void CheckDepth(int depth);

    const TreeTypeRegistry& m_types;
    TreeSource m_source;

private:
    std::vector<std::pair<TreeLinksField, std::vector<std::int32_t>>> m_links;
    int m_depth = 0;
};

} // namespace tussel
