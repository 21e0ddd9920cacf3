# Sound effects and music are synthesized from the sources in tools/sound at build time as WAV files
# in a scratch folder, then encoded as the Ogg Vorbis files the game ships (a tenth of the size).
find_program(HOPLAND_OGGENC oggenc)
if(NOT HOPLAND_OGGENC)
  message(FATAL_ERROR "oggenc (vorbis-tools) is missing: run scripts/setup")
endif()
file(GLOB HOPLAND_SOUND_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tools/sound/*.py
  ${CMAKE_SOURCE_DIR}/tools/sound/music/*.txt)
set(HOPLAND_SOUND_WAV ${CMAKE_BINARY_DIR}/sound-wav)
set(HOPLAND_SOUND_STAMP ${CMAKE_BINARY_DIR}/sound.stamp)
add_custom_command(
  OUTPUT ${HOPLAND_SOUND_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${HOPLAND_SOUND_WAV}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/sound/hopland_sound.py
          --out ${HOPLAND_SOUND_WAV} --report
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/sound/encode_ogg.py
          --wav ${HOPLAND_SOUND_WAV} --out ${HOPLAND_ASSETS_OUT}/audio --oggenc ${HOPLAND_OGGENC} --report
  COMMAND ${CMAKE_COMMAND} -E touch ${HOPLAND_SOUND_STAMP}
  DEPENDS ${HOPLAND_SOUND_SOURCES}
  COMMENT "Synthesizing sound effects and music, encoding them as Ogg Vorbis")
list(APPEND HOPLAND_GENERATED_ASSETS ${HOPLAND_SOUND_STAMP})
