/*
 * Turns the flat arrays of a stored tree into variables, tasks and the links between them. A
 * record is found by a key, the sum of a prefix, the hash of its type and the hash of its name,
 * and it leads through startIndex and dataPosition to its bytes. Variables are read first, then
 * the tasks one by one, and the structure and links come last, when the tasks exist. Lookups see
 * only the run of records selected last, so a task or variable must be read completely before the
 * next one is selected.
 */
#include "base/digest.h"
#include "base/log.h"
#include "base/text.h"
#include "sim/systems/trees/formats/tree_load.h"
#include "sim/systems/trees/tree_error.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tussel {
namespace {

static_assert(std::endian::native == std::endian::little, "Stored values are copied as they lie");

const TreeVersion OLDEST_VERSION{1, 5, 9};
// Data older than this has keys made with TreeSha1Hash, and the rest with TreeTextHash. With the
// wrong function the lookups would miss.
const TreeVersion FIRST_TEXT_HASH_VERSION{1, 5, 11};

constexpr std::int32_t NO_PARENT = -1;
constexpr std::int32_t ENTRY_POSITION = 0;

using Key = std::uint32_t;

// The range is half open. An empty one is allowed, even at the very end of the list.
template <class T> std::span<const T> Slice(const std::vector<T>& list, std::int64_t begin, std::int64_t end) {
    if (begin < 0 || end < begin || end > std::ssize(list)) {
        throw TreeError("A position in the tree data lies outside its list.");
    }
    return std::span(list).subspan(begin, end - begin);
}

std::int64_t At(const std::vector<std::int32_t>& list, std::int64_t index) {
    return Slice(list, index, index + 1).front();
}

/// Where the run that starts at starts[index] ends.
std::int64_t EndOf(const std::vector<std::int32_t>& starts, std::int64_t index, std::int64_t endOfLast) {
    // With starts {0, 4, 9} and an endOfLast of 12, run 1 ends at 9 and run 2 at 12.
    return index + 1 < std::ssize(starts) ? At(starts, index + 1) : endOfLast;
}

// The division is signed and drops the remainder: key 100 gives 100, 50 and 33 for the first three
// elements. Key 0xFFFFFFF6 counts as -10, so element 1 gets -5, which is 0xFFFFFFFB; an unsigned
// division would give 0x7FFFFFFB and miss the record.
Key ElementPrefix(Key listKey, std::int32_t index) {
    return static_cast<Key>(static_cast<std::int32_t>(listKey) / (index + 1));
}

// Good for one load: it borrows the data, and Read moves the result out.
class BinaryLoad : TreeLoad {
public:
    BinaryLoad(const TreeTypeRegistry& types, const TreeSerializationData& data)
        : TreeLoad(types), m_data(data), m_fields(data.fieldSerializationData),
          m_hash(ParseTreeVersion(data.Version, OLDEST_VERSION) < FIRST_TEXT_HASH_VERSION ? TreeSha1Hash
                                                                                          : TreeTextHash) {}

    TreeSource Read() {
        // Has to come before the tasks, whose shared fields look for these variables by name.
        ReadTreeVariables();
        std::map<std::int32_t, TreeTask*> tasks;
        for (std::int32_t i = 0; i < std::ssize(m_data.types); ++i) {
            tasks[i] = &ReadTask(i);
        }
        // BuildStructure indexes parentIndex by task, so the lengths must agree. Otherwise the
        // tasks are returned without structure or links, and the load does not throw.
        if (m_data.parentIndex.size() == tasks.size()) {
            BuildStructure();
            ResolveLinks(tasks);
        } else {
            Log::Error("Deserialization Error: parent index count does not match task list count");
        }
        return std::move(m_source);
    }

private:
    struct Record {
        // Also the prefix for the keys of whatever is nested in this record.
        Key OwnKey;
        /// A position in dataPosition.
        std::int64_t Value;
    };

    std::int64_t RecordCount() const { return std::ssize(m_fields.fieldNameHash); }

    /// Makes these the records that keys are looked up in. False when a key is repeated; the first then counts.
    bool SelectRecords(std::int64_t begin, std::int64_t end) {
        const auto keys = Slice(m_fields.fieldNameHash, begin, end);
        const auto values = Slice(m_fields.startIndex, begin, end);
        m_records.clear();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            m_records.emplace(static_cast<Key>(keys[i]), values[i]);
        }
        return m_records.size() == keys.size();
    }

