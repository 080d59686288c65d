/*
 * Holds one running copy of a tree and passes its enabling, pausing and stopping on to its runner.
 * Setting another asset stops the run and marks the tree as unread; the next use of Source(), for
 * a variable or at the start of a run, loads the tasks and merges in the instance's own variables.
 * SaveResetValues records closures that point into those objects, so a fresh read drops them. Once
 * the runner is gone m_runner is null: enabling and disabling then reach no tree, and a pending
 * read throws.
 */
#include "sim/systems/trees/tree_instance.h"

#include "base/log.h"
#include "base/overloaded.h"
#include "sim/systems/trees/tree_error.h"
#include "sim/systems/trees/tree_runner.h"
#include "sim/systems/trees/tree_state.h"

namespace tussel {
namespace {

using ResetAction = std::function<void()>;

ResetAction RememberValue(TreeVariable& variable) {
    return [&variable, saved = variable.GetValue()] { variable.SetValue(saved); };
}

/// Empty for a field that a run does not own.
ResetAction RememberField(const TreeField& field) {
    return std::visit(Overloaded{
                          [](const TreeEnumField& value) -> ResetAction {
                              return [value, saved = value.Get()] { value.Set(saved); };
                          },
                          [](const TreeListField& list) -> ResetAction { return list.Remember(); },
                          [](const TreeLinksField&) -> ResetAction { return nullptr; },
                          [](std::unique_ptr<TreeConditional>*) -> ResetAction { return nullptr; },
                          [](TreeVariableSlot* slot) -> ResetAction {
                              // Only a value private to this slot is recorded here.
                              // SaveResetValues records the tree's own variables itself, and a
                              // global one is not this run's to reset. The restoring closure goes
                              // through the slot again to reach the variable.
                              const TreeVariable* variable = slot->Variable();
                              if (!variable || variable->IsShared || variable->IsGlobal) {
                                  return nullptr;
                              }
                              return [slot, saved = variable->GetValue()] { slot->Variable()->SetValue(saved); };
                          },
                          [](auto* value) -> ResetAction { return [value, saved = *value] { *value = saved; }; },
                      },
                      field.Target);
}

void RememberBranch(TreeTask* task, std::vector<ResetAction>& actions) {
    if (!task) {
        return;
    }
    for (const TreeField& field : task->Fields()) {
        if (ResetAction action = RememberField(field)) {
            actions.push_back(std::move(action));
        }
    }
    if (const auto* parent = dynamic_cast<TreeParentTask*>(task)) {
        for (TreeTask* child : parent->Children) {
            RememberBranch(child, actions);
        }
    }
}

} // namespace

TreeInstance::TreeInstance(TreeRunner& runner, std::string objectName)
    : ObjectName(std::move(objectName)), m_runner(&runner), m_state(std::make_unique<TreeState>(runner, *this)) {
    runner.m_instances.push_back(this);
}

// The tree is destroyed while this object is still whole, since its tasks and OnBehaviorEnd
// handlers may use it. The erasures follow even when DestroyBehavior returned early, so that the
// runner keeps no pointer to a dead instance.
TreeInstance::~TreeInstance() {
    if (m_runner) {
        Log::Guarded("Destroying a behaviour tree", [this] { m_runner->DestroyBehavior(*this); });
        std::erase(m_runner->m_behaviorTrees, this);
        std::erase(m_runner->m_instances, this);
    }
}

std::string TreeInstance::ToString() const {
    return BehaviorName.empty() ? ObjectName : fmt::format("{} - {}", ObjectName, BehaviorName);
}

void TreeInstance::SetAsset(std::shared_ptr<const TreeAsset> asset) {
    if (asset == m_asset) {
        return;
    }
    if (m_runner) {
        m_runner->DisableBehavior(*this);
    }
    m_asset = std::move(asset);
    m_hasRead = false;
    m_initialized = false;
    if (StartWhenEnabled && m_runner) {
        EnableBehavior();
    }
}

TreeSource& TreeInstance::Source() {
    if (!m_hasRead) {
        ReadAsset();
    }
    return m_source;
}

void TreeInstance::ReadAsset() {
    if (!m_runner) {
        throw TreeError(fmt::format("{} has no runner to read its tree.", ToString()));
    }
    m_hasRead = true;
    ++m_readCount;
    // The actions point into the tasks and variables replaced below and would write through
    // dangling references if they survived; the next SaveResetValues records afresh.
    m_resetActions.reset();
    // Variables not marked as inherited were set on the instance and survive the read. If the
    // instance has its own B and C, and the new asset defines A and B, the result is A from the
    // asset with B and C from the instance.
    TreeVariableSet::List kept = m_source.Variables.GetAllVariables();
    std::erase_if(kept, [](const auto& variable) { return variable->IsInherited; });

    m_source = {};
    if (m_asset) {
        m_runner->Readers.Load(m_asset->Data(), m_source);
    }
    for (const auto& task : m_source.Tasks) {
        task->Owner = this;
    }
    for (const auto& variable : m_source.Variables.GetAllVariables()) {
        variable->IsInherited = true;
    }
    for (const auto& variable : kept) {
        m_source.Variables.SetVariable(variable->Name, variable);
        m_source.Variables.GetVariable(variable->Name)->IsInherited = false;
    }
}

void TreeInstance::EnableBehavior() {
    if (m_runner) {
        m_runner->EnableBehavior(*this);
    }
    m_initialized = true;
}

void TreeInstance::DisableBehavior(bool pause) {
    if (m_runner) {
        m_runner->DisableBehavior(*this, pause);
        m_isPaused = pause;
    }
}

void TreeInstance::Start() {
    if (StartWhenEnabled) {
        EnableBehavior();
    }
}

void TreeInstance::SetActive(bool active) {
    // Switching to the state already held does nothing. On the way back on, a paused tree resumes
    // whatever StartWhenEnabled says, while a stopped one also needs that flag and must have been
    // enabled since its asset was set.
    if (std::exchange(m_isActive, active) == active) {
        return;
    }
    if (!active) {
        DisableBehavior();
    } else if (m_runner && m_isPaused) {
        m_runner->EnableBehavior(*this);
        m_isPaused = false;
    } else if (StartWhenEnabled && m_initialized) {
        EnableBehavior();
    }
}

void TreeInstance::SetVariable(std::string_view name, std::shared_ptr<TreeVariable> variable) {
    Source().Variables.SetVariable(name, std::move(variable));
}

void TreeInstance::SetVariableValue(std::string_view name, const std::any& value) {
    if (TreeVariable* variable = GetVariable(name)) {
        variable->SetValue(value);
    } else {
        Log::Error("Error: No variable exists with name {}", name);
    }
}

void TreeInstance::SetVariableValue(std::string_view name, const TreeVariable& variable) {
    auto copy = variable.Clone();
    copy->IsInherited = false;
    SetVariable(name, std::move(copy));
}

void TreeInstance::ThrowMissingVariable(std::string_view name, std::string_view kind) const {
    throw TreeError(fmt::format("{} has no {} named \"{}\".", ToString(), kind, name));
}

Subscription TreeInstance::RegisterEvent(const std::string& name, std::size_t argumentCount, EventHandler handler) {
    return m_events[{name, argumentCount}].Add(std::move(handler));
}

void TreeInstance::SendEvent(const std::string& name, const std::vector<std::any>& arguments) {
    // Found rather than indexed, so that an event nobody hears adds no entry to the map. The count
    // is part of the key: an event sent with 2 arguments does not reach a handler registered for
    // 1.
    if (const auto found = m_events.find({name, arguments.size()}); found != m_events.end()) {
        found->second.Invoke(arguments);
    }
}

void TreeInstance::SaveResetValues() {
    // Source() comes first because a pending read clears m_resetActions; testing them earlier
    // could restore into a tree about to be replaced.
    const TreeSource& source = Source();
    if (m_resetActions) {
        for (const ResetAction& restore : *m_resetActions) {
            restore();
        }
        return;
    }
    auto& actions = m_resetActions.emplace();
    for (const auto& variable : source.Variables.GetAllVariables()) {
        actions.push_back(RememberValue(*variable));
    }
    RememberBranch(source.RootTask, actions);
}

} // namespace tussel
