# The third-party libraries. Each shows only in the platform file that wraps it.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PelmoBoletoLibraries REQUIRED IMPORTED_TARGET cairo libjpeg libcurl openssl zlib pugixml)
find_package(nlohmann_json REQUIRED)
