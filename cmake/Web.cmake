# The web build (Emscripten): the host's header-only libraries through include folders of
# their own (never the whole /usr/include, which would bring glibc's headers into the sysroot's
# place), stb's implementations compiled here, WebGL 2 in place of desktop OpenGL, and Bullet
# built from Debian's source package by scripts/build-web-bullet.sh.
set(GS_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(GS_BUILD_BENCH OFF CACHE BOOL "" FORCE)

# clang 14 names its coroutines experimental and warns at every co_await; engine/core/Coroutine.h
# is the one place that knows.
target_compile_options(gs_options INTERFACE -Wno-deprecated-experimental-coroutine)
# The toolkit's parsers and the preference store throw; Emscripten ignores exceptions unless
# asked. WebAssembly's own exceptions, not Emscripten's JavaScript ones: those route every call
# that might throw through a JavaScript trampoline (a quarter of the start-up's time went there)
# and make the module larger.
target_compile_options(gs_options INTERFACE -fwasm-exceptions)
target_link_options(gs_options INTERFACE -fwasm-exceptions)

set(GS_WEB_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${GS_WEB_HEADERS})
foreach(folder glm nlohmann)
  file(CREATE_LINK /usr/include/${folder} ${GS_WEB_HEADERS}/${folder} SYMBOLIC)
endforeach()

add_library(glm::glm INTERFACE IMPORTED GLOBAL)
target_include_directories(glm::glm SYSTEM INTERFACE ${GS_WEB_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${GS_WEB_HEADERS})

add_library(gs_web_stb STATIC ${CMAKE_SOURCE_DIR}/web/StbImplementation.c)
target_include_directories(gs_web_stb SYSTEM PUBLIC /usr/include/stb)
add_library(stb::stb ALIAS gs_web_stb)

add_library(gs_web_gl INTERFACE)
target_compile_definitions(gs_web_gl INTERFACE GS_GLES=1)
target_link_options(gs_web_gl INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
add_library(OpenGL::GL ALIAS gs_web_gl)

# Bullet: the libraries built from Debian's source, headers from the same tree.
set(GS_WEB_BULLET_DIR ${CMAKE_SOURCE_DIR}/build/web-bullet CACHE PATH
  "Bullet built for the web by scripts/build-web-bullet.sh")
add_library(gs_web_bullet INTERFACE)
target_include_directories(gs_web_bullet SYSTEM INTERFACE ${GS_WEB_BULLET_DIR}/include/bullet)
target_link_libraries(gs_web_bullet INTERFACE
  ${GS_WEB_BULLET_DIR}/lib/libBulletDynamics.a ${GS_WEB_BULLET_DIR}/lib/libBulletCollision.a
  ${GS_WEB_BULLET_DIR}/lib/libLinearMath.a)
add_library(PkgConfig::BULLET ALIAS gs_web_bullet)

# Emscripten's link step runs its JavaScript tools under node and needs Debian's node-acorn,
# which lives in /usr/share/nodejs: a Node.js from elsewhere does not search there.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "env NODE_PATH=/usr/share/nodejs")
