# Embeds the game's pictures and media (Qt resources) into a target.
# The resource file is written from what lies under assets/, so new art needs no list edits.
set(SCV_ASSET_DIR ${CMAKE_CURRENT_SOURCE_DIR}/assets)
file(GLOB_RECURSE SCV_ASSET_FILES CONFIGURE_DEPENDS
    ${SCV_ASSET_DIR}/sprites/*.png ${SCV_ASSET_DIR}/ui/*.png
    ${SCV_ASSET_DIR}/media/*.mp3 ${SCV_ASSET_DIR}/media/*.wav)

function(scv_embed_assets target)
    if(NOT SCV_ASSET_FILES)
        return()
    endif()
    set(files "")
    foreach(f ${SCV_ASSET_FILES})
        file(RELATIVE_PATH rel ${SCV_ASSET_DIR} ${f})
        list(APPEND files ${rel})
    endforeach()
    qt_add_resources(${target} "${target}_assets"
        PREFIX "/"
        BASE ${SCV_ASSET_DIR}
        BIG_RESOURCES
        FILES ${SCV_ASSET_FILES})
endfunction()
