# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it
# (scripts/package):
#   bin/quorvel-words, bin/quorvel-content
#   lib/quorvel-words/quorvel-webkit.so   the web view, opened with the first page
#   share/quorvel-words/resources/        the content, found by the game beside its executable,
#                                         with the Persian font's faces
#   share/applications/com.quorvel.word.desktop
#   share/metainfo/com.quorvel.word.metainfo.xml
#   share/icons/hicolor/{16..512}/apps/com.quorvel.word.png and scalable/apps/...svg
include(GNUInstallDirs)

set(QW_APP_ID com.quorvel.word)
set(QW_ICON_SOURCE ${PROJECT_SOURCE_DIR}/data/icon/${QW_APP_ID}.svg)
set(QW_ICON_SIZES 16 24 32 48 64 128 256 512)

install(TARGETS quorvel-words RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET quorvel-webkit)
  install(TARGETS quorvel-webkit LIBRARY DESTINATION lib/quorvel-words)
endif()
if(TARGET quorvel-content)
  install(TARGETS quorvel-content RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvel-words/resources
        PATTERN README.md EXCLUDE
        PATTERN fonts EXCLUDE)
# Of the font package only the faces the game draws with, and their licence.
set(QW_FONT_PACKAGE fonts/node_modules/vazirmatn)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/${QW_FONT_PACKAGE}/fonts/ttf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvel-words/resources/${QW_FONT_PACKAGE}/fonts
        OPTIONAL)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${QW_FONT_PACKAGE}/OFL.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvel-words/resources/${QW_FONT_PACKAGE}
        OPTIONAL)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QW_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${QW_APP_ID}.metainfo.xml
               ${PROJECT_BINARY_DIR}/packaging/${QW_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${QW_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The theme's sizes, rendered from the one SVG by our own image decoder.
add_executable(quorvel-render-icon packaging/RenderIcon.cpp)
target_include_directories(quorvel-render-icon PRIVATE src)
target_link_libraries(quorvel-render-icon PRIVATE qw_sdl)
set(icon_files)
foreach(size IN LISTS QW_ICON_SIZES)
  set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${QW_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    # SDL_image keeps its decoders' allocations to the end; nothing of the game's runs here.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:quorvel-render-icon> ${QW_ICON_SOURCE} ${size} ${png}
    DEPENDS quorvel-render-icon ${QW_ICON_SOURCE}
    COMMENT "Icon ${size}x${size}")
  list(APPEND icon_files ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(qw_icons ALL DEPENDS ${icon_files})
install(FILES ${QW_ICON_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The Debian package: dependencies from the linked libraries, plus the data they read.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel-words)
set(CPACK_PACKAGE_VENDOR "Quorvel")
set(CPACK_PACKAGE_CONTACT "Quorvel Words <games@quorvel.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word puzzle that teaches English vocabulary to Persian speakers")
set(CPACK_PACKAGE_DESCRIPTION "Slide across the letter tiles on a circle, or type, to spell \
English words; every word found is pronounced and shows its Persian meaning.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quorvel-words)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The voice's data, the font the labels are set in, and the helpers that open links and
# arm reminders.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "espeak-ng-data, fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, systemd")
include(CPack)
