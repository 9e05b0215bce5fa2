# brelk_module(<name> [DEPS <targets>...])
# One static library per module folder: every .cpp under it (data/ included) is compiled, so a new data file
# needs no build edit. Headers are included as "module/file.h".
function(brelk_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(brelk_${name} STATIC ${sources})
    brelk_refresh_autogen(brelk_${name} ${sources})
    set(scope PUBLIC)
  else()
    # A module whose first files are still to come.
    add_library(brelk_${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(brelk_${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(brelk_${name} ${scope} Qt6::Widgets Qt6::Network ${M_DEPS})
endfunction()

# With Ninja, CMake's moc step learns its inputs from a depfile written by its previous run, so a source file added
# later (found by the glob above) would never be scanned and its "x.moc" never made. When a target's list of files
# changes, drop the step's stamp so that it runs again.
function(brelk_refresh_autogen target)
  set(sources ${ARGN})
  string(SHA1 digest "${sources}")
  if(NOT "${digest}" STREQUAL "${BRELK_AUTOGEN_DIGEST_${target}}")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    set(BRELK_AUTOGEN_DIGEST_${target} "${digest}" CACHE INTERNAL "")
  endif()
endfunction()