    std::optional<Record> Find(Key prefix, std::string_view type, std::string_view name) const {
        // The sum wraps at 32 bits. As the type is part of the key, a field whose type differs
        // from the stored one is simply not found.
        const auto found = m_records.find(prefix + m_hash(type) + m_hash(name));
        return found == m_records.end() ? std::nullopt : std::optional(Record{found->first, found->second});
    }

    Record Require(std::string_view type, std::string_view name) const {
        const auto record = Find(0, type, name);
        if (!record) {
            throw TreeError(fmt::format("A task has no record \"{}\".", name));
        }
        return *record;
    }

    template <class Plain> Plain ValueOf(Record record) const {
        const std::int64_t offset = At(m_fields.dataPosition, record.Value);
        Plain value;
        // Copied because a value may lie at any byte offset, aligned or not.
        std::memcpy(&value, Slice(m_fields.byteData, offset, offset + std::int64_t{sizeof value}).data(), sizeof value);
        return value;
    }

    std::string_view TextOf(Record record) const {
        // No length is stored; a text ends where the next value begins. With dataPosition {0, 4}
        // and 10 bytes, value 1 is bytes 4 to 9. The view points into the loaded data.
        return AsText(Slice(m_fields.byteData, At(m_fields.dataPosition, record.Value),
                            EndOf(m_fields.dataPosition, record.Value, std::ssize(m_fields.byteData))));
    }

    std::int32_t CountOf(Record record) const {
        const auto count = ValueOf<std::int32_t>(record);
        // Elements have records of their own, so a larger count cannot be genuine. The check comes
        // before a list is resized to it.
        if (count < 0 || count > RecordCount()) {
            throw TreeError("A list in the tree data has an impossible length.");
        }
        return count;
    }

    void ReadTreeVariables() {
        const auto& starts = m_data.variableStartIndex;
        // The variables' records lie before those of the first task, so the last variable ends
        // there, or at the end of all records when there are no tasks.
        const std::int64_t end = m_data.startIndex.empty() ? RecordCount() : m_data.startIndex.front();
        TreeVariableSet::List variables;
        for (std::int64_t i = 0; i < std::ssize(starts); ++i) {
            if (!SelectRecords(starts[i], EndOf(starts, i, end))) {
                throw TreeError("A variable has two records with one key.");
            }
            if (auto variable = ReadVariable(0, false)) {
                variables.push_back(std::move(variable));
            }
        }
        m_source.Variables.SetAllVariables(std::move(variables));
    }

    TreeTask& ReadTask(std::int32_t position) {
        const std::int64_t begin = At(m_data.startIndex, position);
        const std::int64_t end = EndOf(m_data.startIndex, position, RecordCount());
        // Replaces the records of the task before. Here a repeated key is let pass, unlike for a
        // variable.
        SelectRecords(begin, end);
        const bool hasChildren = std::ranges::find(m_data.parentIndex, position) != m_data.parentIndex.end();
        TreeTask& task = AddTask(m_data.types[position], hasChildren);
        ReadHeader(task);
        if (auto* unknown = dynamic_cast<TreeUnknownTask*>(&task)) {
            // The type is not known, so its records are kept as they are. ReadHeader has already
            // required some of them, so the run is not empty.
            unknown->FieldData = CopyRecords(begin, end);
        }
        ReadFields(0, task.Fields());
        return task;
    }

    void ReadHeader(TreeTask& task) {
        TreeNodeData& node = task.NodeData;
        for (const TreeField& field : TreeFields{{"ID", task.ID},
                                                 {"IsInstant", task.IsInstant},
                                                 {"NodeDataIsBreakpoint", node.IsBreakpoint},
                                                 {"NodeDataCollapsed", node.Collapsed}}) {
            // These records must exist, or the load throws; those read further down may be absent.
            ReadRecord(Require(field.TypeName, field.Name), field);
        }
        node.Offset = ValueOf<std::array<float, 2>>(Require("Vector2", "NodeDataOffset"));
        ReadFields(0, {{"FriendlyName", task.FriendlyName},
                       {"Disabled", task.Disabled},
                       {"NodeDataComment", node.Comment},
                       {"NodeDataColorIndex", node.ColorIndex},
                       {"NodeDataWatchedFields", node.WatchedFieldNames}});
        FinishHeader(task);
    }

