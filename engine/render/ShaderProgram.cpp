/*
 * Turns a pair of GLSL sources into a linked GL program, either from a stored binary or by
 * compiling and linking, after which the result is offered to the cache. A failed compile or link
 * is logged and leaves program_ at 0, for which Uniform answers -1. The GL context must be current
 * for building, use and the destruction of a built program.
 */
#include "engine/render/ShaderProgram.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/ProgramBinaryCache.h"

namespace engine {

namespace {
// The compiler's or the linker's log of a shader or a program.
template <class GetLength, class GetLog>
std::string InfoLog(GLuint object, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so that an empty log still reads as a terminated string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1));
    getLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

// The shaders are written in GLSL 3.30 core. GLSL ES 3.00 (WebGL 2) reads the same bodies
// once the version line names it and floats and ints have a default precision.
std::string Dialect(const char* source) {
#if defined(GS_GLES)
    constexpr std::string_view kDesktop = "#version 330 core\n";
    const std::string_view text = source;
    // The version line must come first in a shader, so it is replaced, not preceded; a source that
    // starts otherwise passes unchanged.
    if (text.substr(0, kDesktop.size()) == kDesktop)
        return "#version 300 es\nprecision highp float;\nprecision highp int;\n" +
               std::string(text.substr(kDesktop.size()));
#endif
    return source;
}

// Returns 0 after logging a failure; otherwise the caller must delete the shader.
GLuint Compile(const std::string& name, GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    const std::string text = Dialect(source);
    const char* dialect = text.c_str();
    glShaderSource(shader, 1, &dialect, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::Error("Shader " + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   ": " + InfoLog(shader, glGetShaderiv, glGetShaderInfoLog));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

ShaderProgram::~ShaderProgram() {
    Destroy();
}

void ShaderProgram::Destroy() {
    if (program_) glDeleteProgram(program_);
    program_ = 0;
}

bool ShaderProgram::Build(const std::string& name, const char* vertexSource,
                          const char* fragmentSource, ProgramBinaryCache* cache) {
    // The old program goes first, so a failed rebuild leaves none.
    Destroy();
    loaded_ = false;
    if (cache) {
        // Looked up by the sources as given, before Dialect, just as Store files them below.
        if (const unsigned stored = cache->Load(vertexSource, fragmentSource)) {
            program_ = stored;
            loaded_ = true;
            return true;
        }
    }
    // Both stages compile before either is checked, so one run logs the errors of both.
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
#if !defined(GS_GLES)
    // The hint takes effect at linking, so it has to be set before glLinkProgram.
    if (cache && cache->Available())
        glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
#endif
    glLinkProgram(program);
    // Still attached, the shaders are only marked here and go when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("Shader " + name +
                   " (link): " + InfoLog(program, glGetProgramiv, glGetProgramInfoLog));
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    if (cache) cache->Store(vertexSource, fragmentSource, program);
    return true;
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

int ShaderProgram::Uniform(const char* name) const {
    // GL also gives -1 for a name that is not an active uniform, and setting location -1 is
    // silently ignored.
    return program_ ? glGetUniformLocation(program_, name) : -1;
}

}  // namespace engine
