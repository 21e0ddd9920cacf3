# The web build's programs: `hopland` for the page (its assets in hopland.data, saves in IndexedDB),
# and `hopland-node` for Node.js, which reads the real folders (the bot's runs, tests).
target_link_options(hopland PRIVATE
  "SHELL:--preload-file ${HOPLAND_ASSETS_OUT}@/assets"
  -lidbfs.js
  "SHELL:-s ENVIRONMENT=web"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','ENV','IDBFS','addRunDependency','removeRunDependency']")
set_target_properties(hopland PROPERTIES SUFFIX ".js")
# The data package is made at link time; relink when the assets change.
set_property(TARGET hopland APPEND PROPERTY LINK_DEPENDS ${HOPLAND_GENERATED_ASSETS})

add_executable(hopland-node src/app/main.cpp)
target_link_libraries(hopland-node PRIVATE hopland_game)
add_dependencies(hopland-node assets)
target_link_options(hopland-node PRIVATE "SHELL:-s NODERAWFS=1" "SHELL:-s ENVIRONMENT=node" "SHELL:-s EXIT_RUNTIME=1")
set_target_properties(hopland-node PROPERTIES SUFFIX ".js")

# The page, its manifest, icons and service worker; the worker's cache is named after this build's
# files, so a new build replaces what an old one left in the browser.
file(GLOB_RECURSE HOPLAND_WEB_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
# It runs on every build (writing only what changed), since the version follows the game's files.
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/web -DOUT=${CMAKE_BINARY_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/WebFiles.cmake
  COMMENT "Writing the web page and its service worker")
add_dependencies(web_page hopland)
