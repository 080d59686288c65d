#pragma once

/// A null, a text, a truth value or a number. Read as another kind, it gives that kind's zero.

#include "local/publisher/abi/abi.h"

#include <variant>

namespace tussel::publisher {

struct Variant {
    /// In the order of the client's type codes.
    std::variant<std::nullptr_t, std::string, bool, std::int64_t, double> Value;

    int GetVariantType() const { return static_cast<int>(Value.index()); }
    template <class T> T As() const {
        const T* value = std::get_if<T>(&Value);
        return value ? *value : T();
    }
};

using VariantDict = std::map<std::string, Variant>;

} // namespace tussel::publisher
