// The bare page the figures measure the game's page against (web/browser-test/figures.mjs): the
// same shell, flags and WebGL 2 context as the game's, and each frame only a clear of the whole
// canvas (at the device's full pixel ratio) that the browser then shows: what the browser, its
// compositor and the GPU process cost before the game draws anything.
#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

namespace {

long frames = 0;

void Frame() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = static_cast<int>(std::lround(cssWidth * ratio));
    const int height = static_cast<int>(std::lround(cssHeight * ratio));
    int shownWidth = 0, shownHeight = 0;
    emscripten_get_canvas_element_size("#canvas", &shownWidth, &shownHeight);
    if (width != shownWidth || height != shownHeight)
        emscripten_set_canvas_element_size("#canvas", width, height);
    glViewport(0, 0, width, height);
    // A colour that changes every frame, so that every frame is a new picture to show.
    const float shade = static_cast<float>(frames % 64) / 255.0f;
    glClearColor(0.19f + shade, 0.66f, 0.85f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (frames++ == 0) EM_ASM(if (Module.gsFirstFrame) Module.gsFirstFrame(););
}

}  // namespace

int main() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = EM_FALSE;
    attributes.enableExtensionsByDefault = EM_FALSE;  // as the game's context
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context("#canvas", &attributes);
    if (context <= 0) {
        // The JavaScript of EM_JS and EM_ASM is no C++: clang-format would write "=>" as "= >".
        // clang-format off
        EM_ASM(if (Module.gsShowProblem) Module.gsShowProblem('this browser offers no WebGL 2'););
        // clang-format on
        return 1;
    }
    emscripten_webgl_make_context_current(context);
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
