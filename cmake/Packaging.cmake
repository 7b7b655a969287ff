# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What is installed, and the Debian packages cpack makes of it. The package
# says which build it is: a build for the stand-in portal on loopback (the
# default) makes punchtally-demo, with the demo window and the stand-in portal
# under /usr/lib/punchtally-demo/ and a launcher that starts both; a build for
# a tenant's portal makes punchtally, with the window and the converter. The
# two install side by side: no file of one is in the other.
include(GNUInstallDirs)

set(PUNCHTALLY_PACKAGE_MAINTAINER "ROSNET Punchtally developers <punchtally@example.org>"
    CACHE STRING "Maintainer field of the Debian packages")
set(PUNCHTALLY_HOMEPAGE "https://example.org/punchtally" CACHE STRING "The project's home page")
set(PUNCHTALLY_SCREENSHOT_BASE "https://example.org/punchtally/docs/images"
    CACHE STRING "Where the README's pictures are published, for the AppStream screenshots")

# The changelog's latest entry is the project's version, and its date the
# release date of the metainfo.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^punchtally \\(([^)]+)\\)" OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog begins with \"${changelog_head}\"; its latest entry must be version "
                      "${PROJECT_VERSION}, the project's version")
endif()
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT changelog_trailer MATCHES ", ([0-9][0-9]?) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: no date in \"${changelog_trailer}\"")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month_index)
math(EXPR month "${month_index} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${month}" month_digits)
string(LENGTH "${CMAKE_MATCH_1}" day_digits)
set(PUNCHTALLY_RELEASE_DATE "${CMAKE_MATCH_3}-")
if(month_digits EQUAL 1)
  string(APPEND PUNCHTALLY_RELEASE_DATE "0")
endif()
string(APPEND PUNCHTALLY_RELEASE_DATE "${month}-")
if(day_digits EQUAL 1)
  string(APPEND PUNCHTALLY_RELEASE_DATE "0")
endif()
string(APPEND PUNCHTALLY_RELEASE_DATE "${CMAKE_MATCH_1}")

# The demo's private programs; the launcher finds them beside its own prefix.
set(PUNCHTALLY_DEMO_LIBDIR_NAME lib/punchtally-demo)
set(PUNCHTALLY_DEMO_LIBDIR /usr/${PUNCHTALLY_DEMO_LIBDIR_NAME})

# The manual pages and the changelog, compressed as Debian wants them.
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
set(compressed)
foreach(page punchtally punchtally-report punchtally-portal punchtally-demo)
  configure_file(${CMAKE_SOURCE_DIR}/docs/man/${page}.1.in ${packaging_out}/man/${page}.1 @ONLY)
  add_custom_command(OUTPUT ${packaging_out}/man/${page}.1.gz
                     COMMAND gzip -9nf ${packaging_out}/man/${page}.1 -c > ${packaging_out}/man/${page}.1.gz
                     DEPENDS ${packaging_out}/man/${page}.1 ${CMAKE_SOURCE_DIR}/docs/man/${page}.1.in VERBATIM)
  list(APPEND compressed ${packaging_out}/man/${page}.1.gz)
