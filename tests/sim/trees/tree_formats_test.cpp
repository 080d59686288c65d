/*
 * Loads behaviour trees from their JSON and binary forms and from outlines, and checks that good
 * data runs alike while bad data is refused with a TreeError. Most cases take a working sample,
 * damage one spot and load it again. The last case follows the lifetime of tasks in the arena that
 * owns them.
 */
#include "base/text.h"
#include "sim/trees/tree_samples.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <random>

namespace tussel::test {
namespace {

// The copy is edited and the caller's data stays as it was. A pattern that does not occur changes
// nothing, so a case expecting a refusal then fails because the sample still loads.
TreeSerializationData Edited(TreeSerializationData data, const std::string& from, const std::string& to) {
    data.JSONSerialization = ReplaceAll(data.JSONSerialization, Quoted(from), Quoted(to));
    return data;
}

TEST(TreeFormats, EveryFormGivesTheSameRun) {
    EXPECT_EQ(TreeTextHash("Int32") + TreeTextHash("ID"), 729'302'057u);
    EXPECT_EQ(TreeSha1Hash("abc"), 910'072'233u);
    for (const auto& data : {SampleJsonTree(), SampleBinaryTree("1.5.11"), SampleBinaryTree("1.5.9")}) {
        RunningTree tree(data);
        EXPECT_EQ(tree.Tree.Get<Fixed>("Far").Raw(), 98'304);
        // The closing brackets after each bar have no letter before them: a and b are ended from
        // outside without another update. The tree is over in the third tick, well before the
        // limit of nine.
        EXPECT_EQ(tree.Run(9), "(aR(bR|))(aR(bR|)) Failure");
    }
}

TEST(TreeFormats, BadDataFailsAndLeavesTheSourceEmpty) {
    std::vector<TreeSerializationData> cases{
        Edited(SampleJsonTree(), "'ID':3", "'ID':2"),
        Edited(SampleJsonTree(), "NodeData", "Other"),
        Edited(SampleJsonTree(), "[3,5]", "[3,99]"),
        Edited(SampleJsonTree(), "Runtime.SharedFP", "Runtime.Tasks.Idle"),
        Edited(SampleJsonTree(), "Runtime.Tasks.Do", "Runtime.SharedInt"),
    };
    // Each call appends a fresh sample, so every line below damages one thing only. The reference
    // is good until the next call, which may move the vector's elements.
    const auto binary = [&]() -> auto& { return cases.emplace_back(SampleBinaryTree()); };
    binary().Version = "1.5.9";
    binary().Version = "new";
    binary().parentIndex[2] = 3;
    binary().parentIndex[2] = 99;
    binary().startIndex[3] = -4;
    binary().fieldSerializationData.byteData.pop_back();
    binary().fieldSerializationData.byteData.end()[-9] = 0xff;
    binary().fieldSerializationData.byteData.end()[-11] = 1;

    BinaryTreeWriter deep("1.5.11");
    std::string deepJson = "'Idle'";
    // The loop nests MAX_TREE_DEPTH + 2 inverters, in binary by giving each the previous one as
    // parent and in the outline by wrapping the text.
    for (int i = 0; i <= MAX_TREE_DEPTH + 1; ++i) {
        deep.Task("Inverter", i - 1);
        deepJson = Node("Inverter", {deepJson});
    }
    cases.push_back(deep.Data);
    EXPECT_THROW(Outline(deepJson), TreeError);

    TreeReaders readers(ScriptedTypes());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TreeSource source;
        // Loading a good tree first gives the failing load something to clear; a source that had
        // never been filled would be empty anyway.
        readers.Load(SampleJsonTree(), source);
        EXPECT_THROW(readers.Load(cases[i], source), TreeError) << i;
        EXPECT_TRUE(!source.RootTask && source.Variables.GetAllVariables().empty()) << i;
    }
}

TEST(TreeFormats, AnUnknownTaskBecomesAPlaceholder) {
    TreeSerializationData binary = SampleBinaryTree();
    binary.types[4] = "Gone";
    for (const auto& data : {binary, Edited(SampleJsonTree(), "Tasks.Do", "Tasks.Gone")}) {
        // The capture must exist before the tree is built, because the error is logged during
        // loading.
        const LogCapture log;
        EXPECT_TRUE(RunningTree(data).Tree.Source().HasUnknownTasks());
        EXPECT_EQ(log.Errors().at(0), "Unknown a");
    }
}

TEST(TreeFormats, AFieldKeepsItsOwnVariableWhenTheTreesIsOfAnotherKind) {
    // The type is changed after compiling, since an outline would refuse a count bound to a bool.
    // The field then falls back on its own value of 2, hence two passes.
    const auto data = Edited(Outline(Node("Repeater", {Do("aS")}, "'count':'$N'"), "{'N':{'SharedInt':2}}"),
                             "[{'Type':'BotTree.Runtime.SharedInt'", "[{'Type':'BotTree.Runtime.SharedBool'");
    EXPECT_EQ(RunningTree(data).Run(9), "(aS)|(aS) Success");
}

TEST(TreeFormats, AnOutlineRefusesSlipsOfThePen) {
    // In turn: an unknown task, a misspelt field, text for a number, a missing variable, a
    // variable of the wrong kind, and two children under a decorator.
    for (const std::string& root :
         {std::string("'Idel'"), Do("aS", "'Wieght':1"), Do("aS", "'Weight':'high'"),
          Node("Repeater", {"'Idle'"}, "'count':'$Missing'"), Node("Repeater", {"'Idle'"}, "'count':'$Flag'"),
          Node("Inverter", {"'Idle'", "'Idle'"})}) {
        EXPECT_THROW(Outline(root, "{'Flag':'SharedBool'}"), TreeError) << root;
    }
}

TEST(TreeFormats, MutatedDataLoadsOrIsRefused) {
    constexpr int ROUNDS = 500;
    const LogCapture log;
    const TreeSerializationData sample = SampleJsonTree();
    // The fixed seed repeats the same edits in each run, so a failing round can be reproduced.
    std::mt19937 random(1);
    int refusedJson = 0;
    int refusedBinary = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        TreeSerializationData json = sample;
        std::string& text = json.JSONSerialization;
        const char character = text[random() % text.size()];
        text[random() % text.size()] = character;
        refusedJson += TryTree(json) ? 0 : 1;

        Bytes edits(8);
        // Without std::ref a copy would be advanced, and the next round's text edit would draw the
        // same numbers again.
        std::ranges::generate(edits, std::ref(random));
        refusedBinary += TryTree(DamagedBinaryTree(edits)) ? 0 : 1;
    }
    // Both outcomes must occur: if every round were refused, or none, the edits would say little
    // about the readers.
    EXPECT_TRUE(refusedJson > 0 && refusedJson < ROUNDS);
    EXPECT_TRUE(refusedBinary > 0 && refusedBinary < ROUNDS);
}

/// Notes its end, so that a test sees which tasks ended and in what order.
class EndingTask final : public TreeTask {
public:
    // Ends is followed without a check, so it has to be set before the arena destroys the task.
    ~EndingTask() override { Ends->push_back(FriendlyName); }
    std::vector<std::string>* Ends = nullptr;
};

TEST(TreeTaskArena, TasksEndOnceInReverseOrderWhenTheArenaEndsOrIsReplaced) {
    // Declared before the arenas, the list outlives them and can still take the names of tasks
    // that end with them.
    std::vector<std::string> ends;
    const auto make = [&](TreeTaskArena& arena, const std::string& name) {
        auto& task = arena.Make<EndingTask>();
        task.FriendlyName = name;
        task.Ends = &ends;
        return &task;
    };
    TreeTaskArena first;
    const TreeTask* a = make(first, "a");
    make(first, "b");
    make(first, "c");
    // Moving hands over the tasks in place: the address of a stays the same and none of them ends.
    TreeTaskArena moved(std::move(first));
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_EQ(moved[0], a);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(moved[1]) % 64, 0u);
    EXPECT_TRUE(ends.empty());

    TreeTaskArena second;
    make(second, "d");
    // The assignment ends the three old tasks at once, last made first, while d lives on until its
    // arena is replaced too.
    moved = std::move(second);
    EXPECT_EQ(ends, (std::vector<std::string>{"c", "b", "a"}));
    moved = {};
    EXPECT_EQ(ends, (std::vector<std::string>{"c", "b", "a", "d"}));
}

} // namespace
} // namespace tussel::test
