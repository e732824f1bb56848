# Embeds the game's pictures, media and font in the program as one binary Qt resource.
# rcc packs everything under assets/ into one .rcc file, which an assembler file includes
# byte for byte, so the build never compiles the media as C++ source and does it only once.
set(SCV_ASSET_DIR ${CMAKE_CURRENT_SOURCE_DIR}/assets)
file(GLOB_RECURSE SCV_ASSET_FILES CONFIGURE_DEPENDS
    ${SCV_ASSET_DIR}/sprites/*.png ${SCV_ASSET_DIR}/ui/*.png
    ${SCV_ASSET_DIR}/media/*.mp3 ${SCV_ASSET_DIR}/media/*.wav ${SCV_ASSET_DIR}/fonts/*.ttf)

set(qrc_lines "<RCC>\n<qresource prefix=\"/\">\n")
foreach(f ${SCV_ASSET_FILES})
    file(RELATIVE_PATH rel ${SCV_ASSET_DIR} ${f})
    string(APPEND qrc_lines "<file alias=\"${rel}\">${f}</file>\n")
endforeach()
string(APPEND qrc_lines "</qresource>\n</RCC>\n")
set(SCV_ASSET_QRC ${CMAKE_CURRENT_BINARY_DIR}/scv_assets.qrc)
file(CONFIGURE OUTPUT ${SCV_ASSET_QRC} CONTENT "${qrc_lines}")

set(SCV_ASSET_RCC ${CMAKE_CURRENT_BINARY_DIR}/scv_assets.rcc)
add_custom_command(
    OUTPUT ${SCV_ASSET_RCC}
    COMMAND Qt6::rcc --binary --no-compress -o ${SCV_ASSET_RCC} ${SCV_ASSET_QRC}
    DEPENDS ${SCV_ASSET_QRC} ${SCV_ASSET_FILES}
    COMMENT "Packing the game's assets")

set(SCV_ASSET_ASM ${CMAKE_CURRENT_BINARY_DIR}/scv_assets.S)
file(CONFIGURE OUTPUT ${SCV_ASSET_ASM} CONTENT [[
    .section .rodata
    .global scv_assets_rcc
    .balign 16
scv_assets_rcc:
    .incbin "@SCV_ASSET_RCC@"
    .section .note.GNU-stack,"",@progbits
]] @ONLY)
set_source_files_properties(${SCV_ASSET_ASM} PROPERTIES OBJECT_DEPENDS ${SCV_ASSET_RCC})
