# The cook is optimised and unsanitised in every preset and uses nothing of the engine: whenever it is
# rebuilt differently, all content is cooked again.
pkg_check_modules(CookLibraries REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml sndfile stb)
file(GLOB cookSources CONFIGURE_DEPENDS tools/cook/*.cpp)
add_executable(cook ${cookSources})
target_compile_options(cook PRIVATE -O2 -g0 -fno-sanitize=all)
target_link_options(cook PRIVATE -fno-sanitize=all)
target_link_libraries(cook PRIVATE PkgConfig::CookLibraries fmt::fmt)

# A target that brings a folder of the build up to date. The cook itself works out what has changed.
function(add_cooked_folder target sources folder)
    add_custom_target(${target} ALL
        COMMAND cook ${sources} ${CMAKE_BINARY_DIR}/${folder}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        COMMENT "Cooking ${sources}")
endfunction()

add_cooked_folder(cooked-data content data)
add_cooked_folder(cooked-fixture tests/fixture fixture)
