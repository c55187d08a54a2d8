# Project-wide warning and sanitizer flags, applied through one interface target.
add_library(citygame_options INTERFACE)
target_compile_options(citygame_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
  -Wno-missing-field-initializers)
if(CITYGAME_WERROR)
  target_compile_options(citygame_options INTERFACE -Werror)
endif()
if(CITYGAME_SANITIZE)
  set(sanitizers "${CITYGAME_SANITIZE}")
  # GCC's "undefined" leaves out float-cast-overflow: a double out of an
  # int's range cast to int would pass unseen.
  if(sanitizers MATCHES "(^|,)undefined(,|$)" AND NOT sanitizers MATCHES "float-cast-overflow")
    string(APPEND sanitizers ",float-cast-overflow")
  endif()
  target_compile_options(citygame_options INTERFACE -fsanitize=${sanitizers} -fno-omit-frame-pointer
    -fno-sanitize-recover=all)
  target_link_options(citygame_options INTERFACE -fsanitize=${sanitizers})
endif()

# A library made of every .cpp below the calling folder (sub-folders included).
# Headers are included by their path from the project root: "platform/core/math.h".
function(citygame_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE citygame_options)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
