# Adds every direct subfolder of the current source folder that has a CMakeLists.txt,
# in name order, so that folders of one subsystem can be added without editing their parent.
function(oskel_add_subfolders)
    file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child ${children})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# One GoogleTest executable registered with CTest. Under the Windows cross build CTest runs it
# through the wine wrapper given as CMAKE_CROSSCOMPILING_EMULATOR.
function(oskel_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} oskel_gtest_main)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "OSKEL_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp/${name}"
        TIMEOUT 600)
endfunction()
