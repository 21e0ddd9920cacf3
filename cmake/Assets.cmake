# Game assets are laid out under ${CMAKE_BINARY_DIR}/assets, beside the programs that read them.
set(HOPLAND_ASSETS_OUT ${CMAKE_BINARY_DIR}/assets)

# Fonts come from Debian's packages and are copied into the build, never committed.
set(HOPLAND_FONT_SOURCE /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
if(NOT EXISTS ${HOPLAND_FONT_SOURCE})
  message(FATAL_ERROR "Font ${HOPLAND_FONT_SOURCE} is missing: run scripts/setup")
endif()

file(GLOB_RECURSE HOPLAND_SOURCE_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(HOPLAND_ASSET_STAMP ${CMAKE_BINARY_DIR}/assets.stamp)
add_custom_command(
  OUTPUT ${HOPLAND_ASSET_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${HOPLAND_ASSETS_OUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${HOPLAND_ASSETS_OUT}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${HOPLAND_FONT_SOURCE} ${HOPLAND_ASSETS_OUT}/fonts/HoplandSans.ttf
  COMMAND ${CMAKE_COMMAND} -E touch ${HOPLAND_ASSET_STAMP}
  DEPENDS ${HOPLAND_SOURCE_ASSETS}
  COMMENT "Copying game assets")

set(HOPLAND_GENERATED_ASSETS ${HOPLAND_ASSET_STAMP})
# Generated asset steps (sound) append their outputs to HOPLAND_GENERATED_ASSETS.
file(GLOB HOPLAND_ASSET_STEPS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/assets/*.cmake)
foreach(step ${HOPLAND_ASSET_STEPS})
  include(${step})
endforeach()
add_custom_target(assets ALL DEPENDS ${HOPLAND_GENERATED_ASSETS})
