# Adds every direct subfolder of the current source folder that has a CMakeLists.txt, in name
# order but for the folders named as arguments (added before by the caller), so that folders of
# one subsystem can be added without editing their parent.
function(oskel_add_subfolders)
    file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    if(ARGN)
        list(REMOVE_ITEM children ${ARGN})
    endif()
    foreach(child ${children})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# One GoogleTest executable registered with CTest. Under the Windows cross build CTest runs it
# through the wine wrapper given as CMAKE_CROSSCOMPILING_EMULATOR; a test that DRAWS runs there
# inside its own headless X server (xvfb-run), since wine's Direct2D needs a display. With X11 it
# runs on Linux on a headless X server of its own (xvfb-run -a). A test of a built MODULE target
# finds its file as MODULE_PATH and is built after it.
set_property(GLOBAL PROPERTY OSKEL_DRAWING_TESTS 0)
function(oskel_add_test name)
    cmake_parse_arguments(T "DRAWS;X11" "MODULE" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} oskel_gtest_main)
    if(T_MODULE)
        target_compile_definitions(${name} PRIVATE MODULE_PATH="$<TARGET_FILE:${T_MODULE}>")
        add_dependencies(${name} ${T_MODULE})
    endif()
    set(environment "OSKEL_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp/${name}")
    if(T_DRAWS AND WIN32 AND CMAKE_CROSSCOMPILING)
        # Each drawing test starts its search for a free display number elsewhere, so that
        # servers started side by side do not race for one number.
        get_property(index GLOBAL PROPERTY OSKEL_DRAWING_TESTS)
        math(EXPR display "200 + 10 * ${index}")
        math(EXPR index "${index} + 1")
        set_property(GLOBAL PROPERTY OSKEL_DRAWING_TESTS ${index})
        add_test(NAME ${name}
                 COMMAND xvfb-run -a -n ${display} -s "-screen 0 1280x1024x24"
                         ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}>)
        list(APPEND environment "OSKEL_WINE_DRAWS=${name}")
    elseif(T_X11 AND NOT WIN32)
        find_program(OSKEL_XVFB_RUN xvfb-run REQUIRED)
        # Without -noreset the server restarts whenever its last client leaves, and a test that
        # connects at that moment finds no display.
        add_test(NAME ${name}
                 COMMAND ${OSKEL_XVFB_RUN} -a -s "-noreset -screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
endfunction()

# A second run of test `name`'s cases matching `filter` with the oversampling kernels held at
# SSE2, so that both kernel sets are compared wherever the processor offers AVX2.
function(oskel_add_sse2_test name filter)
    add_test(NAME ${name}_sse2 COMMAND ${name} --gtest_filter=${filter})
    set_tests_properties(${name}_sse2 PROPERTIES
        ENVIRONMENT "OSKEL_SIMD=sse2;OSKEL_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp/${name}_sse2"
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

# The prefix of a product's class and file names: its key with a capital first letter
# ("vantor" gives "Vantor").
function(oskel_product_class_prefix key result)
    string(SUBSTRING ${key} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${key} 1 -1 rest)
    set(${result} ${first}${rest} PARENT_SCOPE)
endfunction()

# The products' keys, in the order their folders were added (products/ adds them before tests/
# and tools/, which read them).
function(oskel_products result)
    get_property(products GLOBAL PROPERTY OSKEL_PRODUCTS)
    set(${result} ${products} PARENT_SCOPE)
endfunction()
