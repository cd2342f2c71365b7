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

GLuint StartCompile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    const std::string text = Dialect(source);
    const char* dialect = text.c_str();
    glShaderSource(shader, 1, &dialect, nullptr);
    glCompileShader(shader);
    return shader;
}

// Logs the compiler's message when `shader` did not compile; whether it did.
bool Compiled(const std::string& name, GLenum type, GLuint shader) {
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
        Log::Error("Shader " + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   ": " + InfoLog(shader, glGetShaderiv, glGetShaderInfoLog));
    return ok;
}
}  // namespace

ShaderProgram::~ShaderProgram() {
    Destroy();
}

void ShaderProgram::DeleteShaders() {
    if (vertex_) glDeleteShader(vertex_);
    if (fragment_) glDeleteShader(fragment_);
    vertex_ = fragment_ = 0;
}

void ShaderProgram::Destroy() {
    DeleteShaders();
    pending_ = false;
    if (program_) glDeleteProgram(program_);
    program_ = 0;
}

void ShaderProgram::Begin(const std::string& name, const char* vertexSource,
                          const char* fragmentSource, ProgramBinaryCache* cache) {
    Destroy();
    loaded_ = false;
    if (cache) {
        if (const unsigned stored = cache->Load(vertexSource, fragmentSource)) {
            program_ = stored;
            loaded_ = true;
            return;
        }
    }
    name_ = name;
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    cache_ = cache;
    vertex_ = StartCompile(GL_VERTEX_SHADER, vertexSource);
    fragment_ = StartCompile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex_);
    glAttachShader(program_, fragment_);
#if !defined(GS_GLES)
    if (cache && cache->Available())
        glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
#endif
    // A program whose shaders did not compile fails its link; Finish then reports the compile.
    glLinkProgram(program_);
    pending_ = true;
}

bool ShaderProgram::Finish() {
    if (!pending_) return program_ != 0;
    pending_ = false;
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        // The first failing step is the one to report, as a build that stopped there would.
        if (Compiled(name_, GL_VERTEX_SHADER, vertex_) &&
            Compiled(name_, GL_FRAGMENT_SHADER, fragment_))
            Log::Error("Shader " + name_ +
                       " (link): " + InfoLog(program_, glGetProgramiv, glGetProgramInfoLog));
        Destroy();
        return false;
    }
    DeleteShaders();
    if (cache_) cache_->Store(vertexSource_, fragmentSource_, program_);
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
