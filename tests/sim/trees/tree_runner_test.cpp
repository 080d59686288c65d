/*
 * Runs small trees on the runner and compares their traces, in which a bar separates ticks and the
 * final word is the tree's status. Composites, decorators, aborts and restarts are covered this
 * way, followed by shared variables, events and reflection through a host. A trace fixes both the
 * order of the tasks and the tick in which each step happens, so a change of timing alone breaks
 * it.
 */
#include "sim/systems/trees/tree_host.h"
#include "sim/trees/tree_fixture.h"
#include "support/allocation_counter.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace tussel::test {
namespace {

const std::string FOREVER = "'repeatForever':true";

// Each root gets a new tree and at most three ticks. A tree still at work then ends in Running
// with its brackets left open.
void ExpectTraces(const std::vector<std::pair<std::string, std::string>>& cases) {
    for (const auto& [root, trace] : cases) {
        EXPECT_EQ(RunningTree(Outline(root)).Run(3), trace) << root;
    }
}

TEST(TreeRunner, CompositesRunTheirChildrenInTheirOwnOrder) {
    // Under the parallel tasks, running children are updated last started first, so in
    // ParallelComplete the R of b precedes the S of a. A utility falls by one with each update: a
    // drops from 2 to 1, keeps its place in the tie with b, and at 0 gives way in the third tick.
    // The random orders follow from the runner's fixed seed.
    ExpectTraces({
        {Node("Sequence", {Do("aRS"), Do("bF"), Do("cS")}), "(aR|S)(bF) Failure"},
        {Node("Selector", {Do("aF"), Do("xS", "'Disabled':true"), Do("bS"), Do("cF")}), "(aF)(bS) Success"},
        {Node("Sequence", {Do("aS", "'Instant':false"), Do("bS")}), "(aS|)(bS) Success"},
        {Node("PrioritySelector", {Do("aF", "'Weight':1"), Do("bF", "'Weight':3"), Do("cF", "'Weight':3")}),
         "(bF)(cF)(aF) Failure"},
        {Node("RandomSelector", {Do("aF"), Do("bF"), Do("cF")}), "(aF)(bF)(cF) Failure"},
        {Node("RandomSequence", {Do("aS"), Do("bF"), Do("cS")}), "(aS)(bF) Failure"},
        {Node("Parallel", {Do("aR"), Do("bRF")}), "(aR(bR|F)R) Failure"},
        {Node("ParallelSelector", {Do("aF"), Do("bRS")}), "(aF)(bR|S) Success"},
        {Node("ParallelComplete", {Do("aRS"), Do("bR")}), "(aR(bR|RS)) Success"},
        {Node("UtilitySelector", {Do("aR", "'Weight':2"), Do("bS", "'Weight':1")}), "(aR|R|)(bS) Success"},
        {Node("SelectorEvaluator", {Do("aFFS"), Do("bR")}), "(aF)(bR|(aF)R|(aS)) Success"},
    });
}

TEST(TreeRunner, DecoratorsShapeTheirChildsRun) {
    const std::string interrupt = "{'Task':'PerformInterruption','interruptTasks':['i'],'interruptSuccess':true}";
    // Two guards that name each other share one access, so b waits while a runs and starts in the
    // tick after a has ended.
    const auto guard = [](const std::string& name, const std::string& other, const std::string& child) {
        return Node("TaskGuard", {child},
                    "'maxTaskAccessCount':1,'waitUntilTaskAvailable':true,'Name':'" + name + "','linkedTaskGuards':['" +
                        other + "']");
    };
    // The evaluator's condition shows no name in the trace. It is updated twice in the first tick
    // and once in each later one, so its fourth letter, F, falls in the third tick and ends a
    // without another update.
    ExpectTraces({
        {Node("Inverter", {Do("aRS")}), "(aR|S) Failure"},
        {Node("ReturnSuccess", {Do("aF")}), "(aF) Success"},
        {Node("ReturnFailure", {Do("aS")}), "(aS) Failure"},
        {Node("UntilSuccess", {Do("aFS")}), "(aF)|(aS) Success"},
        {Node("UntilFailure", {Do("aSF")}), "(aS)|(aF) Failure"},
        {Node("Repeater", {Do("aFFS")}, "'count':3"), "(aF)|(aF)|(aS) Success"},
        {Node("Repeater", {Do("aSF")}, FOREVER + ",'endOnFailure':true"), "(aS)|(aF) Failure"},
        {Node("Parallel", {Node("Interrupt", {Do("aR")}, "'Name':'i'"), interrupt}), "(aR|) Success"},
        {Node("Parallel", {guard("g", "h", Do("aRS")), guard("h", "g", Do("bS"))}), "(aR|S)|(bS) Success"},
        {Node("ConditionalEvaluator", {Do("aR")}, "'reevaluate':true,'conditionalTask':" + If("cSSSF")),
         "(SS(aR|SR|F)) Failure"},
    });
}

TEST(TreeRunner, RepeatsAChildWithinATickOnlyUpToTheExecutionLimitWhenCounting) {
    const std::string root = Node("Repeater", {Do("aS")}, FOREVER);
    EXPECT_EQ(RunningTree(Outline(root)).Run(2), "(aS)|(aS) Running");

    const LogCapture log;
    RunningTree tree(Outline(root));
    // When counting, the repeater goes on within the tick until three executions of a are used up,
    // and each of the two ticks logs a warning. The earlier run shows a single pass per tick.
    tree.Runner.ExecutionsPerTick = TreeRunner::ExecutionsPerTickType::Count;
    tree.Runner.MaxTaskExecutionsPerTick = 3;
    EXPECT_EQ(tree.Run(2), "(aS)(aS)(aS)|(aS)(aS)(aS) Running");
    EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST(TreeRunner, AbortTypesDecideWhichBranchAConditionalMayEnd) {
    const auto own = [](const std::string& type) {
        return Node("Sequence", {If("cSF"), Do("aR")}, "'abortType':'" + type + "'");
    };
    const auto lower = [](const std::string& type) {
        return Node("Selector", {Node("Sequence", {If("cFS"), Do("aR")}, "'abortType':'" + type + "'"), Do("bR")});
    };
    // A letter without a bracket before it is the conditional being checked again. With Self, c
    // turns to F, a is ended, and the sequence starts over and fails on c. With LowerPriority, c
    // turning to S ends b. In the third tick only Both still checks c while its own branch runs,
    // hence SR instead of R.
    ExpectTraces({
        {own("None"), "(cS)(aR|R|R Running"},
        {own("LowerPriority"), "(cS)(aR|R|R Running"},
        {own("Self"), "(cS)(aR|F!)(cF) Failure"},
        {own("Both"), "(cS)(aR|F!)(cF) Failure"},
        {lower("Self"), "(cF)(bR|R|R Running"},
        {lower("LowerPriority"), "(cF)(bR|S!)(cS)(aR|R Running"},
        {lower("Both"), "(cF)(bR|S!)(cS)(aR|SR Running"},
    });
    // The abort type is read when the conditional ends, so a change made while the tree runs counts.
    RunningTree changed(Outline(own("None")));
    // The first task in the list is the root, here a Sequence, which makes the cast to a composite
    // valid.
    static_cast<TreeComposite&>(*changed.Runner.GetTaskList(changed.Tree).front()).AbortType = TreeAbortType::Self;
    EXPECT_EQ(changed.Run(3), "(cS)(aR|F!)(cF) Failure");
}

TEST(TreeRunner, RandomSourceKeepsItsSequenceAndIsOnlyDrawnFromToShuffle) {
    TreeRunner::SeededRandom expected;
    EXPECT_EQ(expected.Range(0, 1'000'000), 726'243);
    EXPECT_EQ(expected.Range(0, 1'000'000), 817'325);

    RunningTree tree(Outline(
        Node("Repeater", {Node("TemporalRandomSelector", {Do("aF"), Do("bF")}, "'CountBeforeShuffle':3")}, FOREVER)));
    tree.Run(4);
    // Shuffling a pair takes two draws. With the two above, expected has now made four, and the
    // next value agrees only if the four ticks drew as many from the runner's source.
    expected.Range(0, 2);
    expected.Range(0, 1);
    EXPECT_EQ(tree.Runner.Random.Range(0.0f, 1.0f), expected.Range(0.0f, 1.0f));
}

TEST(TreeRunner, PausingMovesATreeToTheBackAndStopsItsWait) {
    RunningTree tree(Outline("{'Task':'Wait','waitTime':1}"));
    TreeInstance other(tree.Runner, "Other");
    other.SetAsset(tree.Tree.Asset());
    // This is set before switching off, so that SetActive(false) pauses the tree and its wait can
    // go on later.
    tree.Tree.PauseWhenDisabled = true;
    tree.Tree.SetActive(false);
    // Two seconds exceed the wait of one. The other tree finishes on the next tick, whereas the
    // paused one does not count this time.
    tree.Runner.Time.Advance(2);
    tree.Tree.SetActive(true);
    EXPECT_EQ(tree.Runner.BehaviorTrees(), (std::vector{&other, &tree.Tree}));
    tree.Runner.Tick();
    EXPECT_EQ(other.ExecutionStatus(), TreeStatus::Success);
    EXPECT_EQ(tree.Tree.ExecutionStatus(), TreeStatus::Running);
}

TEST(TreeRunner, MalformedTreesStayOff) {
    for (const std::string& root : {Node("Sequence", {}), Do("aS", "'Disabled':true")}) {
        const LogCapture log;
        // The trace starts with the space before the status because no task ever started.
        EXPECT_EQ(RunningTree(Outline(root)).Run(1), " Inactive");
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

TEST(TreeRunner, ATreeThatRestartsItselfYields) {
    // The restart takes effect in the next tick; within the same one the sequence would restart
    // without end.
    EXPECT_EQ(RunningTree(Outline(Node("Sequence", {Do("aS"), "'RestartBehaviorTree'"}))).Run(2), "(aS)|(aS) Running");
}

// A restart through the runner keeps the parents' loops of the tick, which go on with the new run, until a second
// restart; a new run after disabling, and a stopped or paused tree, end the tick.
TEST(TreeRunner, ATaskMayEndPauseOrRestartItsOwnTreeInTheMiddleOfATick) {
    const std::string stop = "{'Task':'StopBehaviorTree'}";
    const std::string pause = "{'Task':'StopBehaviorTree','pauseBehavior':true}";
    const std::string restart = "'RestartBehaviorTree'";
    // A task keeps its place in the script across restarts, so bTS answers S the second time and
    // the first tree finishes in one tick. With a script of T alone, each tick holds two runs, and
    // the second restart ends it.
    ExpectTraces({
        {Node("Sequence", {Do("aS"), Do("bTS"), Do("cS")}), "(aS)(bT)(aS)(bS)(cS) Success"},
        {Node("Selector", {Do("aF"), Node("Inverter", {Do("bTS")}), Do("cS")}), "(aF)(bT)|(aF)(bS)(cS) Success"},
        {Node("Repeater", {Node("Sequence", {Do("aS"), Do("bTF")})}, FOREVER), "(aS)(bT)(aS)(bF)||(aS)(bF) Running"},
        {Node("Sequence", {Do("aS"), stop, Do("cS")}), "(aS) Inactive"},
        {Node("Sequence", {Do("aS"), Node("ReturnSuccess", {pause}), Do("cS")}), "(aS) Inactive"},
        {Node("Selector", {Do("aF"), Node("Sequence", {restart, Do("cS")})}), "(aF)|(aF)|(aF) Running"},
        {Node("Sequence", {Do("aS"), Do("bT")}), "(aS)(bT)(aS)(bT)|(aS)(bT)(aS)(bT)|(aS)(bT)(aS)(bT) Running"},
    });
}

TEST(TreeRunner, WarmTicksAllocateNothing) {
    const std::string watched = Node("Sequence", {If("cS"), Do("aS")}, "'abortType':'Both'");
    RunningTree tree(
        Outline(Node("Repeater", {Node("Parallel", {watched, Node("RandomSelector", {watched})})}, FOREVER),
                "{'Limit':'SharedInt'}"));
    // Three ticks let the runner and the tasks make what they keep, so the counter sees only
    // repeated work.
    tree.Run(3);
    // Run has emptied the trace, and the tasks append to it while allocations are counted, so its
    // room is reserved beforehand.
    treeTrace.reserve(4096);
    const AllocationCounter allocations;
    for (int i = 0; i < 20; ++i) {
        tree.Tree.Set("Limit", i);
        tree.Runner.Tick(tree.Tree);
    }
    EXPECT_EQ(allocations.Count(), 0);
}

TEST(TreeVariables, TasksSeeWhatIsSetAndTheInstancesOwnOutliveAnAsset) {
    const LogCapture log;
    const std::string root = Node("Repeater", {Do("aS")}, "'count':'$N'");
    RunningTree tree(Outline(root, "{'N':{'SharedInt':9},'Old':'SharedBool'}"));
    tree.Tree.Set("N", 2);
    // A value of another type is logged and dropped, so N stays at 2 and the repeater makes two
    // passes.
    tree.Tree.Set("N", Fixed(5));
    EXPECT_EQ(log.Count("does not match the existing type"), 1);
    EXPECT_EQ(tree.Run(9), "(aS)|(aS) Success");

    tree.Tree.Set("Mine", 7);
    // The new asset declares Mine as 1, but the value set on the instance wins. Old came with the
    // first asset and disappears with it.
    tree.Tree.SetAsset(std::make_shared<TreeAsset>(Outline(root, "{'N':'SharedInt','Mine':{'SharedInt':1}}")));
    EXPECT_EQ(tree.Tree.Get<int>("Mine"), 7);
    EXPECT_THROW(tree.Tree.Get<bool>("Old"), std::runtime_error);
}

TEST(TreeVariables, EventsStoreTheirArgumentsAndARestartResetsThem) {
    const std::string event = "{'Task':'HasReceivedEvent','eventName':'Hit','storedValue1':'$N'}";
    RunningTree tree(Outline(Node("UntilSuccess", {event}), "{'N':{'SharedInt':1}}"));
    tree.Tree.ResetValuesOnRestart = true;
    // The values are saved before the event arrives, so the restart brings N back to 1 and not to
    // the 4 stored from the event.
    tree.Tree.SaveResetValues();
    EXPECT_EQ(tree.Run(2), "| Running");
    tree.Tree.SendEvent("Hit", {4});
    EXPECT_EQ(tree.Run(1), " Success");
    EXPECT_EQ(tree.Tree.Get<int>("N"), 4);
    tree.Tree.EnableBehavior();
    EXPECT_EQ(tree.Tree.Get<int>("N"), 1);
}

TEST(TreeHost, ReflectionReachesOnlyListedMembers) {
    struct Host : TreeHost {
        // Width is the one listed field and its getter yields 3. Reading Secret logs a warning and
        // fails the sequence, after Width has already been stored in N.
        TreeComponent Door{.Fields = {{"Width", {[] { return std::any(3); }}}}};
        std::span<TreeInstance* const> TreesOn(std::string_view) override { return {}; }
        bool HasComponentType(std::string_view type) override { return type == "Door"; }
        const TreeComponent* FindComponent(std::string_view, std::string_view) override { return &Door; }
    } host;
    const auto read = [](const std::string& field) {
        return "{'Task':'GetFieldValue','componentName':'Door','fieldValue':'$N','fieldName':'" + field + "'}";
    };
    const LogCapture log;
    RunningTree tree(Outline(Node("Sequence", {read("Width"), read("Secret")}), "{'N':'SharedInt'}"));
    tree.Runner.Host = &host;
    EXPECT_EQ(tree.Run(1), " Failure");
    EXPECT_EQ(tree.Tree.Get<int>("N"), 3);
    EXPECT_EQ(log.Warnings().size(), 1u);
}

} // namespace
} // namespace tussel::test
