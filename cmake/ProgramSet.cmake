# Helpers shared by every folder of the program set.

set(PROGRAM_DIR ${CMAKE_BINARY_DIR}/bin)
set(TEST_BINARY_DIR ${CMAKE_BINARY_DIR}/tests)
# What the build writes itself: every program's one-line main, and the
# headers that only name a program's entry (add_validator).
set(PROGRAM_ENTRY_DIR ${CMAKE_BINARY_DIR}/entries)

# add_program(<name> <sources...> [LIBS <libs...>]): a console program
# placed at build/bin/<name>.
function(add_program name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROGRAM_DIR})
endfunction()

# add_program_entry(<out> <program> <header> <function>): writes the main of
# <program>, which makes one call, `return <function>();`, to the program's
# work in <header> (a path from the project root); <out> is the file's path.
# Rewritten only when it changes, so a configure rebuilds nothing.
function(add_program_entry out program header function)
  set(main ${PROGRAM_ENTRY_DIR}/${program}_main.cpp)
  file(CONFIGURE OUTPUT ${main} @ONLY CONTENT
"// The program @program@, made by the build: its work is @function@() in @header@.
#include \"@header@\"

int main() { return @function@(); }
")
  set(${out} ${main} PARENT_SCOPE)
endfunction()

# add_solver(<program> NAMESPACE <namespace> [HEADER <file>] [LIBS <libs...>]
#            [KIT]): a program of build/bin (KIT: a kit program, of
# build/judge/bin) whose whole work is <namespace>::run_<program>() in <file>
# of the current folder (default <program>_solver.hpp); its main is made by
# the build (add_program_entry), and the fuzzing harnesses make the same call.
function(add_solver program)
  cmake_parse_arguments(ARG "KIT" "NAMESPACE;HEADER" "LIBS" ${ARGN})
  if(NOT ARG_NAMESPACE)
    message(FATAL_ERROR "add_solver(${program}): NAMESPACE is missing")
  endif()
  if(NOT ARG_HEADER)
    set(ARG_HEADER ${program}_solver.hpp)
  endif()
  file(RELATIVE_PATH header ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_HEADER})
  add_program_entry(main ${program} ${header} ${ARG_NAMESPACE}::run_${program})
  if(ARG_KIT)
    add_kit_program(${program} ${main} LIBS ${ARG_LIBS})
  else()
    add_program(${program} ${main} LIBS ${ARG_LIBS})
  endif()
endfunction()

# add_unit_test(<name> <sources...> [LIBS <libs...>] [PROGRAMS <programs...>]):
# a GoogleTest executable registered with CTest. PROGRAMS are built first,
# and the test finds them through program_path() (tests/support). Tests are
# left out of the default build, which the verdict run needs alone; the
# target `tests` builds them (add_test_target).
function(add_unit_test name)
  if(NOT PROGRAM_SET_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS;PROGRAMS" ${ARGN})
  add_executable(${name} EXCLUDE_FROM_ALL ${ARG_UNPARSED_ARGUMENTS})
  set_property(GLOBAL APPEND PROPERTY PROGRAM_SET_TEST_TARGETS ${name})
  target_link_libraries(${name} PRIVATE test_support ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TEST_BINARY_DIR})
  if(ARG_PROGRAMS)
    add_dependencies(${name} ${ARG_PROGRAMS})
  endif()
  add_test(NAME ${name} COMMAND ${name})
endfunction()

# add_case_table(<program> <table file>): runs the program on every case of
# the table and compares output and exit status byte for byte. A table
# named after the program is test cases.<program>; a table shared with
# other programs, or one of several, is cases.<program>.<table name>.
function(add_case_table program table)
  if(NOT PROGRAM_SET_TESTS)
    return()
  endif()
  get_filename_component(table_path ${table} ABSOLUTE)
  get_filename_component(table_name ${table} NAME_WE)
  set(test_name cases.${program})
  if(NOT table_name STREQUAL program)
    set(test_name cases.${program}.${table_name})
  endif()
  add_dependencies(case_table ${program})
  add_test(NAME ${test_name} COMMAND case_table ${table_path} $<TARGET_FILE:${program}>)
endfunction()

# add_test_target(): the target `tests`, every test executable registered
# above (and the case-table runner), built by
# `cmake --build build --target all tests`.
function(add_test_target)
  if(NOT PROGRAM_SET_TESTS)
    return()
  endif()
  get_property(targets GLOBAL PROPERTY PROGRAM_SET_TEST_TARGETS)
  add_custom_target(tests)
  add_dependencies(tests case_table ${targets})
endfunction()
