# The installed game as a desktop expects it: the program, its launcher, its icons at every size,
# the AppStream metadata, the manual page, and a Debian package made of them by CPack.
include(GNUInstallDirs)

set(KORVU_INSTALL_BINDIR games CACHE STRING
    "Folder under the prefix for the program: games, as Debian's games, or bin")
set(korvu_desktop_dir ${CMAKE_CURRENT_BINARY_DIR}/desktop)

configure_file(desktop/korvu.desktop.in ${korvu_desktop_dir}/${KORVU_APP_ID}.desktop @ONLY)
configure_file(desktop/korvu.metainfo.xml.in ${korvu_desktop_dir}/${KORVU_APP_ID}.metainfo.xml
               @ONLY)
configure_file(desktop/korvu.6.in ${korvu_desktop_dir}/korvu.6 @ONLY)

# Manual pages and the package's change log are installed compressed, without a time stamp so
# that the same sources give the same bytes.
set(korvu_compressed)
foreach(pair "${korvu_desktop_dir}/korvu.6" "${PROJECT_SOURCE_DIR}/desktop/changelog")
  get_filename_component(name ${pair} NAME)
  add_custom_command(OUTPUT ${korvu_desktop_dir}/${name}.gz
                     COMMAND sh -c "gzip -9 -n -c '${pair}' > '${korvu_desktop_dir}/${name}.gz'"
                     DEPENDS ${pair} VERBATIM)
  list(APPEND korvu_compressed ${korvu_desktop_dir}/${name}.gz)
endforeach()

# The icon at every size, drawn by korvu-icons with the game's own wheel painter.
add_executable(korvu-icons tools/korvu_icons/main.cpp)
target_link_libraries(korvu-icons PRIVATE korvu_ui)
set(korvu_icon_files)
foreach(size ${KORVU_ICON_SIZES})
  list(APPEND korvu_icon_files ${korvu_desktop_dir}/icons/${size}x${size}/apps/${KORVU_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${korvu_icon_files}
                   COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                           ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:korvu-icons>
                           ${korvu_desktop_dir}/icons
                   DEPENDS korvu-icons VERBATIM)
add_custom_target(korvu_desktop_files ALL DEPENDS ${korvu_compressed} ${korvu_icon_files})

install(TARGETS korvu RUNTIME DESTINATION ${KORVU_INSTALL_BINDIR})
install(FILES ${korvu_desktop_dir}/${KORVU_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${korvu_desktop_dir}/${KORVU_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${korvu_desktop_dir}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${korvu_desktop_dir}/korvu.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES desktop/copyright ${korvu_desktop_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kor-vu)

# The Debian package: `scripts/package`, or cpack in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kor-vu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "The Kor-Vu developers <support@kor-vu.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile puzzle game of colours and numbers")
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kor-Vu is a single-player tile puzzle game. Drag across two to five tiles
in a row or a column of its 10 x 10 board: matching or ascending numbers or
colours, or an identical pair, make a hand, whose tiles vanish while new
ones fall in. Volatiles burn the tiles below them, multiplier blocks, echoes
and a changing target hand pay extra. Profiles keep lifetime totals and
records, and a local hi-score list is shared by all of them.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KORVU_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries dpkg-shlibdeps finds: Qt's platform plugins (the X11 and Wayland windows)
# and the game's fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-roboto-slab, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