endforeach()
add_custom_command(OUTPUT ${packaging_out}/changelog.gz
                   COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${packaging_out}/changelog.gz
                   DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(punchtally_package_files ALL DEPENDS ${compressed} ${packaging_out}/changelog.gz)

# The Debian package of the browser a build drives: Chromium is in Debian,
# Brave comes from Brave's own archive.
function(punchtally_browser_depends browser out)
  if(browser STREQUAL "/usr/bin/chromium")
    set(${out} "chromium, chromium-driver" PARENT_SCOPE)
  elseif(browser MATCHES "^/usr/bin/brave-browser")
    set(${out} "brave-browser, chromium-driver" PARENT_SCOPE)
  else()
    message(WARNING "No Debian package is known for the browser ${browser}; the package depends on chromium-driver only")
    set(${out} "chromium-driver" PARENT_SCOPE)
  endif()
endfunction()

# punchtally_package(<package> WINDOW <target> BROWSER <path> [DEMO] [EXCLUDE_FROM_ALL]): the install
# rules of one package, as the component of its name, and its cpack fields.
# EXCLUDE_FROM_ALL leaves it out of a plain `cmake --install` and `cpack`.
macro(punchtally_package package)
  cmake_parse_arguments(PKG "DEMO;EXCLUDE_FROM_ALL" "WINDOW;BROWSER" "" ${ARGN})
  set(exclude)
  if(PKG_EXCLUDE_FROM_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  set(out ${packaging_out}/${package})
  if(PKG_DEMO)
    set(DESKTOP_NAME "ROSNET Punchtally (demo)")
    set(DESKTOP_EXEC punchtally-demo)
    set(DESKTOP_ICON punchtally-demo)
    set(APPSTREAM_ID io.github.punchtally.punchtally_demo)
    set(APPSTREAM_FLAVOUR "This is the demo: it brings a stand-in portal with a sample week, so that the tool can be tried without a ROSNET account.")
    set(pages punchtally-demo punchtally-portal)
    install(TARGETS ${PKG_WINDOW} punchtally-portal RUNTIME DESTINATION ${PUNCHTALLY_DEMO_LIBDIR_NAME}
            COMPONENT ${package} ${exclude})
    configure_file(${CMAKE_SOURCE_DIR}/packaging/punchtally-demo.in ${out}/punchtally-demo @ONLY)
    install(PROGRAMS ${out}/punchtally-demo DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${package} ${exclude})
    set(summary "ROSNET Punchtally with a stand-in portal, to try it")
    set(description "${summary}
Punchtally prepares a restaurant's payroll hours from the ROSNET back-office
portal: it signs in through a real browser, runs the Employee Punch Report and
writes each employee's regular, weekend and overtime hours to a .docx
document.

This demo package brings a stand-in portal with a sample week and the
launcher punchtally-demo, which starts the portal and a window built for it.
It installs beside the punchtally package.")
  else()
    set(DESKTOP_NAME "ROSNET Punchtally")
    set(DESKTOP_EXEC punchtally)
    set(DESKTOP_ICON punchtally)
    set(APPSTREAM_ID io.github.punchtally.punchtally)
    set(APPSTREAM_FLAVOUR "This build signs in to the portal it was built for, and brings the offline converter punchtally-report.")
    set(pages punchtally punchtally-report)
    # The window is installed as punchtally whatever its target is named.
    install(PROGRAMS $<TARGET_FILE:${PKG_WINDOW}> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME punchtally
            COMPONENT ${package} ${exclude})
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
                    execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/punchtally\")
                  endif()" COMPONENT ${package} ${exclude})
    install(TARGETS punchtally-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${package} ${exclude})
    set(summary "payroll hours from the ROSNET Employee Punch Report")
    set(description "${summary}
Punchtally prepares a restaurant's payroll hours from the ROSNET back-office
portal: it signs in through a real browser, runs the Employee Punch Report for
the dates given, reads every punch and writes each employee's regular,
weekend, regular-overtime and weekend-overtime hours to a .docx document.

The portal's addresses were fixed when this package was built. The package
also holds punchtally-report, which turns a saved report into the same
document or a CSV file without a browser.")
  endif()
  set(APPSTREAM_BINARY ${DESKTOP_EXEC})
  configure_file(${CMAKE_SOURCE_DIR}/packaging/punchtally.desktop.in ${out}/${APPSTREAM_ID}.desktop @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/punchtally.metainfo.xml.in ${out}/${APPSTREAM_ID}.metainfo.xml @ONLY)
  install(FILES ${out}/${APPSTREAM_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          COMPONENT ${package} ${exclude})
  install(FILES ${out}/${APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          COMPONENT ${package} ${exclude})
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${size}x${size}/punchtally.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${DESKTOP_ICON}.png
            COMPONENT ${package} ${exclude})
  endforeach()
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/punchtally.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${DESKTOP_ICON}.svg COMPONENT ${package} ${exclude})
  foreach(page ${pages})
    install(FILES ${packaging_out}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
            COMPONENT ${package} ${exclude})
  endforeach()
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${packaging_out}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${package} ${exclude})

  # Relocations read-only before the program runs, as Debian's own builds link.
  target_link_options(${PKG_WINDOW} PRIVATE -Wl,-z,relro,-z,now)

  string(TOUPPER ${package} upper)
  punchtally_browser_depends("${PKG_BROWSER}" browser_depends)
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${package})
  set(CPACK_DEBIAN_${upper}_FILE_NAME DEB-DEFAULT)
  # The window needs Qt's X11 and Wayland platform plugins, which no library
  # it links pulls in.
  set(CPACK_DEBIAN_${upper}_PACKAGE_DEPENDS "qt6-qpa-plugins, ${browser_depends}")
  # "Open Document" hands the file to the desktop, which needs a program for .docx.
  set(CPACK_DEBIAN_${upper}_PACKAGE_RECOMMENDS "libreoffice-writer | abiword, xdg-utils")
  set(CPACK_DEBIAN_${upper}_DESCRIPTION "${description}")
  set(CPACK_DEBIAN_${upper}_PACKAGE_SECTION utils)
endmacro()

if(PUNCHTALLY_BUILD_APP)
  if(PUNCHTALLY_ROSNET_URL MATCHES "^http://127\\.0\\.0\\.1:${PUNCHTALLY_PORTAL_PORT}/")
    punchtally_package(punchtally-demo WINDOW punchtally BROWSER "${PUNCHTALLY_BROWSER_BINARY}" DEMO)
    set(CPACK_COMPONENTS_ALL punchtally-demo)

    # What a tenant's build packages, for the package check: the same objects
    # linked with example https addresses. Built only when asked for.
    punchtally_build_constants(punchtally_tenant_example_constants
      BROWSER /usr/bin/chromium ROSNET_URL https://rosnet.example.com/
      SELECT_URL https://rosnet.example.com/Report/Select/115 USERNAME payroll.office)
    set_target_properties(punchtally_tenant_example_constants PROPERTIES EXCLUDE_FROM_ALL ON)
    add_executable(punchtally_tenant_example EXCLUDE_FROM_ALL)
    target_link_libraries(punchtally_tenant_example PRIVATE punchtally_window_main)
    # Its own file name: a second program named punchtally would take over
    # the build's "punchtally" target name.
    set_target_properties(punchtally_tenant_example PROPERTIES PUNCHTALLY_BUILD_CONSTANTS punchtally_tenant_example_constants)
    punchtally_package(punchtally WINDOW punchtally_tenant_example BROWSER /usr/bin/chromium EXCLUDE_FROM_ALL)
  else()
    if(NOT PUNCHTALLY_ROSNET_URL MATCHES "^https://")
      message(WARNING "PUNCHTALLY_ROSNET_URL is not an https address: the portal password would cross the network in clear")
    endif()
    punchtally_package(punchtally WINDOW punchtally BROWSER "${PUNCHTALLY_BROWSER_BINARY}")
    set(CPACK_COMPONENTS_ALL punchtally)
  endif()
endif()

foreach(program punchtally-report punchtally-portal)
  target_link_options(${program} PRIVATE -Wl,-z,relro,-z,now)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_PACKAGE_VENDOR "ROSNET Punchtally developers")
set(CPACK_PACKAGE_CONTACT "${PUNCHTALLY_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PUNCHTALLY_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PUNCHTALLY_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies come from the binaries' own needs, with their versions.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
