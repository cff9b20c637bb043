# Transfer curves: a product's given rows, interpolated at build time by the product's generator
# of this folder.
#   include(${PROJECT_SOURCE_DIR}/tools/curves/OskelCurves.cmake)
#   oskel_generate_curves(<target> <generator script> <rows.csv> <generated source name>)
# adds the generated source (defining the product's curve tables) to <target>.
include_guard(GLOBAL)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(oskel_generate_curves target generator rows output)
    get_filename_component(rows ${rows} ABSOLUTE)
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${generator})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${output})
    add_custom_command(OUTPUT ${source}
        COMMAND ${Python3_EXECUTABLE} ${script} ${rows} ${source}
        DEPENDS ${script} ${rows}
        COMMENT "Generating ${output} from its curve rows"
        VERBATIM)
    target_sources(${target} PRIVATE ${source})
endfunction()
