# What `cmake --install` lays out, and the Debian package CPack makes of it:
#   bin/mergefront, share/mergefront/ (the assets), share/applications/mergefront.desktop,
#   share/icons/hicolor/<n>x<n>/apps/mergefront.png, share/man/man6/mergefront.6
include(GNUInstallDirs)

install(TARGETS mergefront RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The data files only (app/asset_check.h lists them); the notes beside them stay behind.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mergefront
        FILES_MATCHING PATTERN "*.json")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/mergefront.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/mergefront.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

if(MF_HAVE_FRONTEND)
  # The icons are painted by the front end's own sprite code (the design "app_icon").
  add_executable(mf_make_icons ${CMAKE_SOURCE_DIR}/tools/icons/make_icons.cpp)
  target_link_libraries(mf_make_icons PRIVATE mf_frontend)
  set(icon_dir ${CMAKE_BINARY_DIR}/icons)
  set(icon_files)
  foreach(size 16 24 32 48 64 128 256)
    list(APPEND icon_files ${icon_dir}/${size}x${size}/apps/mergefront.png)
  endforeach()
  add_custom_command(OUTPUT ${icon_files} COMMAND mf_make_icons ${icon_dir} DEPENDS mf_make_icons
                     COMMENT "Painting the program's icons" VERBATIM)
  add_custom_target(mf_icons ALL DEPENDS ${icon_files})
  install(DIRECTORY ${icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mergefront)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "merge-and-battle game")
set(CPACK_PACKAGE_CONTACT "Mergefront developers <mergefront@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PACKAGE_DESCRIPTION "Buy heroes, drag identical ones together to merge them into stronger ones, and press Fight.")
# The libraries the program links (found by dpkg-shlibdeps) and the font it draws with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
