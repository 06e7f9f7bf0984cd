// PosixFileSystem.cpp: reads that never block on special files, atomic private writes, folder
// locks.
#include "platform/backend/posix/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

std::string Why(int err) { return std::strerror(err); }

// Devices, sockets and FIFOs all become Other, so callers need not tell them apart.
FileSystem::Kind KindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return FileSystem::Kind::File;
    if (S_ISDIR(mode)) return FileSystem::Kind::Folder;
    return FileSystem::Kind::Other;
}

// write may take fewer bytes than it was offered, so the loop moves on by what was taken: of 10
// bytes with 4 accepted, `p` advances 4 and 6 are left. A signal before any byte was written just
// repeats the call. On false, errno still holds the reason for the caller's message.
bool WriteAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// "a/b/c" gives "a/b", a bare "c" gives "." and "/c" gives "/", so the result can be opened as a
// folder in each case.
std::string FolderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

const char* ModeName(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Why others than the player can write in the folder open as fd ("" when none can).
std::string ExposureOf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return "";
    if (st.st_uid != ::geteuid())
        return "it belongs to another user (uid " + std::to_string(st.st_uid) + ")";
    if ((st.st_mode & S_IWOTH) != 0) return "it is writable by every user";
    return "";
}

class FolderLock : public FileSystem::Lock {
public:
    FolderLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~FolderLock() override { ::close(fd_); }  // closing the descriptor drops the lock

    bool StillNamed() const override {
        struct stat held {
        }, named{};
        if (::fstat(fd_, &held) != 0 || ::stat(path_.c_str(), &named) != 0) return false;
        return held.st_nlink > 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
    }
    std::string Exposure() const override { return ExposureOf(fd_); }

private:
    int fd_;
    std::string path_;
};

// Together with the process id this keeps temp names apart when several threads write at once.
std::atomic<unsigned> g_tempCounter{0};

}  // namespace

// Only nothing, a regular file or a symlink to one is ever replaced: a rename over a device node
// or a FIFO would swap it for a plain file.
std::string PosixFileSystem::TargetProblem(const std::string& path, bool checkFolder) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0)
            return path + " is a symlink to nothing; it is left as it is";
        if (!S_ISREG(st.st_mode))
            return path + " is " + ModeName(st.st_mode) +
                   ", not a regular file; it is left as it is";
    } else if (errno != ENOENT && errno != ENOTDIR) {  // nothing there: the write says more
        return "cannot look at " + path + " (" + Why(errno) + ")";
    }
    if (!checkFolder) return "";
    // A missing folder is made by the write; one that is there must take a new file.
    const std::string folder = FolderOf(path);
    if (::stat(folder.c_str(), &st) != 0)
        return errno == ENOENT ? "" : "cannot use folder " + folder + " (" + Why(errno) + ")";
    if (!S_ISDIR(st.st_mode)) return folder + " is not a folder";
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot create a file in folder " + folder + " (" + Why(errno) + ")";
    return "";
}

FileSystem::Kind PosixFileSystem::KindOf(const std::string& path, bool followLinks) {
    struct stat st {};
    int r = followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    // Only a path that does not exist counts as Missing. Another failure, such as a folder that
    // may not be searched, gives Other, so a caller does not mistake it for a free name. A
    // dangling link is Missing when followed and Other when not.
    if (r != 0) return errno == ENOENT || errno == ENOTDIR ? Kind::Missing : Kind::Other;
    return KindOfMode(st.st_mode);
}

std::optional<std::string> PosixFileSystem::ReadFile(const std::string& path, std::size_t maxBytes,
                                                     std::string& error) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = "cannot be opened (" + Why(errno) + ")";
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "is a folder, not a regular file" : "is not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        error = "is larger than " + std::to_string(maxBytes) + " bytes";
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot be read (" + Why(errno) + ")";
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > maxBytes) {  // grew while we read it
            error = "is larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return text;
}

std::string PosixFileSystem::WriteAtomically(const std::string& path, const std::string& bytes,
                                             bool privateFile) {
    if (std::string problem = TargetProblem(path); !problem.empty()) return problem;
    const mode_t mode = privateFile ? 0600 : 0644;
    std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" +
                      std::to_string(g_tempCounter.fetch_add(1));
    // Exclusive and not through a link: a planted file or symlink under this name is never
    // written through.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return "cannot create a file in folder " + FolderOf(path) + " (" + Why(errno) + ")";
    std::string error;
    // A private file must not be widened by the umask; a shared one honours it, as any new file.
    if (privateFile && ::fchmod(fd, mode) != 0)
        error = "cannot set the mode of a temp file for " + path + " (" + Why(errno) + ")";
    else if (!WriteAll(fd, bytes))
        error = "cannot write " + path + " (" + Why(errno) + ")";
    else if (::fsync(fd) != 0)
        error = "cannot sync " + path + " (" + Why(errno) + ")";
    if (::close(fd) != 0 && error.empty())
        error = "cannot close a temp file for " + path + " (" + Why(errno) + ")";
    // Again just before the rename: the target may have changed while the temp was written.
    if (error.empty()) error = TargetProblem(path);
    if (error.empty() && ::rename(tmp.c_str(), path.c_str()) != 0)
        error = "cannot rename a temp file over " + path + " (" + Why(errno) + ")";
    if (!error.empty()) {
        ::unlink(tmp.c_str());
        return error;
    }
    // Makes the rename itself durable. Some file systems refuse to sync a folder; the new file
    // is already in place for every reader, so that is not worth failing the save over.
    int dfd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        (void)::fsync(dfd);
        ::close(dfd);
    }
    return "";
}

