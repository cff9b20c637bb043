# Factory presets: a readable table per product, turned into OskelPatch records at build time.
#   include(${PROJECT_SOURCE_DIR}/tools/presets/OskelPresets.cmake)
#   oskel_generate_presets(<target> <table.csv>)
# adds the generated source (defining kFactoryPresets) to <target>.
include_guard(GLOBAL)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(OSKEL_PRESET_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/generate_presets.py)

function(oskel_generate_presets target table)
    get_filename_component(table ${table} ABSOLUTE)
    get_filename_component(stem ${table} NAME_WE)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${stem}.cpp)
    add_custom_command(OUTPUT ${output}
        COMMAND ${Python3_EXECUTABLE} ${OSKEL_PRESET_GENERATOR} ${table} ${output}
        DEPENDS ${table} ${OSKEL_PRESET_GENERATOR}
        COMMENT "Generating factory presets from ${stem}"
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
endfunction()
