# Every library comes from Debian packages installed by scripts/setup.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(spdlog CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(GTest REQUIRED)
if(ZS_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Debian's Bullet CMake config has broken paths: pkg-config is reliable.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# Recast/Detour ship neither pkg-config nor a CMake config.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(recastnavigation INTERFACE)
target_include_directories(recastnavigation SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recastnavigation INTERFACE
  ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)

# Unicode case mapping and text decoding.
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc)

# The game's font: found through fontconfig, measured and drawn with FreeType.
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)

if(ZS_BUILD_DESKTOP)
  find_package(SDL2 CONFIG REQUIRED)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
  pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
  pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
endif()
