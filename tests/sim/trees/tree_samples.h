/*
 * Writes a tree as flat lists: a record adds its key, an index and a byte offset to parallel
 * lists, and its contents to one shared byte buffer. Task and TreeVariable first note the record
 * count, which marks where their own records begin. A record is nested by passing its parent's key
 * as the prefix. SampleBinaryTree drives the writer, DamagedBinaryTree alters a copy of its
 * result, and TryTree tells whether a tree still loads and runs.
 */
#pragma once

/// One tree in both stored forms, and ways to damage it. Shared by the tests and the fuzzers.

#include "sim/systems/trees/tree_error.h"
#include "sim/trees/tree_fixture.h"

namespace tussel::test {

class BinaryTreeWriter {
public:
    TreeSerializationData Data;

    explicit BinaryTreeWriter(const std::string& version) { Data.Version = version; }

    /// Gives the record's key, which is the prefix of what it contains.
    std::uint32_t Text(std::uint32_t prefix, std::string_view type, std::string_view name, std::string_view bytes) {
        const auto hash = Data.Version == "1.5.11" ? TreeTextHash : TreeSha1Hash;
        const std::uint32_t key = prefix + hash(type) + hash(name);
        TreeFieldData& fields = Data.fieldSerializationData;
        fields.fieldNameHash.push_back(static_cast<std::int32_t>(key));
        // Both positions are taken before the lists grow: after a single record of six bytes, the
        // next gets start index 1 and data position 6.
        fields.startIndex.push_back(static_cast<std::int32_t>(fields.dataPosition.size()));
        fields.dataPosition.push_back(static_cast<std::int32_t>(fields.byteData.size()));
        fields.byteData.insert(fields.byteData.end(), bytes.begin(), bytes.end());
        return key;
    }
    // Stores the value's bytes as they lie in memory, so T fixes the record's width: the literal 2
    // takes four bytes, a std::int64_t eight.
    template <class T>
    std::uint32_t Value(std::uint32_t prefix, std::string_view type, std::string_view name, T value) {
        return Text(prefix, type, name, {reinterpret_cast<const char*>(&value), sizeof value});
    }
    void Variable(std::uint32_t prefix, const std::string& kind, std::string_view name) {
        Text(prefix, "String", "Type", "BotTree.Runtime." + kind);
        Text(prefix, "String", "Name", name);
        Value(prefix, "Boolean", "IsShared", true);
    }
    void TreeVariable(const std::string& kind, std::string_view name) {
        Data.variableStartIndex.push_back(RecordCount());
        Variable(0, kind, name);
    }
    void Task(const std::string& type, int parent, std::string_view name = "") {
        Data.startIndex.push_back(RecordCount());
        // Must come before the type is added, so that the ID equals the task's own index in
        // `types`.
        Value(0, "Int32", "ID", static_cast<std::int32_t>(Data.types.size()));
        Data.types.push_back("BotTree.Runtime.Tasks." + type);
        Data.parentIndex.push_back(parent);
        Text(0, "String", "FriendlyName", name);
        Value(0, "Boolean", "IsInstant", true);
        Value(0, "Vector2", "NodeDataOffset", std::array<float, 2>{});
        Value(0, "Boolean", "NodeDataIsBreakpoint", false);
        Value(0, "Boolean", "NodeDataCollapsed", false);
    }

private:
    int RecordCount() const { return static_cast<int>(Data.fieldSerializationData.fieldNameHash.size()); }
};

inline TreeSerializationData SampleJsonTree() {
    const std::string parallel =
        Node("Parallel",
             {Node("Interrupt", {Do("aR")}, "'Name':'i'"), Node("Interrupt", {Do("bR")}, "'Name':'j'"),
              "{'Task':'PerformInterruption','interruptTasks':['i','j']}"},
             "'abortType':'Both'");
    return Outline(Node("Repeater", {parallel}, "'count':'$N'"), "{'N':{'SharedInt':2},'Far':{'SharedFP':1.5}}");
}

inline TreeSerializationData SampleBinaryTree(const std::string& version = "1.5.11") {
    BinaryTreeWriter writer(version);
    writer.TreeVariable("SharedInt", "N");
    writer.Value(0, "Int32", "mValue", 2);
    writer.TreeVariable("SharedFP", "Far");
    // 98'304 is 1.5 * 65'536: the 1.5 of the JSON sample with 16 fractional bits.
    writer.Value(writer.Text(0, "Fixed", "mValue", ""), "Int64", "RawValue", std::int64_t{98'304});
    writer.Task("TreeEntryTask", -1);
    writer.Task("Repeater", 0);
    writer.Variable(writer.Text(0, "SharedInt", "count", ""), "SharedInt", "N");
    writer.Task("Parallel", 1);
    writer.Value(0, "TreeAbortType", "abortType", TreeAbortType::Both);
    for (const char* name : {"a", "b"}) {
        writer.Task("Interrupt", 2);
        // The parent is the Interrupt just written: index 3 for "a", 5 for "b".
        writer.Task("Do", static_cast<int>(writer.Data.types.size()) - 1, name);
        writer.Text(0, "String", "Script", "R");
    }
    writer.Task("PerformInterruption", 2);
    // The list's own record holds the element count; the elements hold the indexes of the two
    // Interrupt tasks.
    const std::uint32_t list = writer.Value(0, "Interrupt[]", "interruptTasks", 2);
    writer.Value(list, "Interrupt", "0", 3);
    // The second element's prefix is half the list's key, halved as a signed number. For a key of
    // 0xFFFFFFFE that gives -1, or 0xFFFFFFFF, where unsigned halving would give 0x7FFFFFFF.
    writer.Value(static_cast<std::int32_t>(list) / 2, "Interrupt", "1", 5);
    return writer.Data;
}

/// Each four bytes of `edits` overwrite one number or byte of the binary sample, or cut one of its lists short.
inline TreeSerializationData DamagedBinaryTree(ByteView edits) {
    static const TreeSerializationData sample = SampleBinaryTree();
    TreeSerializationData data = sample;
    TreeFieldData& fields = data.fieldSerializationData;
    const std::array lists{&data.parentIndex,     &data.startIndex,   &data.variableStartIndex,
                           &fields.fieldNameHash, &fields.startIndex, &fields.dataPosition};
    for (; edits.size() >= 4; edits = edits.subspan(4)) {
        const std::size_t place = edits[1] + edits[2] * 256u;
        const auto edit = [&](auto& list) {
            if (edits[0] > 240) {
                // The remainder runs from 0 to the current size, so a cut may empty the list or
                // leave it whole, but never lengthens it.
                list.resize(place % (list.size() + 1));
            } else if (!list.empty()) {
                // The shift keeps the sign and yields small and negative numbers alike: the edit
                // {81, 2, 0, 128} sets data.startIndex[2] to -128 >> 2, which is -32.
                list[place % list.size()] = static_cast<std::int8_t>(edits[3]) >> (edits[0] / 40);
            }
        };
        // Remainders 0 to 5 pick a list of numbers, 6 and 7 the bytes.
        edits[0] % 8 < std::ssize(lists) ? edit(*lists[edits[0] % 8]) : edit(fields.byteData);
    }
    return data;
}

/// Loads and runs a tree that may be damaged. False when it was refused.
inline bool TryTree(const TreeSerializationData& data) {
    try {
        // Only a TreeError counts as a refusal; any other exception goes on to the caller.
        RunningTree(data).Run(5);
        return true;
    } catch (const TreeError&) {
        return false;
    }
}

} // namespace tussel::test
