#pragma once
// Reading and writing the files the game keeps, on a folder that other programs (another copy
// of the game, a user's shell, an attacker with the same account) can change under it.
//
// Only regular files are read or written: a symbolic link, a FIFO, a device or a folder in a
// file's place is refused with the reason, so that a link to /dev/zero cannot grow the game to
// gigabytes, a FIFO cannot hang it, and a planted link cannot make it overwrite another file.
// Reads are bounded in size.
//
// A write goes to a temporary file that is created new (exclusively, never through a link)
// under a name unique to the process and the call, in the target's folder; it is flushed to
// the disk and renamed over the target, and the folder is flushed so that the rename lasts.
// Any number of writers, killed at any point, leave the old content or the new one, never an
// empty or partial file; a reader sees one or the other.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Which file a name held and how it stood: another write, by this process or any other, gives
// another stamp (a new file under the name, another size or modification time).
struct FileStamp {
    unsigned long long device = 0, inode = 0, size = 0;
    long long modifiedSeconds = 0, modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

struct FileRead {
    enum class Status { Read, Missing, Refused };
    Status status = Status::Missing;
    std::string bytes;   // when Read
    std::string reason;  // when Refused: why
    FileStamp stamp;     // when Read: of the file read
};

// The whole of `file` when it is a regular file of at most `maxBytes` bytes.
FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

// Replaces `target` (a regular file, or a name not yet taken) with `bytes`. On failure returns
// false with the reason in `error` and leaves the target as it was. `written`, when given, gets
// the stamp of the file written.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string& error, FileStamp* written = nullptr);

// The stamp of the regular file `file` names now; false when it names none.
bool StampOf(const std::filesystem::path& file, FileStamp& stamp);

// Opens `file` for appending, creating it when missing; -1 with the reason in `error` when it
// is anything but a regular file or cannot be opened. Never waits on a FIFO.
int OpenRegularForAppend(const std::filesystem::path& file, std::string& error);

// Removes the temporaries that writers of `target` left when they were killed mid-write: those
// of processes that no longer run. A live writer's temporary is never touched.
void RemoveAbandonedTemporaries(const std::filesystem::path& target);

}  // namespace engine
