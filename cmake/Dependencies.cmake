# The installed libraries, each as a target named PkgConfig::<name>. packages.txt lists where they come from.

find_package(PkgConfig REQUIRED)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(jsoncpp REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(luajit REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(minizip REQUIRED IMPORTED_TARGET minizip zlib)
pkg_check_modules(openssl REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(pango REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)

# The tolua++ runtime, with LuaJIT in place of the plain Lua that its package brings along.
add_library(tolua INTERFACE)
target_link_libraries(tolua INTERFACE tolua++5.1 PkgConfig::luajit)

# Several JDKs may be installed; the Java part is compiled and run with this one.
set(VELLAMORA_JDK /usr/lib/jvm/default-java CACHE PATH "The JDK that builds and runs the Java part")
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE ${VELLAMORA_JDK}/include ${VELLAMORA_JDK}/include/linux)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
