#pragma once

/// One stored tree, in either of its two forms. The fields carry the names of the stored record.

#include "base/bytes.h"
#include "base/fields.h"

#include <string>

namespace tussel {

/// The binary form's field records: each is a key and the position of a value.
struct TreeFieldData {
    std::vector<std::string> typeName;
    /// Per record.
    std::vector<std::int32_t> fieldNameHash;
    /// Per record, a position in dataPosition.
    std::vector<std::int32_t> startIndex;
    /// Per value, an offset in byteData.
    std::vector<std::int32_t> dataPosition;
    Bytes byteData;
};
TUSSEL_FIELDS(TreeFieldData, typeName, fieldNameHash, startIndex, dataPosition, byteData)

struct TreeSerializationData {
    /// Per task: its class, its parent's position and its first record.
    std::vector<std::string> types;
    std::vector<std::int32_t> parentIndex;
    std::vector<std::int32_t> startIndex;
    /// Per variable, its first record.
    std::vector<std::int32_t> variableStartIndex;
    /// The whole tree in the JSON form. When it is empty, the binary form is read.
    std::string JSONSerialization;
    TreeFieldData fieldSerializationData;
    std::string Version = "1.5.11";
};
TUSSEL_FIELDS(TreeSerializationData, types, parentIndex, startIndex, variableStartIndex, JSONSerialization,
              fieldSerializationData, Version)

} // namespace tussel
