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

# A plug-in module in its VST3 bundle below ${CMAKE_BINARY_DIR}/modules:
#   Linux:   <name>.vst3/Contents/x86_64-linux/<name>.so
#   Windows: <name>.vst3/Contents/x86_64-win/<name>.vst3
# OBJECTS are object libraries of the product (effect, constants, presets, views); they and the
# entry points are linked as objects so that every export stays in the module.
function(oskel_add_module target)
    cmake_parse_arguments(M "" "NAME" "OBJECTS;LIBS" ${ARGN})
    set(sources)
    foreach(objects ${M_OBJECTS} oskel_entry vst3_module_entry)
        list(APPEND sources $<TARGET_OBJECTS:${objects}>)
    endforeach()
    add_library(${target} MODULE ${sources})
    target_link_libraries(${target} PRIVATE ${M_OBJECTS} oskel_entry vst3_module_entry ${M_LIBS})
    if(WIN32)
        set(arch x86_64-win)
        set(suffix .vst3)
    else()
        set(arch x86_64-linux)
        set(suffix .so)
        target_link_options(${target} PRIVATE -Wl,--no-undefined)
    endif()
    set_target_properties(${target} PROPERTIES
        PREFIX ""
        OUTPUT_NAME "${M_NAME}"
        SUFFIX ${suffix}
        LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/modules/${M_NAME}.vst3/Contents/${arch}")
endfunction()


# A source that a Python script of tools/ generates at build time from one input file
# (`script <input> <output>`), written as <name> into the current binary folder and added to
# <target>.
function(oskel_generate_source target script input name)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    get_filename_component(input ${input} ABSOLUTE)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${name})
    add_custom_command(OUTPUT ${output}
        COMMAND ${Python3_EXECUTABLE} ${script} ${input} ${output}
        DEPENDS ${script} ${input}
        COMMENT "Generating ${name}"
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
endfunction()
