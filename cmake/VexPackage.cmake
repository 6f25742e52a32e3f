# The Debian package (`make package`, CPack's DEB generator): where an installed Vexmire
# keeps its files, the install rules, and the package's description.
#
# Debian's games go to /usr/games with their data under /usr/share/games/<name>. The game
# finds its installed data from where its binary lives, so the path between the two is
# handed to the code (VEX_DATA_FROM_BINARY) and the package can be unpacked anywhere.
set(VEX_INSTALL_BINDIR games)
set(VEX_INSTALL_DATADIR share/games/vexmire)
file(RELATIVE_PATH VEX_DATA_FROM_BINARY /usr/${VEX_INSTALL_BINDIR} /usr/${VEX_INSTALL_DATADIR})
set(VEX_PACKAGE_SOURCES ${CMAKE_SOURCE_DIR}/assets/package)
set(VEX_PACKAGE_BUILD ${CMAKE_BINARY_DIR}/package)

# A text of assets/package with the version filled in, compressed as Debian wants manual
# pages and changelogs (gzip -9n: alike on every build).
function(vex_versioned_gzip name)
  configure_file(${VEX_PACKAGE_SOURCES}/${name}.in ${VEX_PACKAGE_BUILD}/${name} @ONLY)
  add_custom_command(OUTPUT ${VEX_PACKAGE_BUILD}/${name}.gz
    COMMAND gzip -9nkf ${VEX_PACKAGE_BUILD}/${name}
    DEPENDS ${VEX_PACKAGE_BUILD}/${name}
    COMMENT "Compressing ${name}"
    VERBATIM)
endfunction()

# Called once every target exists.
function(vex_package)
  file(MAKE_DIRECTORY ${VEX_PACKAGE_BUILD})
  vex_versioned_gzip(vexmire.6)
  vex_versioned_gzip(changelog)
  add_custom_target(package_docs ALL DEPENDS ${VEX_PACKAGE_BUILD}/vexmire.6.gz ${VEX_PACKAGE_BUILD}/changelog.gz)

  install(TARGETS installed_game RUNTIME DESTINATION ${VEX_INSTALL_BINDIR})
  install(DIRECTORY ${VEX_RUN_DIR}/data DESTINATION ${VEX_INSTALL_DATADIR})
  install(FILES ${VEX_RUN_DIR}/allegro.cfg DESTINATION ${VEX_INSTALL_DATADIR})
  install(DIRECTORY ${VEX_RUN_DIR}/icons/ DESTINATION share/icons)
  install(FILES ${VEX_PACKAGE_SOURCES}/vexmire.desktop DESTINATION share/applications)
  install(FILES ${VEX_PACKAGE_BUILD}/vexmire.6.gz DESTINATION share/man/man6)
  install(FILES ${VEX_PACKAGE_BUILD}/changelog.gz ${VEX_PACKAGE_SOURCES}/copyright DESTINATION share/doc/vexmire)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME vexmire)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling action-platform game")
  set(CPACK_PACKAGE_DESCRIPTION
      "An armoured hero walks, jumps, climbs and throws weapons through five stages
against eighteen kinds of enemy, loses his armour when hit, casts magic in gold
armour, breaks chests for pick-ups, and takes the key that the demon king drops
at the end of each stage.")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vexmire developers <vexmire@example.org>")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The libraries the binary links (Allegro's runtime and the C and C++ runtimes), as
  # dpkg-shlibdeps finds them; the instruments travel with the data.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
  include(CPack)
endfunction()
