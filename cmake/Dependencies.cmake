# The third-party libraries. Each shows only in the platform file that wraps it.
find_package(PkgConfig REQUIRED)
set(PELMO_LIBRARIES cairo libjpeg libcurl openssl zlib pugixml)
pkg_check_modules(PelmoBoletoLibraries REQUIRED IMPORTED_TARGET ${PELMO_LIBRARIES})
find_package(nlohmann_json REQUIRED)