    /// A run of records with their values, as field data that stands by itself.
    TreeFieldData CopyRecords(std::int64_t begin, std::int64_t end) const {
        const std::int64_t valueCount = std::ssize(m_fields.dataPosition);
        const std::int64_t firstValue = At(m_fields.startIndex, begin);
        const std::int64_t endValue = EndOf(m_fields.startIndex, end - 1, valueCount);
        const std::int64_t firstByte = At(m_fields.dataPosition, firstValue);
        const std::int64_t endByte = EndOf(m_fields.dataPosition, endValue - 1, std::ssize(m_fields.byteData));
        // Rebases positions so that the copy starts at 0. For records 1 and 2 of startIndex {0, 3,
        // 5}, firstValue is 3 and the copied list is {0, 2}. The hashes are no positions and are
        // shifted by 0.
        const auto shifted = [](std::span<const std::int32_t> positions, std::int64_t origin) {
            std::vector<std::int32_t> result;
            for (std::int32_t position : positions) {
                result.push_back(static_cast<std::int32_t>(position - origin));
            }
            return result;
        };
        const ByteView bytes = Slice(m_fields.byteData, firstByte, endByte);
        return {.fieldNameHash = shifted(Slice(m_fields.fieldNameHash, begin, end), 0),
                .startIndex = shifted(Slice(m_fields.startIndex, begin, end), firstValue),
                .dataPosition = shifted(Slice(m_fields.dataPosition, firstValue, endValue), firstByte),
                .byteData = Bytes(bytes.begin(), bytes.end())};
    }

    void BuildStructure() {
        for (std::size_t i = 0; i < m_source.Tasks.size(); ++i) {
            TreeTask* task = m_source.Tasks[i];
            const std::int32_t parent = m_data.parentIndex[i];
            // Also checks that the parent lies within the list, which the indexing of Tasks below
            // relies on.
            CheckAncestors(parent);
            // For parents {-1, 0, 1, 1, -1}, task 0 is the entry, 1 the root, 2 and 3 become
            // children of 1 in that order if it is a parent task, and 4 is detached.
            if (parent == NO_PARENT && !m_source.EntryTask) {
                m_source.EntryTask = task;
            } else if (parent == NO_PARENT) {
                m_source.DetachedTasks.push_back(task);
            } else if (parent == ENTRY_POSITION) {
                m_source.RootTask = task;
            } else if (auto* parentTask = dynamic_cast<TreeParentTask*>(m_source.Tasks[parent])) {
                parentTask->Children.push_back(task);
            }
        }
    }

    void CheckAncestors(std::int64_t ancestor) const {
        // If 1 lies under 2 and 2 under 1, NO_PARENT is never reached, and it is left to
        // CheckDepth to stop the walk.
        for (int depth = 1; ancestor != NO_PARENT; ++depth) {
            CheckDepth(depth);
            ancestor = At(m_data.parentIndex, ancestor);
        }
    }

    std::shared_ptr<TreeVariable> ReadVariable(Key prefix, bool isTaskField) {
        std::string type;
        // The type comes first because it decides which object the other records fill. An unknown
        // type gives null, and an empty one does so without a log line.
        ReadFields(prefix, {{"Type", type}});
        auto variable = m_types.CreateVariable(type);
        if (!variable) {
            if (!type.empty()) {
                Log::Info("Type {} does not exist.", type);
            }
            return nullptr;
        }
        ReadFields(prefix, {{"Name", variable->Name},
                            {"IsShared", variable->IsShared},
                            {"IsGlobal", variable->IsGlobal},
                            {"IsDynamic", variable->IsDynamic},
                            {"NetworkSync", variable->NetworkSync}});
        // Tasks that name the same shared variable must hold one object, so the tree's own is
        // returned and the value stored with the task is not read. A variable of another kind is
        // not taken.
        if (isTaskField && variable->IsShared) {
            auto existing = FindVariable(variable->Name, variable->IsGlobal);
            if (existing && existing->Kind() == variable->Kind()) {
                return existing;
            }
        }
        if (variable->IsDynamic) {
            m_source.Variables.SetVariable(variable->Name, variable);
        }
        ReadFields(prefix, variable->Fields());
        return variable;
    }

    void ReadFields(Key prefix, const TreeFields& fields) {
        for (const TreeField& field : fields) {
            // A field without a record keeps the value it had, which is how defaults survive.
            if (const auto record = Find(prefix, field.TypeName, field.Name)) {
                ReadRecord(*record, field);
            }
        }
    }

