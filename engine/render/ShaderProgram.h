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

    // Needs a current GL context. Built in two halves: Begin hands the sources to the driver and
    // asks for the link without waiting for either; Finish waits and returns false (and logs) on a
    // compile or link error. A driver that compiles beside the caller (a browser's GPU process)
    // does it meanwhile. The sources must outlive Finish.
    void Begin(const std::string& name, const char* vertexSource, const char* fragmentSource,
               ProgramBinaryCache* cache = nullptr);
    bool Finish();
    bool pending() const { return pending_; }
    void Destroy();
    bool valid() const { return program_ != 0; }
    // Whether the last Begin took the program from its cache rather than compiling it.
    bool loaded() const { return loaded_; }
    unsigned id() const { return program_; }
    void Use() const;
    // -1 when the program has no such active uniform.
    int Uniform(const char* name) const;

  private:
    void DeleteShaders();

    unsigned program_ = 0;
    bool loaded_ = false;
    // Between Begin and Finish: what Finish needs to report and to store.
    bool pending_ = false;
    unsigned vertex_ = 0, fragment_ = 0;
    std::string name_;
    const char* vertexSource_ = nullptr;
    const char* fragmentSource_ = nullptr;
    ProgramBinaryCache* cache_ = nullptr;
};

}  // namespace engine
