# Most of a file's compile time goes to the standard library and the test framework, so each is parsed once and shared.

set(TUSSEL_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <list> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <variant> <vector>
    <boost/describe/class.hpp> <boost/describe/enum.hpp> <boost/describe/enumerators.hpp> <boost/describe/members.hpp>
    <fmt/core.h>)
set(TUSSEL_GEOMETRY_HEADERS <glm/ext/quaternion_float.hpp> <glm/geometric.hpp> <glm/mat4x4.hpp> <glm/vec4.hpp>)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Or a precompiled header that ccache restores would count as out of date.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
