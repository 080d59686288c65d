#pragma once

/// Turns stored trees into live objects. The data is untrusted. A load replaces all that the target held; one that
/// fails throws TreeError and leaves the target empty.

#include "sim/systems/trees/tree_source.h"
#include "sim/systems/trees/tree_type_registry.h"

namespace tussel {

class Json;

inline constexpr int MAX_TREE_DEPTH = 256;

class TreeJsonReader {
public:
    explicit TreeJsonReader(const TreeTypeRegistry& types) : m_types(types) {}

    void Load(const TreeSerializationData& data, TreeSource& target);

private:
    const Json& Document(const std::string& text);

    const TreeTypeRegistry& m_types;
    /// By text, so that the many instances of one asset parse it once.
    std::map<std::string, std::shared_ptr<const Json>> m_documents;
};

class TreeBinaryReader {
public:
    explicit TreeBinaryReader(const TreeTypeRegistry& types) : m_types(types) {}

    void Load(const TreeSerializationData& data, TreeSource& target) const;

private:
    const TreeTypeRegistry& m_types;
};

/// A record's key is its prefix plus the hashes of its type's name and its own. Up to version 1.5.10 the hash was
/// TreeSha1Hash.
std::uint32_t TreeTextHash(std::string_view text);
std::uint32_t TreeSha1Hash(std::string_view text);

/// One reader of each form.
struct TreeReaders {
    TreeJsonReader JSONDeserialization;
    TreeBinaryReader BinaryDeserialization;

    explicit TreeReaders(const TreeTypeRegistry& types) : JSONDeserialization(types), BinaryDeserialization(types) {}

    void Load(const TreeSerializationData& data, TreeSource& target) {
        if (data.JSONSerialization.empty()) {
            BinaryDeserialization.Load(data, target);
        } else {
            JSONDeserialization.Load(data, target);
        }
    }
};

} // namespace tussel
