// The floor every window figure is compared with: SDL2 + OpenGL and nothing else. Opens the
// game's window (540 x 960, resizable, high-DPI aware, OpenGL 3.3 core), clears the colour
// buffer, presents one frame and quits. With --frames N it presents N frames, each only a
// colour clear and a swap, and prints the mean frame time: the bare cost of a clear-and-present
// on this machine's GL. Nothing else runs in the loop (no event polling, no glFinish), so the
// figure is the least any program drawing into this window can spend.
#include <GL/gl.h>
#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    int frames = 1;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::atoi(argv[i + 1]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        std::fprintf(stderr, "SDL_GL_CreateContext: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);  // read back below
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The frames were what the figure claims, clears of the whole window: one more, read back.
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    const auto near = [](unsigned char got, float want) { return std::abs(got - want * 255) <= 1; };
    const bool cleared = glGetError() == GL_NO_ERROR && near(pixel[0], 0.2f) && near(pixel[1], 0.3f) &&
                         near(pixel[2], 0.4f);
    if (!cleared)
        std::fprintf(stderr, "bench_bare_window: the window was not cleared (%d %d %d)\n", pixel[0],
                     pixel[1], pixel[2]);
    else if (frames > 1)
        std::printf("bare frame: %.3f ms over %d frames\n", seconds * 1000.0 / frames, frames);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return cleared ? 0 : 1;
}
