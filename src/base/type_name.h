#pragma once

#include <boost/core/demangle.hpp>

#include <string>
#include <typeinfo>

namespace tussel {

/// A class's name as it is written, without its namespaces.
inline std::string TypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    return name.substr(name.rfind(':') + 1);
}

} // namespace tussel
