# Where an installed Vexmire keeps its files, and the install rules that the Debian
# packages (debian/, scripts/package) are made from.
#
# GNUInstallDirs' folders, with Debian's for games as the defaults: the program in
# <prefix>/games, its data in <prefix>/share/games/vexmire; the menu entry, icons,
# AppStream metainfo and manual page in the usual places under <prefix>/share. The game
# finds its installed data from where its binary lives, so the path between the two is
# handed to the code (VEX_DATA_FROM_BINARY) and the package can be unpacked anywhere.
set(CMAKE_INSTALL_BINDIR games CACHE PATH "Folder of the installed game (under the prefix)")
set(CMAKE_INSTALL_DATADIR share/games CACHE PATH "Folder that holds the game's data folder (under the prefix)")
include(GNUInstallDirs)
set(VEX_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/vexmire)
file(RELATIVE_PATH VEX_DATA_FROM_BINARY ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/vexmire)
set(VEX_PACKAGE_SOURCES ${CMAKE_SOURCE_DIR}/assets/package)

# Called once every target exists.
function(vex_package)
  # The manual page with the version filled in (the packaging compresses it).
  configure_file(${VEX_PACKAGE_SOURCES}/vexmire.6.in ${CMAKE_BINARY_DIR}/vexmire.6 @ONLY)

  # The run folder's program under the name it is installed as (the packaging strips it).
  install(PROGRAMS $<TARGET_FILE:game> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME vexmire)
  install(DIRECTORY ${VEX_RUN_DIR}/data DESTINATION ${VEX_INSTALL_DATADIR})
  install(FILES ${VEX_RUN_DIR}/allegro.cfg DESTINATION ${VEX_INSTALL_DATADIR})
  install(DIRECTORY ${VEX_RUN_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons)
  install(FILES ${VEX_PACKAGE_SOURCES}/vexmire.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES ${VEX_PACKAGE_SOURCES}/org.example.vexmire.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
  install(FILES ${CMAKE_BINARY_DIR}/vexmire.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endfunction()
