# Desktop integration and the Debian package. Each program brings its own
# install rule; this adds the menu entry and the icon, and makes `cpack` build
# a .deb that installs under /usr.
include(GNUInstallDirs)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/punchtally.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/punchtally.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME punchtally)
set(CPACK_PACKAGE_VENDOR "ROSNET Punchtally")
set(CPACK_PACKAGE_CONTACT "Punchtally maintainers <punchtally@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Payroll hours from the ROSNET Employee Punch Report, as a Word summary")
set(CPACK_PACKAGE_DESCRIPTION
    "Signs in to the ROSNET back-office portal in a real browser, runs the Employee Punch Report and writes each employee's regular, weekend and overtime hours to a .docx document. Includes the offline report converter and a stand-in portal for trying the tool.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The window needs Qt's X11/Wayland platform plugins, which libqt6widgets6
# does not pull in; the stand-in portal links cpp-httplib. The browser is driven
# through chromedriver, which brings Chromium with it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6, libqt6charts6, qt6-qpa-plugins, libcurl4, libzip4, libpugixml1v5, libcpp-httplib0.11, chromium-driver")
include(CPack)
