# cmake -DCLANG_FORMAT=<program> -DSOURCE_DIR=<repository> -P FormatCheck.cmake
# Fails, naming the files, when any C++ file of ours is not laid out as .clang-format says.
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format is not installed (scripts/test.sh installs it)")
endif()
set(files)
foreach(dir src tests tools bench fuzz)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${dir}/*.cpp ${SOURCE_DIR}/${dir}/*.h)
  list(APPEND files ${found})
endforeach()
list(SORT files)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                RESULT_VARIABLE status ERROR_VARIABLE complaints)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${complaints}\nNot laid out as .clang-format says; run clang-format -i on the files named above")
endif()
