# Sound effects and music are synthesized from the sources in tools/sound at build time.
file(GLOB HOPLAND_SOUND_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tools/sound/*.py
  ${CMAKE_SOURCE_DIR}/tools/sound/music/*.txt)
set(HOPLAND_SOUND_STAMP ${CMAKE_BINARY_DIR}/sound.stamp)
add_custom_command(
  OUTPUT ${HOPLAND_SOUND_STAMP}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/sound/hopland_sound.py
          --out ${HOPLAND_ASSETS_OUT}/audio --report
  COMMAND ${CMAKE_COMMAND} -E touch ${HOPLAND_SOUND_STAMP}
  DEPENDS ${HOPLAND_SOUND_SOURCES}
  COMMENT "Synthesizing sound effects and music")
list(APPEND HOPLAND_GENERATED_ASSETS ${HOPLAND_SOUND_STAMP})
