# PNG images compiled into a library or module.
#   include(${PROJECT_SOURCE_DIR}/tools/artwork/OskelArtwork.cmake)
#   oskel_embed_png(<target> <table name> <png>...)
# adds the generated source, which defines `const VSTGUI::PngResource <table name>[]` (ended by an
# entry with a null name), to <target>.
#   oskel_module_images(<target> <name> <folder> <input files>)
# makes the PNG files of a folder module resources of <target> (see below).
#   oskel_add_artwork_generator(<product>...)
# builds the artwork generator with the drawings of those products.
#   oskel_product_images(<target> <product>)
# draws the product's editor images at build time (the artwork generator, tools/artwork/generator)
# into the build tree and makes them the module resources of <target>: on Windows resources of
# type "PNG" named by the upper-case file names, elsewhere the module's registered PNG table. The
# images are drawn again only when the generator changes.
include_guard(GLOBAL)
include(ExternalProject)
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

# The generator is a program of the build machine, built with its own compiler and flags even in
# a cross build or a sanitizer build, from the drawings of the products given (their keys; called
# once the products are registered, with their list).
function(oskel_add_artwork_generator)
    list(JOIN ARGN "," products)
    ExternalProject_Add(oskel_artwork_generator
        SOURCE_DIR ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/generator
        BINARY_DIR ${CMAKE_BINARY_DIR}/artwork-generator
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DOSKEL_SOURCE_DIR=${PROJECT_SOURCE_DIR} -DOSKEL_PRODUCTS=${products}
        INSTALL_COMMAND ""
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${CMAKE_BINARY_DIR}/artwork-generator/oskel-artwork)
endfunction()

# The PNG files of a folder as the module resources of <target>; the sources are made again when
# the input files (the images, or the stamp of the step that draws them) change.
function(oskel_module_images target name folder inputs)
    set(embedder ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_png.py)
    if(WIN32)
        set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}_images.rc)
        add_custom_command(OUTPUT ${output}
            COMMAND ${Python3_EXECUTABLE} ${embedder} --rc ${output} ${folder}
            DEPENDS ${inputs} ${embedder}
            COMMENT "Listing the images of ${name} as resources"
            VERBATIM)
    else()
        set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}_images.cpp)
        add_custom_command(OUTPUT ${output}
            COMMAND ${Python3_EXECUTABLE} ${embedder} --module-table ${output} k_${name}_images ${folder}
            DEPENDS ${inputs} ${embedder}
            COMMENT "Embedding the images of ${name}"
            VERBATIM)
    endif()
    target_sources(${target} PRIVATE ${output})
endfunction()

function(oskel_product_images target product)
    set(generator ${CMAKE_BINARY_DIR}/artwork-generator/oskel-artwork)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/images)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/images.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${generator} ${product} ${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS oskel_artwork_generator ${generator}
        COMMENT "Drawing the editor images of ${product}"
        VERBATIM)
    oskel_module_images(${target} ${product} ${folder} ${stamp})
endfunction()
