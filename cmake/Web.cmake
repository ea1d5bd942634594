# The game as a web page (index.html, quorvel-words.js, .wasm, .data): the browser's backends in
# platform/browser, main() in src/app/web, the content and fonts packaged into the page's
# file system.
qw_module(browser DIRS platform/browser DEPS qw_sdl)

file(GLOB web_app_srcs CONFIGURE_DEPENDS src/app/web/*.cpp)
add_executable(quorvel-words ${web_app_srcs})
set_target_properties(quorvel-words PROPERTIES SUFFIX ".js")
target_include_directories(quorvel-words PRIVATE src)
target_link_libraries(quorvel-words PRIVATE qw_game qw_browser qw_sdl)

# The faces the game draws with, under their makers' file names (platform/browser/FolderFonts.h):
# Vazirmatn from the game's npm folder, Noto Sans and Noto Sans Arabic from fonts-noto-core.
set(web_files ${CMAKE_BINARY_DIR}/web-files)
set(vazirmatn ${CMAKE_SOURCE_DIR}/resources/fonts/node_modules/vazirmatn/fonts/ttf)
set(noto /usr/share/fonts/truetype/noto)
set(web_fonts ${vazirmatn}/Vazirmatn-Regular.ttf ${vazirmatn}/Vazirmatn-Bold.ttf
              ${noto}/NotoSans-Regular.ttf ${noto}/NotoSans-Bold.ttf
              ${noto}/NotoSansArabic-Regular.ttf ${noto}/NotoSansArabic-Bold.ttf)
foreach(font IN LISTS web_fonts)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing (scripts/install-deps installs the fonts)")
  endif()
endforeach()
file(MAKE_DIRECTORY ${web_files}/fonts ${web_files}/icu)
file(COPY ${web_fonts} DESTINATION ${web_files}/fonts)
# ICU's break iterators only (scripts/build-web-deps cuts them out of the full archive).
file(GLOB icu_data ${QW_WEB_PREFIX}/share/icu-game/icudt*.dat)
if(NOT icu_data)
  message(FATAL_ERROR "no ICU data file under ${QW_WEB_PREFIX}/share/icu-game: run scripts/build-web-deps")
endif()
file(REMOVE_RECURSE ${web_files}/icu)
file(MAKE_DIRECTORY ${web_files}/icu)
file(COPY ${icu_data} DESTINATION ${web_files}/icu)

# espeak-ng's English voice: Debian's espeak-ng-data, only what "en-us" reads.
set(espeak_data /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/espeak-ng-data)
if(NOT EXISTS ${espeak_data}/phondata)
  file(GLOB espeak_data /usr/lib/*/espeak-ng-data)
endif()
if(NOT EXISTS "${espeak_data}/phondata")
  message(FATAL_ERROR "no espeak-ng-data under /usr/lib (scripts/install-deps installs it)")
endif()
file(REMOVE_RECURSE ${web_files}/espeak)
file(MAKE_DIRECTORY ${web_files}/espeak/espeak-ng-data/lang/gmw)
file(COPY ${espeak_data}/phondata ${espeak_data}/phonindex ${espeak_data}/phontab
          ${espeak_data}/intonations ${espeak_data}/en_dict
     DESTINATION ${web_files}/espeak/espeak-ng-data)
file(COPY ${espeak_data}/lang/gmw/en ${espeak_data}/lang/gmw/en-US
     DESTINATION ${web_files}/espeak/espeak-ng-data/lang/gmw)

set(web_pre ${CMAKE_SOURCE_DIR}/web/pre.js)
set(web_library ${CMAKE_SOURCE_DIR}/web/library.js)
target_link_options(quorvel-words PRIVATE
  --pre-js ${web_pre} -lidbfs.js
  # What SDL2's browser audio calls: the audio context resumed at the first touch or key.
  --js-library ${web_library} -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=qw_sdl_audio_helpers
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/resources@/resources"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/resources/fonts"
  # The dictionary page is served beside the game instead (web/StageSite.cmake).
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/resources/dist"
  "SHELL:--preload-file ${web_files}/fonts@/fonts"
  "SHELL:--preload-file ${web_files}/icu@/icu"
  "SHELL:--preload-file ${web_files}/espeak@/espeak")
# The page's own files are staged after the link: a change to one links again.
set_property(TARGET quorvel-words APPEND PROPERTY LINK_DEPENDS ${web_pre} ${web_library}
             ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest
             ${CMAKE_SOURCE_DIR}/web/service-worker.js ${CMAKE_SOURCE_DIR}/web/StageSite.cmake
             ${CMAKE_SOURCE_DIR}/resources/dist/index.html ${CMAKE_SOURCE_DIR}/resources/dist/page.js
             ${CMAKE_SOURCE_DIR}/resources/dist/style.css ${CMAKE_SOURCE_DIR}/resources/dist/words.js)

# The page (written by hand: this emscripten's HTML minifier fails), and the installable app
# around it: manifest, icon, the service worker that keeps it offline.
add_custom_command(TARGET quorvel-words POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/web -DBUILD_DIR=${CMAKE_BINARY_DIR}
          -DICON=${CMAKE_SOURCE_DIR}/data/icon/com.quorvel.word.svg
          -DPAGES=${CMAKE_SOURCE_DIR}/resources/dist -P ${CMAKE_SOURCE_DIR}/web/StageSite.cmake
  # Precompressed beside the originals, for servers that hand out .gz to browsers that accept it.
  COMMAND gzip -9 -k -f -n quorvel-words.wasm quorvel-words.data quorvel-words.js index.html
          dist/index.html dist/page.js dist/style.css dist/words.js
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  VERBATIM)
