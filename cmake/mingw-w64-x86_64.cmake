# CMake toolchain for the native Windows build: Debian's MinGW-w64 (x86_64, POSIX threads,
# GCC 12), linked statically so an .exe needs only the DLLs that Windows itself ships, and run
# under Wine through scripts/wine-run.sh when CTest (add_test, gtest_discover_tests) starts it.
#
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# Libraries come from the cross prefix that scripts/windows-deps.sh fills (libjpeg-turbo,
# GoogleTest): $WENDRIX_WINDOWS_DEPS/prefix (default build/windows-deps/prefix), or
# WENDRIX_WINDOWS_PREFIX (cache or environment) to name another.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_VERSION 10.0)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_wendrix_triplet x86_64-w64-mingw32)
# The -posix variants: the -win32 ones have no std::thread or std::mutex.
set(CMAKE_C_COMPILER ${_wendrix_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_wendrix_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_wendrix_triplet}-windres)
# The target's binutils, named rather than derived from the compiler's name, so that no host
# tool is ever taken; the gcc-ar wrappers also index archives of LTO objects.
find_program(CMAKE_AR ${_wendrix_triplet}-gcc-ar-posix)
find_program(CMAKE_RANLIB ${_wendrix_triplet}-gcc-ranlib-posix)
find_program(CMAKE_NM ${_wendrix_triplet}-gcc-nm-posix)
find_program(CMAKE_OBJDUMP ${_wendrix_triplet}-objdump)
find_program(CMAKE_OBJCOPY ${_wendrix_triplet}-objcopy)
find_program(CMAKE_STRIP ${_wendrix_triplet}-strip)
find_program(CMAKE_LINKER ${_wendrix_triplet}-ld)

# libgcc, libstdc++ and winpthread linked in: no libstdc++-6.dll, libgcc_s_seh-1.dll or
# libwinpthread-1.dll beside the program. -static for the whole link, since the compiler adds
# -lpthread by itself and -static-libgcc/-static-libstdc++ would leave winpthread a DLL.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# Libraries, headers and CMake packages only from the cross prefix, never the host's /usr nor
# whatever other Debian packages put into /usr/x86_64-w64-mingw32; programs from the host.
# The compiler still finds the Windows import libraries itself, so
# target_link_libraries(... user32 comctl32) works as usual.
if(NOT WENDRIX_WINDOWS_PREFIX)
  if(DEFINED ENV{WENDRIX_WINDOWS_PREFIX})
    set(WENDRIX_WINDOWS_PREFIX "$ENV{WENDRIX_WINDOWS_PREFIX}")
  elseif(DEFINED ENV{WENDRIX_WINDOWS_DEPS})
    get_filename_component(WENDRIX_WINDOWS_PREFIX "$ENV{WENDRIX_WINDOWS_DEPS}/prefix" ABSOLUTE)
  else()
    get_filename_component(WENDRIX_WINDOWS_PREFIX
      "${CMAKE_CURRENT_LIST_DIR}/../build/windows-deps/prefix" ABSOLUTE)
  endif()
endif()
set(CMAKE_FIND_ROOT_PATH "${WENDRIX_WINDOWS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config, where a project uses it, must not answer with the host's packages either.
set(ENV{PKG_CONFIG_LIBDIR} "${WENDRIX_WINDOWS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Test programs run under Wine, in the project's own prefix and display (see the script).
get_filename_component(_wendrix_wine_run "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh" ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${_wendrix_wine_run}")
