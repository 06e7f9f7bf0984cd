// EventJournal.cpp: append-only writes with O_APPEND, so each line lands whole.
#include "platform/packages/nuvari/EventJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Nuvari {

std::string AppendJournalLine(const std::string& folder, const std::string& line,
                              std::int64_t limitBytes) {
    const std::string path = folder + "/events.jsonl";
    const std::string text = line + "\n";
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        st.st_size + static_cast<std::int64_t>(text.size()) > limitBytes) {
        const std::string old = folder + "/events.1.jsonl";
        if (std::rename(path.c_str(), old.c_str()) != 0)
            return "cannot rotate " + path + ": " + std::strerror(errno);
    }
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return "cannot open " + path + ": " + std::strerror(errno);
    const ssize_t n = ::write(fd, text.data(), text.size());
    const int err = errno;
    ::close(fd);
    if (n != static_cast<ssize_t>(text.size()))
        return "cannot append to " + path + ": " + std::strerror(n < 0 ? err : EIO);
    return "";
}

}  // namespace Nuvari
