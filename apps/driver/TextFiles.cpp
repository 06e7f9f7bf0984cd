// TextFiles.cpp: bounded reads of regular files, exclusive temp files for atomic writes.
#include "apps/driver/TextFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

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
    std::error_code ec;
    fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    // A name no other writer uses: the process, a per-process counter and a random part.
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    const std::string tmp = path + ".tmp." + std::to_string(::getpid()) + "." +
                            std::to_string(counter++) + "." + std::to_string(salt);
    Fd f{::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
    if (f.fd < 0) return Errno("cannot create a temp file");
    std::string why;
    for (std::size_t done = 0; done < text.size() && why.empty();) {
        ssize_t n = ::write(f.fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            why = Errno("cannot write");
        else
            done += static_cast<std::size_t>(n);
    }
    const int closed = ::close(f.fd);
    f.fd = -1;
    if (why.empty() && closed != 0) why = Errno("cannot write");
    if (why.empty() && ::rename(tmp.c_str(), path.c_str()) != 0) why = Errno("cannot replace it");
    if (!why.empty()) ::unlink(tmp.c_str());
    return why;
}
