// The floor every window figure is compared with: SDL2 + OpenGL and nothing else. Opens the
// game's window (540 x 960, resizable, high-DPI aware, OpenGL 3.3 core), clears the colour
// buffer, presents one frame and quits. With --frames N it presents N frames, each only a
// colour clear and a swap, and prints one line of figures (the same line bench_game_window
// prints, so that the comparison script reads both alike):
//
//   frames=N drawn=1.000 area=1.000 mean_ms=M worst_ms=W cpu_ms=P cpu_per_s=C
//
// mean and worst are the wall times of single frames (the clear to the end of the swap); cpu is
// the process's processor time, every thread, over the wall time of the N frames (cpu_ms: per
// frame). With --paced
// each frame waits for the next sixtieth of a second as the game does (two sleeps, no spinning),
// so that cpu is what a window costs the battery at the game's rate. Nothing else runs in the
// loop (no event polling, no glFinish): the least any program drawing into this window spends.
//
// With --fill each frame also draws one flat, depth-tested quad over the whole window after the
// clear: the least a frame whose every pixel is new (a camera in motion) has to rasterize, and
// so the floor of the game's whole frames. --fill-share S draws it over the bottom S (0 to 1) of
// the window only: the floor of frames that draw that share of the screen.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

namespace {

// The colours of a frame, read back at the end to check that the frames were what was asked.
constexpr float kClear[3] = {0.2f, 0.3f, 0.4f};
constexpr float kFill[3] = {0.3f, 0.6f, 0.3f};

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A window-covering quad of one colour, its depth written; returns false if the driver refused.
bool PrepareFill(float share) {
    static const char* const kVertex =
        "#version 330 core\n"
        "uniform float top;\n"
        "const vec2 corners[4] = vec2[](vec2(-1, -1), vec2(1, -1), vec2(-1, 1), vec2(1, 1));\n"
        "void main() {\n"
        "    vec2 corner = corners[gl_VertexID];\n"
        "    gl_Position = vec4(corner.x, corner.y > 0.0 ? top : -1.0, 0.5, 1);\n"
        "}\n";
    static const char* const kFragment =
        "#version 330 core\n"
        "uniform vec3 fill;\n"
        "out vec4 colour;\n"
        "void main() { colour = vec4(fill, 1); }\n";
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertex}, std::pair{GL_FRAGMENT_SHADER, kFragment}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) return false;
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glUseProgram(program);
    glUniform1f(glGetUniformLocation(program, "top"), 2 * share - 1);
    glUniform3fv(glGetUniformLocation(program, "fill"), 1, kFill);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    return glGetError() == GL_NO_ERROR;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 1;
    bool paced = false;
    bool fill = false;
    float share = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
        if (std::strcmp(argv[i], "--paced") == 0) paced = true;
        if (std::strcmp(argv[i], "--fill") == 0) fill = true;
        if (std::strcmp(argv[i], "--fill-share") == 0 && i + 1 < argc) {
            fill = true;
            share = std::clamp(static_cast<float>(std::atof(argv[++i])), 0.01f, 1.0f);
        }
    }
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
    glClearColor(kClear[0], kClear[1], kClear[2], 1.0f);
    if (fill && !PrepareFill(share)) {
        std::fprintf(stderr, "bench_bare_window: the quad's program was refused\n");
        return 1;
    }
    const GLbitfield cleared_buffers =
        fill ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT;
    const auto drawFrame = [&] {
        glClear(cleared_buffers);
        if (fill) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    };
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::microseconds(1000000 / 60);
    const clock::time_point start = clock::now();
    const double cpuStart = ProcessorSeconds();
    clock::time_point next = start;
    double worst = 0;
    for (int i = 0; i < frames; ++i) {
        if (paced) {
            std::this_thread::sleep_until(next - std::chrono::milliseconds(1));
            std::this_thread::sleep_until(next);
        }
        const clock::time_point begin = clock::now();
        drawFrame();
        SDL_GL_SwapWindow(window);
        const clock::time_point end = clock::now();
        worst = std::max(worst, std::chrono::duration<double, std::milli>(end - begin).count());
        next = std::max(next + period, end);
    }
    const double seconds = std::chrono::duration<double>(clock::now() - start).count();
    const double cpu = ProcessorSeconds() - cpuStart;
    // The frames were what the figure claims (clears of the whole window, or the quad over it):
    // one more, read back.
    drawFrame();
    unsigned char pixel[4] = {};
    const int probeRow = fill ? static_cast<int>(height * share / 2) : height / 2;
    glReadPixels(width / 2, probeRow, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    const auto near = [](unsigned char got, float want) { return std::abs(got - want * 255) <= 1; };
    const float* want = fill ? kFill : kClear;
    const bool cleared = glGetError() == GL_NO_ERROR && near(pixel[0], want[0]) &&
                         near(pixel[1], want[1]) && near(pixel[2], want[2]);
    if (!cleared)
        std::fprintf(stderr, "bench_bare_window: the window does not show its frame (%d %d %d)\n",
                     pixel[0], pixel[1], pixel[2]);
    else if (frames > 1)
        std::printf(
            "frames=%d drawn=1.000 area=%.3f mean_ms=%.3f worst_ms=%.3f cpu_ms=%.3f "
            "cpu_per_s=%.4f\n",
            frames, fill ? share : 1.0f, seconds * 1000.0 / frames, worst, cpu * 1000.0 / frames,
            cpu / seconds);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return cleared ? 0 : 1;
}
