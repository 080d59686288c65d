#include "local/publisher/abi/containers.h"

#include "base/bytes.h"
#include "local/publisher/abi/variant.h"

namespace tussel::publisher {

using StringDict = TextMap;
using StringList = TextList;
using ByteList = Bytes;

QEN_MAP(StringDict);
QEN_MAP(VariantDict);
QEN_SEARCHABLE_LIST(StringList);
QEN_SEARCHABLE_LIST(ByteList);

QEN_NEW_N(Variant, 0);
QEN_NEW_N(Variant, 1, std::string);
QEN_NEW_N(Variant, 2, bool);
QEN_FUNCTION(new_Variant_3, [](std::int32_t value) { return Variant{std::int64_t{value}}; });
QEN_NEW_N(Variant, 4, std::int64_t);
QEN_NEW_N(Variant, 5, double);
QEN_NEW_N(Variant, 6, Variant);
QEN_DELETE(Variant);
QEN_METHOD(Variant, GetVariantType);
QEN_METHOD_AS(Variant, StringValue, As<std::string>);
QEN_METHOD_AS(Variant, IntValue, As<std::int64_t>);
QEN_METHOD_AS(Variant, DoubleValue, As<double>);
QEN_METHOD_AS(Variant, BoolValue, As<bool>);

} // namespace tussel::publisher
