# cmake -DBUILD_DIR=<build tree> -DTARGET=<probe target> -DOBJECT_DIR=<its object directory> -P BuildProbe.cmake
# Builds a probe target from scratch and prints what the build said: an object left by an earlier build (one
# made while the rule was broken, say) must not let the build succeed without compiling.
file(GLOB_RECURSE stale "${OBJECT_DIR}/*.o")
if(stale)
  file(REMOVE ${stale})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
message("build status: ${status}")
