# Layers and modules. Each library sees only the headers of what it links: its include root is a folder of the
# build tree that holds one link to its own source folder (build/include/core_program/core/program -> src/core/
# program), so `#include "midi/midi_link.h"` in a core file, or a header of a core module the module does not
# declare, fails to compile instead of quietly coupling the layers.
set(PW_INCLUDE_ROOTS "${CMAKE_BINARY_DIR}/include")

# The include root that exposes src/<relpath> as <relpath>, made once per configure.
function(pw_include_root out name relpath)
  set(_root "${PW_INCLUDE_ROOTS}/${name}")
  set(_link "${_root}/${relpath}")
  get_filename_component(_parent "${_link}" DIRECTORY)
  file(MAKE_DIRECTORY "${_parent}")
  if(NOT IS_SYMLINK "${_link}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${relpath}" "${_link}" SYMBOLIC)
  endif()
  set(${out} "${_root}" PARENT_SCOPE)
endfunction()

# A library made of every .cpp under src/<relpath> (or an interface library when there is none), publishing only
# its own folder. pw_layer_library(pw_session session DEPS ...) -> target pw_session, alias pw::session.
function(pw_layer_library target relpath)
  cmake_parse_arguments(ARG "" "ALIAS" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${relpath}/*.cpp")
  foreach(_ex ${ARG_EXCLUDE})
    list(FILTER _srcs EXCLUDE REGEX "${_ex}")
  endforeach()
  string(REPLACE "/" "_" _rootname "${relpath}")
  pw_include_root(_root "${_rootname}" "${relpath}")
  if(_srcs)
    add_library(${target} STATIC ${_srcs})
    target_include_directories(${target} PUBLIC "${_root}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${_root}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  if(ARG_ALIAS)
    add_library(${ARG_ALIAS} ALIAS ${target})
  endif()
endfunction()

# One static library per core folder, so a module only links what it declares it needs.
function(pw_core_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  pw_layer_library(pw_core_${name} core/${name} ALIAS pw::core_${name} DEPS ${ARG_DEPS})
endfunction()

# A test executable per folder under tests/: tests/core/program -> test_core_program.
function(pw_gtest_folder folder)
  cmake_parse_arguments(ARG "" "LABEL" "LIBS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL core)
  endif()
  file(GLOB _srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT _srcs)
    return()
  endif()
  string(REPLACE "/" "_" _name "test_${folder}")
  add_executable(${_name} ${_srcs})
  target_link_libraries(${_name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock pw_test_support)
  gtest_discover_tests(${_name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${ARG_LABEL})
endfunction()
