# The problems of the set, as judge/config.json registers them: KIT_PROBLEMS
# lists their names in the file's order, kit_problem_setting() reads one of a
# problem's string settings and kit_problem_list() a list of strings. Keys
# the build does not use are ignored. Editing the file configures the build
# again.
set(KIT_CONFIG ${PROJECT_SOURCE_DIR}/judge/config.json)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KIT_CONFIG})
file(READ ${KIT_CONFIG} kit_config_text)

string(JSON kit_problem_count ERROR_VARIABLE kit_config_error LENGTH "${kit_config_text}" problems)
if(kit_config_error)
  message(FATAL_ERROR "judge/config.json: no \"problems\" object (${kit_config_error})")
endif()
set(KIT_PROBLEMS)
if(kit_problem_count GREATER 0)
  math(EXPR kit_last_problem "${kit_problem_count} - 1")
  foreach(index RANGE ${kit_last_problem})
    string(JSON problem MEMBER "${kit_config_text}" problems ${index})
    list(APPEND KIT_PROBLEMS ${problem})
  endforeach()
endif()

# kit_problem_setting(<out> <problem> <key>): the string value of the key,
# or empty when the problem does not set it.
function(kit_problem_setting out problem key)
  string(JSON value ERROR_VARIABLE missing GET "${kit_config_text}" problems ${problem} ${key})
  if(missing)
    set(value "")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# kit_problem_list(<out> <problem> <key>): the strings of the key's list, as
# a CMake list (empty when the problem does not set it). A string holding a
# ';' would split: no setting the build reads has one.
function(kit_problem_list out problem key)
  set(values)
  string(JSON count ERROR_VARIABLE missing LENGTH "${kit_config_text}" problems ${problem} ${key})
  if(NOT missing AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      string(JSON value GET "${kit_config_text}" problems ${problem} ${key} ${index})
      list(APPEND values "${value}")
    endforeach()
  endif()
  set(${out} "${values}" PARENT_SCOPE)
endfunction()
