#pragma once

/// A value of the library that is null, a text, a truth value or a number.

#include "services/containers/native_map.h"

namespace tussel::services {

class Variant : public Record<"Variant", "new_6"> {
public:
    using Map = NativeMap<"VariantDict", std::string, Variant>;
    enum class VariantType { TypeNull, TypeString, TypeBoolean, TypeInt, TypeDouble };

    using Record::Record;
    Variant() : Record(New<"new_0">()) {}
    explicit Variant(const Text& value) : Record(New<"new_1", RAISE>(value)) {}
    explicit Variant(const char* value) : Variant(Marshal<Text>::Lent(value)) {}
    explicit Variant(bool value) : Record(New<"new_2">(value)) {}
    explicit Variant(std::int32_t value) : Record(New<"new_3">(value)) {}
    explicit Variant(std::int64_t value) : Record(New<"new_4">(value)) {}
    explicit Variant(double value) : Record(New<"new_5">(value)) {}

    VariantType GetVariantType() const { return Call<"GetVariantType", VariantType>(); }
    Text StringValue() const { return Call<"StringValue", Text>(); }
    std::int64_t IntValue() const { return Call<"IntValue", std::int64_t>(); }
    double DoubleValue() const { return Call<"DoubleValue", double>(); }
    bool BoolValue() const { return Call<"BoolValue", bool>(); }
};

using VariantDict = Variant::Map;

} // namespace tussel::services
