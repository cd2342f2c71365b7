#include "engine/render/ProgramBinaryCache.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/RegularFile.h"
#include "engine/render/FrameDigest.h"
#include "engine/render/Gl.h"

namespace engine {

namespace {

#if !defined(GS_GLES)
constexpr char kMagic[8] = {'G', 'S', 'P', 'R', 'O', 'G', '0', '2'};
// Far above any program the game links (tens of kilobytes): a bound, not a budget.
constexpr size_t kMaxFileBytes = 64u << 20;

// Before the driver's bytes. No padding: 8 + 8 + 4 + 4 + 8 bytes.
struct Header {
    char magic[8];
    uint64_t sources;  // digest of the driver and the two sources the program was built from
    uint32_t format;   // the driver's binary format
    uint32_t size;     // bytes of binary that follow
    uint64_t check;    // digest of those bytes
};
static_assert(sizeof(Header) == 32, "the header is written as it is laid out");

uint64_t Check(const char* binary, size_t size) {
    FrameDigest digest;
    digest.Add(static_cast<uint64_t>(size));
    digest.AddBytes(binary, size);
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

uint64_t ProgramBinaryCache::SourcesDigest(const char* vertexSource, const char* fragmentSource) {
    Available();  // reads the driver's names
    FrameDigest digest;
    AddText(digest, driver_.c_str());
    AddText(digest, vertexSource);
    AddText(digest, fragmentSource);
    return digest.value();
}

std::filesystem::path ProgramBinaryCache::FileFor(const char* vertexSource,
                                                  const char* fragmentSource) {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.glprogram",
                  static_cast<unsigned long long>(SourcesDigest(vertexSource, fragmentSource)));
    return folder_ / name;
}

unsigned ProgramBinaryCache::Load(const char* vertexSource, const char* fragmentSource) {
#if defined(GS_GLES)
    (void)vertexSource;
    (void)fragmentSource;
    return 0;
#else
    if (!Available()) return 0;
    const FileRead file = ReadRegularFile(FileFor(vertexSource, fragmentSource), kMaxFileBytes);
    Header header{};
    if (file.status != FileRead::Status::Read || file.bytes.size() < sizeof header) return 0;
    std::memcpy(&header, file.bytes.data(), sizeof header);
    const char* binary = file.bytes.data() + sizeof header;
    // A file copied under another program's name holds that program: its sources tell.
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 ||
        header.sources != SourcesDigest(vertexSource, fragmentSource) ||
        header.size != file.bytes.size() - sizeof header ||
        Check(binary, header.size) != header.check)
        return 0;

    const GLuint program = glCreateProgram();
    glProgramBinary(program, header.format, binary, static_cast<GLsizei>(header.size));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    // Refused (another driver's format, say): the error it raised is not the frame's.
    glGetError();
    glDeleteProgram(program);
    return 0;
#endif
}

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
    binary.resize(static_cast<size_t>(written));

    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.sources = SourcesDigest(vertexSource, fragmentSource);
    header.format = format;
    header.size = static_cast<uint32_t>(binary.size());
    header.check = Check(binary.data(), binary.size());
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) return false;
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(binary.data(), binary.size());
    // A run that reads the file meanwhile sees the old program or the new one, never half.
    std::string why;
    return WriteFileAtomically(FileFor(vertexSource, fragmentSource), bytes, why);
#endif
}

}  // namespace engine
