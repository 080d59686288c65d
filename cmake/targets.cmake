# The kinds of target: a layer's library, a program, a module and a layer's tests.

include(GoogleTest)

# The sanitizer build links cmake/sanitizer_options.cpp into each of its programs.
function(tussel_sanitizer_options target)
    if(TUSSEL_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp)
    endif()
endfunction()

function(tussel_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tussel_library(<name> FOLDERS <under src/>... [EXCEPT <folder>...] [USES <layer>...] [PUBLIC <lib>...] [PRIVATE <lib>...])
#
# The library tussel_<name>, from every source in its folders. The test layering.<name> fails when one of its files
# includes a header of a layer that USES does not reach.
function(tussel_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;EXCEPT;USES;PUBLIC;PRIVATE" ${ARGN})
    tussel_sources(sources ${ARG_FOLDERS})
    foreach(folder IN LISTS ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/src/${folder}/")
    endforeach()
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    list(TRANSFORM ARG_USES PREPEND tussel_)

    add_library(tussel_${name} STATIC ${sources})
    target_include_directories(tussel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tussel_${name} PUBLIC ${ARG_USES} ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})

    set(reach ${ARG_FOLDERS})
    foreach(layer IN LISTS ARG_USES)
        get_target_property(theirs ${layer} TUSSEL_REACH)
        list(APPEND reach ${theirs})
    endforeach()
    set_target_properties(tussel_${name} PROPERTIES TUSSEL_REACH "${reach}")
    add_test(NAME layering.${name}
             COMMAND ${CMAKE_COMMAND} "-DFOLDERS=${ARG_FOLDERS}" "-DEXCEPT=${ARG_EXCEPT}" "-DREACH=${reach}"
                     -P ${PROJECT_SOURCE_DIR}/cmake/check_layering.cmake
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/src)
endfunction()

# tussel_program(<name> <source> USES <layer>...)
function(tussel_program name source)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    list(TRANSFORM ARG_USES PREPEND tussel_)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    tussel_sanitizer_options(${name})
endfunction()

# tussel_module(<name> <layer>)
#
# The whole of a layer as lib/lib<name>.so, for dlopen.
function(tussel_module name layer)
    add_library(${name} MODULE $<TARGET_OBJECTS:tussel_${layer}>)
    target_link_libraries(${name} PRIVATE tussel_${layer})
endfunction()

# tussel_tests(<name> FOLDERS <under tests/>... USES <layer>... [NEEDS <target>...])
#
# The program build/tests/<name>_tests. NEEDS names programs and modules that the tests start or load.
function(tussel_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;NEEDS" ${ARGN})
    tussel_sources(sources ${ARG_FOLDERS})
    list(TRANSFORM ARG_USES PREPEND tussel_)
    add_executable(${name}_tests ${sources})
    tussel_sanitizer_options(${name}_tests)
    target_link_libraries(${name}_tests PRIVATE ${ARG_USES} tussel_test_support GTest::gmock_main)
    # Test bodies are mostly assertion macros, which take long to optimise and gain nothing from it.
    target_compile_options(${name}_tests PRIVATE -O0)
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    if(ARG_NEEDS)
        add_dependencies(${name}_tests ${ARG_NEEDS})
    endif()
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
