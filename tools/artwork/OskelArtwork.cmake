# PNG images compiled into a library as a table of VSTGUI::PngResource entries.
#   include(${PROJECT_SOURCE_DIR}/tools/artwork/OskelArtwork.cmake)
#   oskel_embed_png(<target> <table name> <png>...)
# adds the generated source, which defines `const VSTGUI::PngResource <table name>[]` (ended by an
# entry with a null name), to <target>.
include_guard(GLOBAL)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(OSKEL_PNG_EMBEDDER ${CMAKE_CURRENT_LIST_DIR}/embed_png.py)

function(oskel_embed_png target table)
    set(images)
    foreach(image ${ARGN})
        get_filename_component(image ${image} ABSOLUTE)
        list(APPEND images ${image})
    endforeach()
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${table}.cpp)
    add_custom_command(OUTPUT ${output}
        COMMAND ${Python3_EXECUTABLE} ${OSKEL_PNG_EMBEDDER} ${output} ${table} ${images}
        DEPENDS ${images} ${OSKEL_PNG_EMBEDDER}
        COMMENT "Embedding PNG images as ${table}"
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
endfunction()
