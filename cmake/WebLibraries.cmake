# The libraries of the browser build, from scripts/build-web-deps' prefix, under the names the
# desktop build finds them by, so the engine's modules link the same targets.
set(QW_WEB_PREFIX "" CACHE PATH "The prefix scripts/build-web-deps printed")
if(NOT EXISTS "${QW_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "QW_WEB_PREFIX (${QW_WEB_PREFIX}) holds no web libraries: run scripts/build-web-deps")
endif()
set(web_lib ${QW_WEB_PREFIX}/lib)
set(web_include ${QW_WEB_PREFIX}/include)

function(qw_web_library name)
  cmake_parse_arguments(W "" "" "LIBS;INCLUDES" ${ARGN})
  set(files)
  foreach(lib IN LISTS W_LIBS)
    if(NOT EXISTS ${web_lib}/lib${lib}.a)
      message(FATAL_ERROR "${web_lib}/lib${lib}.a is missing: run scripts/build-web-deps")
    endif()
    list(APPEND files ${web_lib}/lib${lib}.a)
  endforeach()
  add_library(${name} INTERFACE IMPORTED)
  target_link_libraries(${name} INTERFACE ${files})
  target_include_directories(${name} INTERFACE ${web_include} ${W_INCLUDES})
endfunction()

# Each archive before the ones it needs.
qw_web_library(PkgConfig::SDL2 INCLUDES ${web_include}/SDL2
               LIBS SDL2_mixer SDL2_image SDL2_ttf harfbuzz freetype vorbisfile vorbis ogg png16 jpeg z SDL2)
qw_web_library(PkgConfig::FRIBIDI INCLUDES ${web_include}/fribidi LIBS fribidi)
qw_web_library(PkgConfig::ICU LIBS icuuc icudata)
qw_web_library(SQLite::SQLite3 LIBS sqlite3)
qw_web_library(OpenSSL::Crypto LIBS crypto)
qw_web_library(simdjson::simdjson LIBS simdjson)
qw_web_library(nlohmann_json::nlohmann_json)
qw_web_library(PkgConfig::ESPEAK LIBS espeak-ng)
# A page has no fontconfig (its file is in QW_WEB_EXCLUDE): an empty stand-in, so the sdl module
# names the same libraries as on the desktop.
qw_web_library(PkgConfig::FONTCONFIG)

# Desktop backends that have a browser counterpart in platform/browser.
set(QW_WEB_EXCLUDE "/platform/sdl/FontconfigFonts\\.cpp$")

# The game throws and catches; emscripten compiles exceptions out unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
