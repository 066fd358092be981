# Installing: the program and every file it reads beside it in one folder of its own
# (<prefix>/lib/torkan), a launcher on PATH (<prefix>/bin/torkan, see torkan.sh), the desktop entry
# and the icon; and the Debian package built from the same rules (`cpack -G DEB` in the build tree).
include(GNUInstallDirs)
set(TORKAN_INSTALL_DIR lib/torkan) # the launcher finds it as ../lib/torkan

# Installed programs carry no symbols: the launcher copies the executable into every user's folder,
# and a debugger is pointed at the build tree's. `cmake --install` then strips as `--strip` would.
install(CODE "set(CMAKE_INSTALL_DO_STRIP 1)")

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
# The launcher links into a user's folder the files named in torkan.files, and nothing else that
# may come to lie in the installed folder. The list is written from what the rules above have just
# installed, so it names the help file only where there is one.
install(CODE [[
  set(_dir "${CMAKE_INSTALL_PREFIX}/lib/torkan")
  set(_names "")
  foreach(_file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    cmake_path(GET _file PARENT_PATH _parent)
    if(_parent STREQUAL _dir)
      cmake_path(GET _file FILENAME _name)
      string(APPEND _names "${_name}\n")
    endif()
  endforeach()
  string(APPEND _names "torkan.files\n")
  set(_list "$ENV{DESTDIR}${_dir}/torkan.files")
  message(STATUS "Writing: ${_list}")
  file(WRITE "${_list}" "${_names}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_dir}/torkan.files")
]])

install(PROGRAMS ${CMAKE_CURRENT_LIST_DIR}/torkan.sh DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME torkan)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/torkan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/gear32.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME torkan.svg)

# What Debian policy asks of every package: the copyright and the changelog in its doc folder, and
# a manual page for the command; the changelog and the page compressed at the highest level and
# without a time stamp.
function(torkan_gzip source output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${output} RESULT_VARIABLE _gzip)
  if(_gzip)
    message(FATAL_ERROR "Could not compress ${source} with gzip: ${_gzip}")
  endif()
endfunction()
torkan_gzip(${CMAKE_CURRENT_LIST_DIR}/changelog.Debian ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
torkan_gzip(${CMAKE_CURRENT_LIST_DIR}/torkan.1 ${CMAKE_CURRENT_BINARY_DIR}/torkan.1.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/torkan)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/torkan.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The program's users read Russian: their page beside the English one, which `man` shows elsewhere.
torkan_gzip(${CMAKE_CURRENT_LIST_DIR}/torkan.ru.1 ${CMAKE_CURRENT_BINARY_DIR}/torkan.ru.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/torkan.ru.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1 RENAME torkan.1.gz)

# `cpack` builds what it packs and no more: the install step does not wait for every target (the
# tests and benchmarks among them), and cpack first builds the target `program` in parallel.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_INSTALL_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/BuildProgram.cmake)
set(CPACK_TORKAN_CMAKE ${CMAKE_COMMAND})
set(CPACK_TORKAN_BUILD_DIR ${CMAKE_BINARY_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torkan)
set(CPACK_PACKAGE_VENDOR "Torkan")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "gear drive calculations, demonstration edition (Russian interface)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
Torkan (Торкан) is a desktop program for engineers who design gear drives:
the geometry of external and internal cylindrical gear pairs and of bevel
gear pairs, the strength of involute gears, and the tables of gear
parameters for a gear's working drawing. Its interface is in Russian.

This demonstration edition shows one worked example with fixed results for
each calculation. Reports are written as plain text in code page 1251 and
can be printed or saved as RTF documents; the help file comes with its own
viewer. Each user's reports and steel grade lists are kept in
~/.local/share/torkan.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Torkan developers <torkan@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries come from dpkg-shlibdeps, so they follow what is linked; what the program loads or
# reads without linking is named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core")
include(CPack)
