#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

namespace engine {

namespace {

// Why a node that is not a regular file is refused; empty for a regular file.
std::string NotRegular(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return std::strerror(EISDIR);
    if (S_ISLNK(mode)) return "a symbolic link, not a regular file";
    if (S_ISFIFO(mode)) return "a FIFO, not a regular file";
    if (S_ISCHR(mode)) return "a character device, not a regular file";
    if (S_ISBLK(mode)) return "a block device, not a regular file";
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
    return "not a regular file";
}

std::string LastError() {
    return std::strerror(errno);
}

// The reason open() gave, where ELOOP under O_NOFOLLOW means the name is a link.
std::string OpenError(int error) {
    return error == ELOOP ? NotRegular(S_IFLNK) : std::string(std::strerror(error));
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// "<name>.<pid>-<n>.tmp": unique per process (the pid) and per write within it (n), so that
// two writers, or two threads, never share one.
std::string TemporaryPrefix(const std::filesystem::path& target) {
    return target.filename().string() + ".";
}

std::filesystem::path NewTemporaryName(const std::filesystem::path& target) {
    static std::atomic<unsigned long> counter{0};
    return FolderOf(target) / (TemporaryPrefix(target) + std::to_string(::getpid()) + "-" +
                               std::to_string(counter.fetch_add(1)) + ".tmp");
}

// Creates a new temporary for `target`; -1 with errno set when none can be made.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& name) {
    // A name already taken (a file planted there, say) is skipped, never opened.
    for (int attempt = 0; attempt < 64; ++attempt) {
        name = NewTemporaryName(target);
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

FileStamp StampFrom(const struct stat& info) {
    return {
        static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
        static_cast<unsigned long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
        static_cast<long long>(info.st_mtim.tv_nsec)};
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;  // a file system without folder handles (the browser's) has nothing to flush
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    FileRead result;
    auto refuse = [&](const std::string& why) {
        result.status = FileRead::Status::Refused;
        result.reason = why;
        result.bytes.clear();
        return result;
    };
    // Non-blocking, so that opening a FIFO returns at once; it is then refused by its type.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return result;
        return refuse(OpenError(errno));
    }
    struct stat info {};
    std::string why = ::fstat(fd, &info) != 0 ? LastError() : NotRegular(info.st_mode);
    if (why.empty() && static_cast<unsigned long long>(info.st_size) > maxBytes)
        why = "larger than " + std::to_string(maxBytes) + " bytes";
    char chunk[16384];
    while (why.empty()) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno != EINTR) why = LastError();
            continue;
        }
        result.bytes.append(chunk, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (result.bytes.size() > maxBytes)
            why = "larger than " + std::to_string(maxBytes) + " bytes";
    }
    ::close(fd);
    if (!why.empty()) return refuse(why);
    result.status = FileRead::Status::Read;
    result.stamp = StampFrom(info);
    return result;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string& error, FileStamp* written) {
    auto fail = [&](const std::string& why) {
        error = why;
        return false;
    };
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0) {
        if (const std::string why = NotRegular(info.st_mode); !why.empty()) return fail(why);
    } else if (errno != ENOENT) {
        return fail(LastError());
    }
    std::filesystem::path temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0) return fail(LastError());
    std::string why;
    if (!WriteAll(fd, bytes))
        why = LastError();
    else if (::fsync(fd) != 0)
        why = LastError();
    // Taken from the temporary, which the rename below puts under the target's name as it is.
    struct stat mine {};
    if (why.empty() && written && ::fstat(fd, &mine) != 0) why = LastError();
    if (::close(fd) != 0 && why.empty()) why = LastError();
    if (why.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) why = LastError();
    if (!why.empty()) {
        ::unlink(temporary.c_str());
        return fail(why);
    }
    SyncFolder(FolderOf(target));
    if (written) *written = StampFrom(mine);
    return true;
}

bool StampOf(const std::filesystem::path& file, FileStamp& stamp) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    stamp = StampFrom(info);
    return true;
}

int OpenRegularForAppend(const std::filesystem::path& file, std::string& error) {
    const int fd = ::open(
        file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    std::string why = fd < 0 ? OpenError(errno) : std::string();
    struct stat info {};
    if (fd >= 0) why = ::fstat(fd, &info) != 0 ? LastError() : NotRegular(info.st_mode);
    // A regular file never blocks; the writes that follow need not handle EAGAIN.
    if (fd >= 0 && why.empty() && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        why = LastError();
    if (why.empty()) return fd;
    if (fd >= 0) ::close(fd);
    error = why;
    return -1;
}

void RemoveAbandonedTemporaries(const std::filesystem::path& target) {
#if defined(__EMSCRIPTEN__)
    (void)target;  // one process per page: nobody else's temporaries to find
#else
    const std::string prefix = TemporaryPrefix(target);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(FolderOf(target), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - 4, 4, ".tmp") != 0)
            continue;
        long pid = 0;
        const char* first = name.data() + prefix.size();
        const auto [rest, problem] = std::from_chars(first, name.data() + name.size(), pid);
        if (problem != std::errc() || rest == first || *rest != '-' || pid <= 0) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(it->path().c_str());
    }
#endif
}

}  // namespace engine
