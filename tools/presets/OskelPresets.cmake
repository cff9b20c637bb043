# Factory presets: a readable table per product, turned into OskelPatch records at build time.
#   include(${PROJECT_SOURCE_DIR}/tools/presets/OskelPresets.cmake)
#   oskel_generate_presets(<target> <table.csv>)
# adds the generated source (defining kFactoryPresets) to <target>.
include_guard(GLOBAL)
set(OSKEL_PRESET_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/generate_presets.py)

function(oskel_generate_presets target table)
    get_filename_component(stem ${table} NAME_WE)
    oskel_generate_source(${target} ${OSKEL_PRESET_GENERATOR} ${table} ${stem}.cpp)
endfunction()
