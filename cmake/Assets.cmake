# An asset pack is a folder under share/, beside bin/: "assets" holds the sources and "baked" what is made from them.
function(add_asset_pack name sources)
    set(pack ${CMAKE_BINARY_DIR}/share/${name})
    file(MAKE_DIRECTORY ${pack}/baked)
    file(CREATE_LINK ${sources} ${pack}/assets SYMBOLIC)
    add_custom_target(${name}-assets ALL)
endfunction()
