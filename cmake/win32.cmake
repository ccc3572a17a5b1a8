# Toolchain: 32-bit Windows through MinGW-w64, everything linked statically.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

# SSE2 rounds every step to 64 bits, as other systems do; the x87's extra precision could move a cent. Windows and its
# programs align the stack to 4 bytes only.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT}")
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)

execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../scripts/lib/win32-libraries"
    OUTPUT_VARIABLE PELMO_WIN32_LIBRARIES OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# MinGW's own libraries are left to the linker, which honours -static; CMake would prefer their DLLs.
set(CMAKE_FIND_ROOT_PATH "${PELMO_WIN32_LIBRARIES}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(OPENSSL_USE_STATIC_LIBS ON)
set(ZLIB_USE_STATIC_LIBS ON)
set(ENV{PKG_CONFIG_LIBDIR} "${PELMO_WIN32_LIBRARIES}/lib/pkgconfig")
set(PKG_CONFIG_ARGN --static CACHE STRING "Arguments to supply to pkg-config")
