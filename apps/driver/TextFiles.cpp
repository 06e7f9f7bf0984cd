// TextFiles.cpp: bounded reads of regular files; writes through the atomic replacement.
#include "apps/driver/TextFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/backend/posix/PosixFileSystem.h"

namespace fs = std::filesystem;

namespace {

std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Closes on every path out.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::string ReadTextFile(const std::string& path, std::string& out, std::size_t maxBytes) {
    out.clear();
    // O_NONBLOCK: opening a FIFO must not wait for a writer; fstat below refuses it anyway.
    Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) return Errno("cannot be read");
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) return Errno("cannot be read");
    if (S_ISDIR(st.st_mode)) return "is a folder, not a file";
    if (!S_ISREG(st.st_mode)) return "is not a regular file";
    std::string tooLarge =
        "is larger than the " + std::to_string(maxBytes / 1024) + " KiB an input file may have";
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Errno("cannot be read");
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        // The file may grow while we read it.
        if (out.size() > maxBytes) {
            out.clear();
            return tooLarge;
        }
    }
    return "";
}

std::string WriteTextFile(const std::string& path, const std::string& text) {
    PosixFileSystem files;
    fs::path p(path);
    if (p.has_parent_path())
        if (std::string why = files.MakeFolder(p.parent_path().string(), false); !why.empty())
            return why;
    return files.WriteAtomically(path, text, false);
}

std::string OutputTargetProblem(const std::string& path) {
    return PosixFileSystem::TargetProblem(path, true);
}
