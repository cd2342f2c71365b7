/*
 * Saves a linked program as a small header plus the driver's bytes, and rebuilds it from that file
 * later. Load and Store both find the file through FileFor, whose name digests the driver text and
 * both sources, so a changed shader or driver leads to another file. Load checks the header, size
 * and digest before handing the bytes to GL, and returns 0 on any mismatch. Available is asked
 * first, as it also fills the driver text that the name depends on.
 */
#include "engine/render/ProgramBinaryCache.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/render/FrameDigest.h"
#include "engine/render/Gl.h"

namespace engine {

namespace {

#if !defined(GS_GLES)
// Compared first on loading, so a file with another layout is turned down before its other fields
// are used.
constexpr char kMagic[8] = {'G', 'S', 'P', 'R', 'O', 'G', '0', '1'};

// Before the driver's bytes. No padding: 8 + 4 + 4 + 8 bytes.
struct Header {
    char magic[8];
    uint32_t format;  // the driver's binary format
    uint32_t size;    // bytes of binary that follow
    uint64_t check;   // digest of those bytes
};
static_assert(sizeof(Header) == 24, "the header is written as it is laid out");

// Store writes this value and Load recomputes it, so bytes damaged on disk are noticed before the
// driver gets them.
uint64_t Check(const std::vector<char>& binary) {
    FrameDigest digest;
    digest.Add(static_cast<uint64_t>(binary.size()));
    digest.AddBytes(binary.data(), binary.size());
    return digest.value();
}
#endif

// The length goes in first so that neighbouring texts cannot run together: "ab" then "c" differs
// from "a" then "bc". Null counts as empty text.
void AddText(FrameDigest& digest, const char* text) {
    const size_t length = text ? std::strlen(text) : 0;
    digest.Add(static_cast<uint64_t>(length));
    digest.AddBytes(text, length);
}

}  // namespace

bool ProgramBinaryCache::Available() {
#if defined(GS_GLES)
    return false;  // WebGL offers no program binaries
#else
    // Asked once per cache; running this block again would append the names to driver_ a second
    // time and change every file name.
    if (available_ < 0) {
        GLint formats = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        available_ = formats > 0 ? 1 : 0;
        for (GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
            const auto* text = reinterpret_cast<const char*>(glGetString(name));
            driver_ += text ? text : "";
            driver_ += '\n';
        }
    }
    return available_ == 1;
#endif
}

std::filesystem::path ProgramBinaryCache::FileFor(const char* vertexSource,
                                                  const char* fragmentSource) {
    Available();  // reads the driver's names
    FrameDigest digest;
    AddText(digest, driver_.c_str());
    AddText(digest, vertexSource);
    AddText(digest, fragmentSource);
    char name[32];
    // Sixteen hex digits, ten characters of suffix and the terminator take 27 of the 32 bytes.
    std::snprintf(name, sizeof name, "%016llx.glprogram",
                  static_cast<unsigned long long>(digest.value()));
    return folder_ / name;
}

unsigned ProgramBinaryCache::Load(const char* vertexSource, const char* fragmentSource) {
#if defined(GS_GLES)
    (void)vertexSource;
    (void)fragmentSource;
    return 0;
#else
    if (!Available()) return 0;
    // Opened at the end, so that tellg gives the file's length.
    std::ifstream in(FileFor(vertexSource, fragmentSource), std::ios::binary | std::ios::ate);
    if (!in) return 0;
    const std::streamoff length = in.tellg();
    Header header{};
    if (length < static_cast<std::streamoff>(sizeof header)) return 0;
    in.seekg(0);
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    // The stated size must match the file before it sizes a buffer: a 1024-byte file has to claim
    // exactly 1000 bytes. A damaged size therefore cannot cause a huge allocation.
    if (!in || std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 ||
        static_cast<std::streamoff>(header.size) != length - static_cast<std::streamoff>(sizeof header))
        return 0;
    std::vector<char> binary(header.size);
    in.read(binary.data(), static_cast<std::streamsize>(binary.size()));
    if (!in || Check(binary) != header.check) return 0;

    const GLuint program = glCreateProgram();
    glProgramBinary(program, header.format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // Ownership passes to the caller, who must delete the program.
    if (linked) return program;
    // Refused (another driver's format, say): the error it raised is not the frame's.
    glGetError();
    glDeleteProgram(program);
    return 0;
#endif
}

// Failure leaves the program itself untouched, so the caller can go on drawing with it.
bool ProgramBinaryCache::Store(const char* vertexSource, const char* fragmentSource,
                               unsigned program) {
#if defined(GS_GLES)
    (void)vertexSource;
    (void)fragmentSource;
    (void)program;
    return false;
#else
    if (!Available() || !program) return false;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return false;
    std::vector<char> binary(static_cast<size_t>(length));
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, length, &written, &format, binary.data());
    if (written <= 0) return false;
    // The driver may write fewer bytes than it announced; the size and digest must cover only the
    // real ones.
    binary.resize(static_cast<size_t>(written));

    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.format = format;
    header.size = static_cast<uint32_t>(binary.size());
    header.check = Check(binary);
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) return false;
    // Written beside the file and renamed over it: a run that reads it meanwhile sees the old
    // program or the new one, never half of one.
    const std::filesystem::path file = FileFor(vertexSource, fragmentSource);
    std::filesystem::path part = file;
    part += "." + std::to_string(::getpid()) + ".part";
    {
        // The stream lives in its own block so that the file is closed before it is renamed.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(binary.data(), static_cast<std::streamsize>(binary.size()));
        // A failed write leaves the stream in a failed state, so this one test covers both writes
        // and the flush.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(part, error);
            return false;
        }
    }
    // The temporary file sits in the same folder, which keeps the rename within one file system.
    std::filesystem::rename(part, file, error);
    if (!error) return true;
    std::filesystem::remove(part, error);
    return false;
#endif
}

}  // namespace engine
