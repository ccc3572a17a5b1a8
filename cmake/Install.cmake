# `cmake --install`: both libraries, their headers, and a package for `find_package(PelmoBoleto)`.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(headers ${CMAKE_INSTALL_INCLUDEDIR}/PelmoBoleto)
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/PelmoBoleto)

install(TARGETS PelmoBoleto Pelmo.Boleto EXPORT PelmoBoleto INCLUDES DESTINATION ${headers})
install(FILES src/interface/PelmoBoleto.h DESTINATION ${headers})
install(DIRECTORY src/banks src/model src/platform src/print src/webservice DESTINATION ${headers}
    FILES_MATCHING PATTERN *.h PATTERN *.inc PATTERN linux EXCLUDE PATTERN windows EXCLUDE)

install(EXPORT PelmoBoleto NAMESPACE PelmoBoleto:: FILE PelmoBoletoTargets.cmake DESTINATION ${package})
configure_file(cmake/PelmoBoletoConfig.cmake.in PelmoBoletoConfig.cmake @ONLY)
write_basic_package_version_file(PelmoBoletoConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/PelmoBoletoConfig.cmake ${PROJECT_BINARY_DIR}/PelmoBoletoConfigVersion.cmake
    DESTINATION ${package})
