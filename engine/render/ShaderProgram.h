#pragma once
// A linked vertex + fragment program. Compilation and link errors go to the log with the
// shader's name and the driver's message; the program then reads as not valid. Given a
// ProgramBinaryCache, a program stored there is loaded instead of compiled, and one compiled is
// stored for the next run.
#include <string>

namespace engine {

class ProgramBinaryCache;

class ShaderProgram {
  public:
    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // Needs a current GL context. Returns false (and logs) on a compile or link error.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
               ProgramBinaryCache* cache = nullptr);
    void Destroy();
    bool valid() const { return program_ != 0; }
    // Whether the last Build took the program from its cache rather than compiling it.
    bool loaded() const { return loaded_; }
    unsigned id() const { return program_; }
    void Use() const;
    // -1 when the program has no such active uniform.
    int Uniform(const char* name) const;

  private:
    unsigned program_ = 0;
    bool loaded_ = false;
};

}  // namespace engine
