# brelk_module(<name>
#              [MODEL <files>...]     pure logic: numbers, twips and texts; Qt Core only
#              [GUI]                  the model paints or holds images, so it may use Qt Gui too
#              [WIDGETS <files>...]   the windows and controls that show the model
#              [DEPS <modules>...])   modules this one builds on, by folder name (platform, atlas, ...)
#
# Every module is two static libraries: brelk_<name>_model and brelk_<name> (the widgets, which link the model).
# A model library links only the model libraries of the modules it depends on, and its files are compiled with
# cmake/modelguard first on the include path: every Qt Widgets header includes <QtWidgets/qtwidgetsglobal.h>,
# which there stops the build with an #error, so a widget include in model code never builds. Model headers
# without a .cpp of their own are compiled once on their own under the same rule.
#
# Files are listed by name, headers beside their sources ("clock.h clock.cpp"), paths relative to the module
# folder; a .cpp or .h in the folder that is listed nowhere stops configuration, so a new file cannot be left out
# of the build unnoticed.
function(brelk_module name)
  cmake_parse_arguments(M "GUI" "" "MODEL;WIDGETS;DEPS" ${ARGN})

  file(GLOB_RECURSE present CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(listed ${M_MODEL} ${M_WIDGETS})
  foreach(file IN LISTS present)
    if(NOT file IN_LIST listed)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${file} belongs to no library: list it under MODEL or "
                          "WIDGETS in ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt")
    endif()
  endforeach()
  foreach(file IN LISTS listed)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${file})
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt lists ${file}, which does not exist")
    endif()
  endforeach()

  set(model_deps)
  set(widget_deps)
  foreach(dep IN LISTS M_DEPS)
    list(APPEND model_deps brelk_${dep}_model)
    list(APPEND widget_deps brelk_${dep})
  endforeach()

  set(model_qt Qt6::Core)
  if(M_GUI)
    list(APPEND model_qt Qt6::Gui)
  endif()
  set(model_sources ${M_MODEL})
  foreach(file IN LISTS M_MODEL)
    if(file MATCHES "\\.h$")
      string(REGEX REPLACE "\\.h$" ".cpp" own_source "${file}")
      if(NOT own_source IN_LIST M_MODEL)
        string(MAKE_C_IDENTIFIER "${file}" stem)
        set(check ${CMAKE_CURRENT_BINARY_DIR}/headercheck/${stem}.cpp)
        file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${name}/${file}\"\n")
        list(APPEND model_sources ${check})
      endif()
    endif()
  endforeach()
  if(model_sources)
    add_library(brelk_${name}_model STATIC ${model_sources})
    brelk_model_rules(brelk_${name}_model)
    target_link_libraries(brelk_${name}_model PUBLIC ${model_qt} ${model_deps})
  else()
    add_library(brelk_${name}_model INTERFACE)
    target_link_libraries(brelk_${name}_model INTERFACE ${model_qt} ${model_deps})
  endif()
  if(M_MODEL)
    target_include_directories(brelk_${name}_model PUBLIC ${PROJECT_SOURCE_DIR}/src)
  else()
    target_include_directories(brelk_${name}_model INTERFACE ${PROJECT_SOURCE_DIR}/src)
  endif()

  if(M_WIDGETS)
    add_library(brelk_${name} STATIC ${M_WIDGETS})
    target_link_libraries(brelk_${name} PUBLIC brelk_${name}_model Qt6::Widgets ${widget_deps})
  else()
    add_library(brelk_${name} INTERFACE)
    target_link_libraries(brelk_${name} INTERFACE brelk_${name}_model Qt6::Widgets ${widget_deps})
  endif()
endfunction()

# The include rule of model code, for the model libraries and for the build test that proves the rule holds.
function(brelk_model_rules target)
  target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/modelguard)
endfunction()
