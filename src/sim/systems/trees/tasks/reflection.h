/*
 * Reads, writes, compares and calls members of components through tables that the host supplies.
 * Each update looks up the component by object and type name, then the member by its own name, and
 * a failure at either step yields null and ends the task with Failure. Values pass between members
 * and tree variables as type-erased values. Fields and properties share the same templates, told
 * apart by a MemberKind, while methods have a task of their own.
 */
#pragma once

/// Tasks that reach a component's members by name, as far as the host has listed them. Whatever is missing logs a
/// warning and fails the task.

#include "base/log.h"
#include "sim/systems/trees/tree_host.h"
#include "sim/systems/trees/tree_runner.h"

namespace tussel::tree_tasks {

// The base is a parameter so that the same lookup serves both actions and conditionals. Inherited
// names that depend on it need the this-> prefix in the templates below.
template <class Base> class ComponentTask : public Base {
public:
    /// Empty for the task's own object.
    TreeSlot<std::string> TargetObject;
    TreeSlot<std::string> ComponentName;

    TreeFields Fields() override { return {{"targetObject", TargetObject}, {"componentName", ComponentName}}; }

protected:
    const TreeComponent* FindComponent(std::string_view verb, std::string_view noun) const {
        TreeHost* host = this->Owner->Runner()->Host;
        // A missing host and an unknown component type give the same warning. A known type that
        // the object does not carry gets the second warning below. The verb and noun only word
        // these messages.
        if (!host || !host->HasComponentType(*ComponentName)) {
            Log::Warning("Unable to {} {} - type is null", verb, noun);
            return nullptr;
        }
        const std::string& object = *TargetObject;
        const auto* component = host->FindComponent(object.empty() ? this->Owner->ObjectName : object, *ComponentName);
        if (!component) {
            Log::Warning("Unable to {} the {} with component {}", verb, noun, *ComponentName);
        }
        return component;
    }

    // The result points into the map that was passed in, so it is valid only while that map and
    // its entry exist. It should be used at once and not kept across updates.
    template <class Map>
    static auto* FindListed(const Map& listed, const std::string& name, std::string_view verb, std::string_view noun) {
        const auto found = listed.find(name);
        if (found == listed.end()) {
            Log::Warning("Unable to {} {} - {} is not listed", verb, noun, name);
        }
        return found == listed.end() ? nullptr : &found->second;
    }
};

// Describes one sort of member: the word for log messages, the names of the two stored fields, and
// a pointer to the table in TreeComponent to search.
struct MemberKind {
    std::string_view Noun;
    std::string_view NameField;
    std::string_view ValueField;
    TreeComponent::Members TreeComponent::*Members;
};

// These serve as template arguments by reference. Being inline, each is a single object across the
// program, so a task built on one is the same type everywhere.
inline constexpr MemberKind FIELD{"field", "fieldName", "fieldValue", &TreeComponent::Fields};
inline constexpr MemberKind PROPERTY{"property", "propertyName", "propertyValue", &TreeComponent::Properties};

template <class Base, const MemberKind& KIND> class MemberTask : public ComponentTask<Base> {
public:
    TreeSlot<std::string> MemberName;
    TreeVariableSlot Value;

    TreeFields Fields() override {
        return JoinFields({{KIND.NameField, MemberName}, {KIND.ValueField, Value}}, ComponentTask<Base>::Fields());
    }

protected:
    const TreeComponent::Member* FindMember(std::string_view verb) const {
        // The variable is checked before any lookup, so a returned member also tells the caller
        // that Value.Variable() is not null. The tasks below depend on this and use it unchecked.
        if (!Value.Variable()) {
            Log::Warning("Unable to {0} {1} - {1} value is null", verb, KIND.Noun);
            return nullptr;
        }
        const TreeComponent* component = this->FindComponent(verb, KIND.Noun);
        // The pointer to member selects the table: FIELD searches Fields and PROPERTY searches
        // Properties.
        return component ? this->FindListed(component->*KIND.Members, *MemberName, verb, KIND.Noun) : nullptr;
    }
};

template <const MemberKind& KIND> class GetMemberValue final : public MemberTask<TreeAction, KIND> {
public:
    TreeStatus OnUpdate() override {
        const auto* member = this->FindMember("get");
        if (member) {
            this->Value.Variable()->SetValue(member->Get());
        }
        return SuccessIf(member != nullptr);
    }
};

template <const MemberKind& KIND> class SetMemberValue final : public MemberTask<TreeAction, KIND> {
public:
    TreeStatus OnUpdate() override {
        const auto* member = this->FindMember("set");
        // A member can be listed without a setter. It can still be read and compared, but setting
        // it fails.
        if (!member || !member->Set) {
            return TreeStatus::Failure;
        }
        member->Set(this->Value.Variable()->GetValue());
        return TreeStatus::Success;
    }
};

template <const MemberKind& KIND> class CompareMemberValue final : public MemberTask<TreeConditional, KIND> {
public:
    TreeStatus OnUpdate() override {
        const auto* member = this->FindMember("compare");
        // The member's getter runs only if the lookup succeeded. A failed lookup gives Failure,
        // the same result as a value that differs.
        return SuccessIf(member && this->Value.Variable()->Holds(member->Get()));
    }
};

class InvokeMethod final : public ComponentTask<TreeAction> {
public:
    TreeSlot<std::string> MethodName;
    std::array<TreeVariableSlot, 4> Parameters;
    TreeVariableSlot StoreResult;

    TreeFields Fields() override {
        return JoinFields({{"methodName", MethodName},
                           {"parameter1", Parameters[0]},
                           {"parameter2", Parameters[1]},
                           {"parameter3", Parameters[2]},
                           {"parameter4", Parameters[3]},
                           {"storeResult", StoreResult}},
                          ComponentTask::Fields());
    }
    TreeStatus OnUpdate() override {
        const TreeComponent* component = FindComponent("invoke", "method");
        const auto* method = component ? FindListed(component->Methods, *MethodName, "invoke", "method") : nullptr;
        if (!method) {
            return TreeStatus::Failure;
        }
        std::vector<std::any> arguments;
        // Arguments end at the first unset slot, since a gap could not be passed on. With the
        // first and third set but not the second, the method receives one argument.
        for (std::size_t i = 0; i < Parameters.size() && Parameters[i].IsSet(); ++i) {
            arguments.push_back(Parameters[i].Variable()->GetValue());
        }
        // The call is made whether or not its result is wanted. A method that returns nothing
        // leaves the StoreResult variable as it was, and the task still succeeds.
        if (const std::any result = (*method)(arguments); result.has_value() && StoreResult.IsSet()) {
            StoreResult.Variable()->SetValue(result);
        }
        return TreeStatus::Success;
    }
};

} // namespace tussel::tree_tasks