std::string PosixFileSystem::Append(const std::string& path, const std::string& bytes,
                                    bool privateFile) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW,
                          privateFile ? 0600 : 0644);
    if (fd < 0) return "cannot open " + path + ": " + Why(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return path + " is not a regular file";
    }
    // A line torn by an earlier writer (a full disk, a kill) is ended first, so ours is whole.
    std::string text;
    char last = '\n';
    if (st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') text = "\n";
    text += bytes;
    ssize_t n;
    do {
        n = ::write(fd, text.data(), text.size());
    } while (n < 0 && errno == EINTR);
    const int err = n < 0 ? errno : ENOSPC;
    if (n != static_cast<ssize_t>(text.size())) {
        // Cut off what did get written: a reader never sees half a line of ours.
        if (n > 0) (void)::ftruncate(fd, st.st_size);
        ::close(fd);
        return "cannot append to " + path + ": " + Why(err);
    }
    ::close(fd);
    return "";
}

std::int64_t PosixFileSystem::SizeOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

std::string PosixFileSystem::MakeFolder(const std::string& path, bool privateFolder) {
    if (path.empty()) return "no folder given";
    const mode_t mode = privateFolder ? 0700 : 0755;
    // Parents first; only folders made here get the mode, an existing one is left as it is.
    std::string sofar;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        sofar = path.substr(0, pos);
        if (sofar.empty() || sofar == "/") continue;
        if (::mkdir(sofar.c_str(), mode) == 0) {
            // Only a private folder is forced to its mode; a shared one honours the umask.
            if (privateFolder && ::chmod(sofar.c_str(), mode) != 0)
                return "cannot set the mode of " + sofar + " (" + Why(errno) + ")";
        } else if (errno != EEXIST) {
            return "cannot create " + sofar + " (" + Why(errno) + ")";
        }
    }
    if (KindOf(path) != Kind::Folder) return path + " is not a folder";
    return "";
}

std::optional<FileStamp> PosixFileSystem::Stamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    // Joins seconds and nanoseconds into one number: 2 s and 5 ns become 2000000005.
    auto ns = [](const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; };
    FileStamp s;
    s.modifiedNs = ns(st.st_mtim);
    s.changedNs = ns(st.st_ctim);
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) == 0) {
        // File times tick in steps of a few milliseconds; a second is far beyond any step.
        const std::int64_t latest = std::max(s.modifiedNs, s.changedNs);
        // A file changed 0.4 s ago gives 400000000 and is not settled: another write could still
        // fall in the same clock step and leave equal times. A file time ahead of the clock gives
        // a negative difference, so it is not settled either.
        s.settled = ns(now) - latest >= 1000000000;
    }
    return s;
}

// Entries come in the order the system returns them, unsorted. An empty folder gives an empty
// list, while nullopt means it could not be opened.
std::optional<std::vector<FileSystem::Entry>> PosixFileSystem::List(const std::string& folder,
                                                                    std::string& error) {
    DIR* d = ::opendir(folder.c_str());
    if (!d) {
        error = "cannot be listed (" + Why(errno) + ")";
        return std::nullopt;
    }
    std::vector<Entry> out;
    while (const dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        std::string path = folder;
        path += '/';
        path += name;
        // KindOf follows links here, so a link to a folder is listed as Folder and a dangling one
        // as Missing.
        out.push_back({name, KindOf(path)});
    }
    ::closedir(d);
    return out;
}

// An existing file at `to` is replaced, as POSIX rename does.
std::string PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return Why(errno);
    return "";
}

// unlink removes a link itself, not its target, and does not remove folders.
std::string PosixFileSystem::Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return Why(errno);
    return "";
}

std::string PosixFileSystem::Absolute(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    // If the path cannot be made absolute, it is returned as given, so callers get no error.
    return ec ? path : p.string();
}

std::optional<std::string> PosixFileSystem::Canonical(const std::string& path, std::string& error) {
    std::error_code ec;
    // The weak form resolves links in the part of the path that exists and accepts a remainder
    // that does not.
    fs::path p = fs::weakly_canonical(path, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    return p.string();
}

std::unique_ptr<FileSystem::Lock> PosixFileSystem::LockFolder(const std::string& folder,
                                                              std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open " + folder + " (" + Why(errno) + ")";
        return nullptr;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            // Anyone who can open the folder can lock it: blame the game only where only the
            // player could have.
            const std::string exposure = ExposureOf(fd);
            error = exposure.empty() ? "in use by another copy of the game"
                                     : "in use by another process (" + exposure +
                                           ", so that need not be a copy of the game)";
        } else {
            error = "cannot lock " + folder + " (" + Why(errno) + ")";
        }
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<FolderLock>(fd, folder);
}
