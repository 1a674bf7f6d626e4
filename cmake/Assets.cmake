# An asset pack is a folder under share/, beside bin/: "assets" holds the sources and "baked" what is made from them.
# The baker runs in every build and finds out for itself what is out of date.
function(add_asset_pack name sources)
    set(pack ${CMAKE_BINARY_DIR}/share/${name})
    file(MAKE_DIRECTORY ${pack}/baked)
    file(CREATE_LINK ${sources} ${pack}/assets SYMBOLIC)
    # What the drawing libraries keep until exit must not fail a sanitizer build.
    add_custom_target(${name}-assets ALL
        COMMAND env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:bake-assets> pack ${sources} ${pack}/baked
        COMMENT "Baking the art and sound of ${name}" VERBATIM)
endfunction()
