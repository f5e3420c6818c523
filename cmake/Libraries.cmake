# brindlemoor_library(NAME DIR <dir> [DEPS ...]): a static library of every .cpp
# under <dir> (new files are picked up without editing any list).
function(brindlemoor_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/tests?/")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE brindlemoor_warnings)
endfunction()
