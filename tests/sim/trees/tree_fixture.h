#pragma once

/// Small trees of scripted tasks, which write what the runner does to them into a trace.

#include "base/json.h"
#include "sim/systems/trees/formats/tree_outline.h"
#include "sim/systems/trees/tree_runner.h"

#include <algorithm>

namespace tussel::test {

inline std::string treeTrace;

/// Answers with the letters of its script in turn (S, F or R), repeating the last; T restarts the whole tree through
/// its runner and answers S. Traces "(a" at its start, the letter at each update, "!" at an abort and ")" at its end.
template <class Base> class ScriptedTask final : public Base {
public:
    std::string Script = "S";
    float Weight = 0;

    TreeFields Fields() override { return {{"Script", Script}, {"Weight", Weight}}; }
    float GetPriority() const override { return Weight; }
    float GetUtility() const override { return Weight - static_cast<float>(m_updates); }
    void OnStart() override { treeTrace += "(" + this->FriendlyName; }
    void OnEnd() override { treeTrace += ")"; }
    void OnConditionalAbort() override { treeTrace += "!"; }
    TreeStatus OnUpdate() override {
        const char letter = Script.empty() ? 'S' : Script[std::min(m_updates++, Script.size() - 1)];
        treeTrace += letter;
        if (letter == 'T') {
            this->Owner->Runner()->RestartBehavior(*this->Owner);
        }
        return letter == 'R' ? TreeStatus::Running : SuccessIf(letter == 'S' || letter == 'T');
    }

private:
    std::size_t m_updates = 0;
};

inline const TreeTypeRegistry& ScriptedTypes() {
    static const TreeTypeRegistry types(
        {TreeType::Task<ScriptedTask<TreeAction>>("Do"), TreeType::Task<ScriptedTask<TreeConditional>>("If")});
    return types;
}

/// Single quotes stand for double ones.
inline std::string Quoted(std::string text) {
    std::ranges::replace(text, '\'', '"');
    return text;
}

inline std::string Node(const std::string& type, const std::vector<std::string>& children,
                        const std::string& fields = "") {
    std::string list;
    for (const std::string& child : children) {
        list += (list.empty() ? "" : ",") + child;
    }
    return "{'Task':'" + type + "'," + fields + (fields.empty() ? "" : ",") + "'Children':[" + list + "]}";
}

/// "aRS" is the action a with the script RS.
inline std::string Do(const std::string& spec, const std::string& fields = "", const std::string& type = "Do") {
    return "{'Task':'" + type + "','Name':'" + spec[0] + "','Script':'" + spec.substr(1) + "'" +
           (fields.empty() ? "" : ",") + fields + "}";
}

inline std::string If(const std::string& spec) {
    return Do(spec, "", "If");
}

inline TreeSerializationData Outline(const std::string& root, const std::string& variables = "{}") {
    return CompileTreeOutline(Json::Parse(Quoted("{'Variables':" + variables + ",'Root':" + root + "}")),
                              ScriptedTypes());
}

struct RunningTree {
    TreeRunner Runner{ScriptedTypes()};
    TreeInstance Tree{Runner, "Bot"};

    explicit RunningTree(const TreeSerializationData& data) {
        treeTrace.clear();
        Tree.SetAsset(std::make_shared<TreeAsset>(data));
    }

    /// The trace, with a bar between ticks and the tree's result at the end.
    std::string Run(int ticks) {
        for (int i = 0; i < ticks && Runner.IsBehaviorEnabled(Tree); ++i) {
            treeTrace += i == 0 ? "" : "|";
            Runner.Tick(Tree);
        }
        return std::exchange(treeTrace, "") + " " + std::string(EnumName(Tree.ExecutionStatus()));
    }
};

} // namespace tussel::test
