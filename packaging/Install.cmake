# Installing: the program and every file it reads beside it in one folder of its own
# (<prefix>/lib/torkan), a launcher on PATH (<prefix>/bin/torkan, see torkan.sh), the desktop entry
# and the icon; and the Debian package built from the same rules (`cpack -G DEB` in the build tree).
include(GNUInstallDirs)
set(TORKAN_INSTALL_DIR lib/torkan) # the launcher finds it as ../lib/torkan

install(TARGETS torkan RUNTIME DESTINATION ${TORKAN_INSTALL_DIR})
if(TARGET torkan-help)
  install(TARGETS torkan-help RUNTIME DESTINATION ${TORKAN_INSTALL_DIR})
endif()
# Files built into the program directory; the help file is missing where chmcmd was not found.
install(FILES ${TORKAN_OUTPUT_DIR}/Torkan.chm DESTINATION ${TORKAN_INSTALL_DIR} OPTIONAL)
if(TARGET torkan_tables)
  foreach(_table Nar_Tab1.txt Nar_Tab2.txt Kon_Tab1.txt Kon_Tab2.txt)
    install(FILES ${TORKAN_OUTPUT_DIR}/${_table} DESTINATION ${TORKAN_INSTALL_DIR})
  endforeach()
endif()

install(PROGRAMS ${CMAKE_CURRENT_LIST_DIR}/torkan.sh DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME torkan)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/torkan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/gear32.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME torkan.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torkan)
set(CPACK_PACKAGE_VENDOR "Torkan")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Gear drive calculations, demonstration edition (Russian interface)")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Torkan developers <torkan@example.ru>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries come from dpkg-shlibdeps; what the program loads or reads without linking is named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core")
include(CPack)