    void ReadRecord(Record record, const TreeField& field) {
        // The type of the target pointer picks the ReadValue overload.
        std::visit([&](const auto& target) { this->ReadValue(record, target); }, field.Target);
    }

    // Serves the plain numbers; for a type with its own overload below, that one wins over the
    // template.
    template <class Number> void ReadValue(Record record, Number* value) { *value = ValueOf<Number>(record); }
    // Stored as one byte, where any value but 0 means true.
    void ReadValue(Record record, bool* value) { *value = ValueOf<std::uint8_t>(record) != 0; }
    void ReadValue(Record record, std::string* value) { *value = TextOf(record); }
    void ReadValue(Record record, const TreeEnumField& field) { field.Set(ValueOf<std::int32_t>(record)); }
    void ReadValue(Record record, TreeVariableSlot* slot) { Bind(*slot, ReadVariable(record.OwnKey, true)); }
    void ReadValue(Record record, Fixed* value) {
        std::int64_t raw = 0;
        // The number is nested one level down, under this record's key. Without that record the
        // result is 0.
        ReadFields(record.OwnKey, {{"RawValue", raw}});
        *value = Fixed::FromRaw(raw);
    }
    void ReadValue(Record record, FixedVector2* value) {
        ReadFields(record.OwnKey, {{"X", value->X}, {"Y", value->Y}});
    }

    void ReadValue(Record record, const TreeListField& list) {
        const std::int32_t count = CountOf(record);
        list.Resize(count);
        for (std::int32_t i = 0; i < count; ++i) {
            // An element's key starts from the list's key divided by its place. An element without
            // a record stays as Resize left it.
            ReadFields(ElementPrefix(record.OwnKey, i), {list.Element(i)});
        }
    }

    void ReadValue(Record record, const TreeLinksField& links) {
        std::vector<std::int32_t> positions;
        for (std::int32_t i = 0, count = CountOf(record); i < count; ++i) {
            // The element's name is its index as text. Missing elements are skipped, so there can
            // be fewer positions than the count says.
            if (const auto element = Find(ElementPrefix(record.OwnKey, i), links.ElementType, std::to_string(i))) {
                positions.push_back(ValueOf<std::int32_t>(*element));
            }
        }
        // A link may point to a task that has not been read yet, so the positions wait for
        // ResolveLinks.
        DeferLinks(links, std::move(positions));
    }

    void ReadValue(Record record, std::unique_ptr<TreeConditional>* task) {
        // Conditionals can nest, so this must stay alive until the fields below have been read.
        const auto level = Descend();
        *task = CreateConditional(TextOf(record));
        if (*task) {
            ReadFields(record.OwnKey, (*task)->Fields());
        }
    }

    const TreeSerializationData& m_data;
    const TreeFieldData& m_fields;
    Key (*m_hash)(std::string_view);
    // Holds the records of one task or variable at a time.
    std::map<Key, std::int32_t> m_records;
};

} // namespace

// Defined over UTF-16 code units. Only the names of registered types and fields are hashed, and those are ASCII.
std::uint32_t TreeTextHash(std::string_view text) {
    constexpr std::uint32_t SEED = 23;
    constexpr std::uint32_t FACTOR = 31;
    // An empty text gives 0 and so adds nothing to a key. Otherwise "ab" runs from 23 to 23 * 31 +
    // 97 = 810 and then to 810 * 31 + 98 = 25208, wrapping at 32 bits for longer texts.
    std::uint32_t hash = text.empty() ? 0 : SEED;
    for (unsigned char unit : text) {
        hash = hash * FACTOR + unit;
    }
    return hash;
}

std::uint32_t TreeSha1Hash(std::string_view text) {
    std::uint32_t hash = 0;
    if (!text.empty()) {
        // Takes the first four bytes of the digest, lowest first: 01 02 03 04 becomes 0x04030201.
        std::memcpy(&hash, Sha1(text).data(), sizeof hash);
    }
    return hash;
}

void TreeBinaryReader::Load(const TreeSerializationData& data, TreeSource& target) const {
    // Cleared first, so data without bytes gives an empty source, and so does a load that throws.
    target = {};
    if (!data.fieldSerializationData.byteData.empty()) {
        target = BinaryLoad(m_types, data).Read();
    }
}

} // namespace tussel
