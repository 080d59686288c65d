#pragma once

#include "base/callback_list.h"
#include "sim/systems/trees/tree_asset.h"

#include <map>

namespace tussel {

class TreeRunner;
class TreeState;

/// One running copy of a tree: its own task objects and variables, read from its asset on first use. It may outlive
/// its runner, and then no longer runs.
class TreeInstance {
public:
    using EventHandler = std::function<void(std::span<const std::any> arguments)>;

    /// The object that the tree lives on, for log lines and for the runner's host.
    std::string ObjectName;
    std::string BehaviorName = "Behavior";
    std::int32_t Group = 0;
    bool StartWhenEnabled = true;
    bool PauseWhenDisabled = false;
    bool RestartWhenComplete = false;
    bool ResetValuesOnRestart = false;
    bool LogTaskChanges = false;

    CallbackList<TreeInstance&> OnBehaviorStart;
    CallbackList<TreeInstance&> OnBehaviorRestart;
    CallbackList<TreeInstance&> OnBehaviorEnd;

    TreeInstance(TreeRunner& runner, std::string objectName);
    ~TreeInstance();

    TreeRunner* Runner() const { return m_runner; }
    /// Running exactly while the tree is enabled and not paused.
    TreeStatus ExecutionStatus() const { return m_executionStatus; }
    std::string ToString() const;

    const std::shared_ptr<const TreeAsset>& Asset() const { return m_asset; }
    /// Ends the present run and, with StartWhenEnabled, starts the new tree. Variables that were added to the instance
    /// are kept and override the asset's; those of the old asset go.
    void SetAsset(std::shared_ptr<const TreeAsset> asset);
    /// Reads the asset on first use. A read that fails throws TreeError once, and leaves the tree empty.
    TreeSource& Source();
    /// Goes up with every read of the asset, which replaces the variables: one looked up before is no longer the
    /// tree's.
    std::uint32_t ReadCount() const { return m_readCount; }

    void EnableBehavior();
    void DisableBehavior() { DisableBehavior(PauseWhenDisabled); }
    void DisableBehavior(bool pause);
    /// What the tree's object does when it starts, and when it is switched on or off.
    void Start();
    void SetActive(bool active);

    TreeVariable* GetVariable(std::string_view name) { return Source().Variables.GetVariable(name); }
    const TreeVariableSet::List& GetAllVariables() { return Source().Variables.GetAllVariables(); }
    void SetVariable(std::string_view name, std::shared_ptr<TreeVariable> variable);
    /// Logs an error when there is no such variable.
    void SetVariableValue(std::string_view name, const std::any& value);
    /// Copies the value, or the whole variable when there is none of that name.
    void SetVariableValue(std::string_view name, const TreeVariable& variable);

    /// Throws TreeError unless the tree has a variable of that name and kind.
    template <class T> const T& Get(std::string_view name) {
        const auto* variable = TreeVariableOf<T>::From(GetVariable(name));
        if (!variable) {
            ThrowMissingVariable(name, TreeVariableOf<T>::KIND);
        }
        return variable->Value;
    }
    /// SetVariable with a new variable that holds `value`, but allocates nothing when the variable exists.
    template <class T> void Set(std::string_view name, T value) {
        if (auto* variable = TreeVariableOf<T>::From(GetVariable(name))) {
            variable->Value = std::move(value);
        } else {
            SetVariable(name, std::make_shared<TreeVariableOf<T>>(std::move(value)));
        }
    }

    /// The handler hears the events of that name that carry that many arguments.
    Subscription RegisterEvent(const std::string& name, std::size_t argumentCount, EventHandler handler);
    void SendEvent(const std::string& name, const std::vector<std::any>& arguments = {});

    /// The first call records the values of the variables and task fields; every later one restores them.
    void SaveResetValues();

private:
    friend class TreeRunner;
    friend class TreeState;

    void ReadAsset();
    [[noreturn]] void ThrowMissingVariable(std::string_view name, std::string_view kind) const;

    TreeRunner* m_runner;
    std::shared_ptr<const TreeAsset> m_asset;
    TreeSource m_source;
    /// Kept from one run to the next, so that its lists keep their room.
    std::unique_ptr<TreeState> m_state;
    std::optional<std::vector<std::function<void()>>> m_resetActions;
    std::map<std::pair<std::string, std::size_t>, CallbackList<std::span<const std::any>>> m_events;
    TreeStatus m_executionStatus = TreeStatus::Inactive;
    bool m_hasRead = true;
    std::uint32_t m_readCount = 0;
    bool m_isActive = true;
    bool m_isPaused = false;
    bool m_initialized = false;
};

} // namespace tussel
