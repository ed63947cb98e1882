# The kinds of target that the project is made of.

# vandrel_add_layer(<name> [MOC] SOURCES <file>... [USES <target>...] [PRIVATE_USES <target>...])
#
# One layer, as the static library vandrel_<name>. A layer links only what it may use, so a call
# that reaches up fails to link in the layer's own tests. MOC is for layers with Q_OBJECT classes.
function(vandrel_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "MOC" "" "SOURCES;USES;PRIVATE_USES")
    set(target vandrel_${name})
    add_library(${target} STATIC ${arg_SOURCES})
    set_target_properties(${target} PROPERTIES AUTOMOC ${arg_MOC} LINKER_LANGUAGE CXX)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/include)
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE_USES})
endfunction()

# vandrel_add_test(<name> SOURCES <file>... USES <target>... [MAIN <target>])
#
# The GoogleTest program tests/<name>_test; each of its cases runs in a process of its own, and then
# all of them once more in one process, the test <name>.WholeProgram, labelled "whole", so that no
# case depends on what an earlier one left; it runs alone, since the cases that drive the HTML engine
# wait for it on a machine that other tests keep busy. MAIN names the library that holds main(),
# when GoogleTest's will not do.
function(vandrel_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "MAIN" "SOURCES;USES")
    if(NOT arg_MAIN)
        set(arg_MAIN GTest::gtest_main)
    endif()
    set(target ${name}_test)
    add_executable(${target} ${arg_SOURCES})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${arg_MAIN} ${arg_USES} vandrel_test_support)
    gtest_discover_tests(${target} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    add_test(NAME ${name}.WholeProgram COMMAND ${target})
    set_tests_properties(${name}.WholeProgram PROPERTIES LABELS whole TIMEOUT 1800 RUN_SERIAL ON)
endfunction()

# vandrel_add_data(<target> FROM <folder> TO <folder>)
#
# Copies every file below FROM to share/vandrel/<TO> of the build tree, as the target <target>. The
# files are those there at configure time, which scripts/build runs on every build.
function(vandrel_add_data target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FROM;TO" "")
    file(GLOB_RECURSE files RELATIVE ${arg_FROM} ${arg_FROM}/*)
    list(REMOVE_ITEM files CMakeLists.txt)
    set(copies "")
    foreach(file IN LISTS files)
        set(copy ${VANDREL_BUILD_DATA_DIR}/${arg_TO}/${file})
        add_custom_command(OUTPUT ${copy}
            COMMAND ${CMAKE_COMMAND} -E copy ${arg_FROM}/${file} ${copy}
            DEPENDS ${arg_FROM}/${file}
            COMMENT "Copying ${arg_TO}/${file}"
            VERBATIM)
        list(APPEND copies ${copy})
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${copies})
    set_target_properties(${target} PROPERTIES VANDREL_FILES "${copies}")
endfunction()
