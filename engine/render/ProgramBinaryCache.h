#pragma once
// Linked shader programs kept on disk as the driver's own binaries, so that a later run loads
// each program instead of compiling it: the GLSL compiler, its built-in functions and the
// several megabytes they take are then never started.
//
// One file per program, named after a digest of its two sources and of the driver (vendor,
// renderer, version), holding a checked header and the driver's binary; the header carries the
// same digest, so a file under another program's name is a miss. Files are read and written
// as RegularFile.h says: anything but a regular file in a program's place is a miss too. A file
// that is missing, damaged, or refused by the driver (after a driver update, say) is a miss: the
// caller compiles the program and stores it again. Without program binaries in the context (they
// need GL 4.1 or ARB_get_program_binary; WebGL has none), or with a folder that cannot be written,
// every call misses and nothing is written. Needs a current GL context.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class ProgramBinaryCache {
  public:
    explicit ProgramBinaryCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // A linked program made from the binary stored for these sources, or 0.
    unsigned Load(const char* vertexSource, const char* fragmentSource);
    // Writes the binary of the linked `program` made from these sources; false when it cannot.
    bool Store(const char* vertexSource, const char* fragmentSource, unsigned program);
    // Whether the context can give and take program binaries at all.
    bool Available();

    // The file that holds the program made from these sources.
    std::filesystem::path FileFor(const char* vertexSource, const char* fragmentSource);
    const std::filesystem::path& folder() const { return folder_; }

  private:
    uint64_t SourcesDigest(const char* vertexSource, const char* fragmentSource);

    std::filesystem::path folder_;
    int available_ = -1;  // -1 not asked yet
    std::string driver_;  // vendor, renderer and version of the context's driver
};

}  // namespace engine
