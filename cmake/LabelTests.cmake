# Read by ctest once the unit tests are listed: labels each with the folder of its source under tests/, found from the
# suite its name begins with, so that `ctest -L daily` runs the tests of tests/daily. It reads the sources afresh each
# time, so a new suite needs no entry anywhere.
foreach(source ${label_sources})
    file(RELATIVE_PATH relative "${label_root}" "${source}")
    get_filename_component(folder "${relative}" DIRECTORY)
    file(STRINGS "${source}" definitions REGEX "^ *(TYPED_)?TEST(_F|_P)? *\\( *[A-Za-z0-9_]+ *,")
    foreach(definition ${definitions})
        string(REGEX MATCH "\\( *([A-Za-z0-9_]+)" suite "${definition}")
        list(APPEND "folders_of_${CMAKE_MATCH_1}" "${folder}")
    endforeach()
endforeach()
foreach(test ${orchard-tests_TESTS})
    # Such as Suite.Case, or Instance/Suite.Case/3 for a parameterised one.
    string(REGEX REPLACE "^([^./]*/)?([^./]+)\\..*$" "\\2" suite "${test}")
    set(folders ${folders_of_${suite}})
    if(NOT folders)
        message(WARNING "No source under tests/ defines the suite of ${test}")
        continue()
    endif()
    list(REMOVE_DUPLICATES folders)
    set_tests_properties("${test}" PROPERTIES LABELS "${folders}")
endforeach()
