# Cross-building for 64-bit Windows with Debian's mingw-w64 compilers (the POSIX thread model, for
# std::thread). scripts/build-windows.sh uses this file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAMBLIT_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAMBLIT_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAMBLIT_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TAMBLIT_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TAMBLIT_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs carry their C++ and thread run-time with them: one .exe that runs as it is.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests and scripts run the programs through Wine.
find_program(TAMBLIT_WINE NAMES wine wine64 PATHS /usr/lib/wine)
if(TAMBLIT_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TAMBLIT_WINE})
endif()
