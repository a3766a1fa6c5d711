# Lets a target, and whatever links it, include "<folder>/...". The source root is on nobody's include
# path: each folder is reached through a link of its own, so an include against the layers is not found.
function(expose_folder target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# add_layer(<folder> [<layers beneath it>...]): one library of the folder's sources.
# A program's entry point and the desktop side of the platform are built apart.
function(add_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "^platform/desktop/|/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    expose_folder(${name} ${name})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
