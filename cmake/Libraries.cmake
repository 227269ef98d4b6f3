find_package(PkgConfig REQUIRED)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    fontconfig glesv2 imgui openal pangocairo sdl2 sndfile sqlite3 stb)

find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
set(NAVIGATION_LIBRARIES ${RECAST} ${DETOUR})

find_package(benchmark REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(PNG REQUIRED)
find_package(GTest REQUIRED)
find_package(pugixml REQUIRED)
find_package(yaml-cpp REQUIRED)
