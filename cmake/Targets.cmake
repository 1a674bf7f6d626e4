find_package(PkgConfig REQUIRED)

# Only library headers are precompiled, so that editing one of ours never rebuilds everything.
set(COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Every .cpp under FOLDER.
function(find_sources result folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# A layer is an object library: components register themselves, and an archive would drop those that no code names.
function(add_layer name)
    find_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    add_library(${name} OBJECT ${sources})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()

# link_packages(TARGET PRIVATE|PUBLIC pkg-config names...)
function(link_packages target visibility)
    foreach(package ${ARGN})
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        target_link_libraries(${target} ${visibility} PkgConfig::${package})
    endforeach()
endfunction()

# Makes TARGET a program that holds the whole game. Objects are linked only from the layers named directly.
function(link_game target)
    target_link_libraries(${target} PRIVATE game zelnor engine)
    add_dependencies(${target} bramblekeep-assets bramblekeep-maps)
endfunction()
