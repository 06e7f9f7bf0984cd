// LevelCheckWorkers.cpp: fork one worker per job; each takes the next unchecked level from a
// shared counter (one slow level does not hold up a whole share) and sends its results back
// over a pipe as JSON lines; the parent puts them back in file order.
#include "apps/driver/LevelCheckWorkers.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <new>
#include <nlohmann/json.hpp>

namespace {

nlohmann::json ToJson(std::size_t index, const LevelCheckResult& r) {
    nlohmann::json taps = nlohmann::json::array();
    for (const Tap& t : r.taps) taps.push_back({t.row, t.column});
    return {
        {"index", index},         {"ok", r.ok},   {"undecided", r.undecided}, {"reason", r.reason},
        {"warnings", r.warnings}, {"taps", taps}, {"share", r.randomWinShare}};
}

void FromJson(const nlohmann::json& j, LevelCheckResult& r) {
    r.ok = j.at("ok").get<bool>();
    r.undecided = j.at("undecided").get<bool>();
    r.reason = j.at("reason").get<std::string>();
    r.warnings = j.at("warnings").get<std::vector<std::string>>();
    r.randomWinShare = j.at("share").get<double>();
    for (const auto& t : j.at("taps")) r.taps.push_back({t.at(0).get<int>(), t.at(1).get<int>()});
}

// write may take only part of the bytes or be interrupted by a signal, so the loop goes on from
// what was accepted.
bool WriteAll(int fd, const std::string& s) {
    for (std::size_t done = 0; done < s.size();) {
        ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

using Counter = std::atomic<std::size_t>;
// An atomic that needs a lock could keep it outside the mapping, where each process would have its
// own copy.
static_assert(Counter::is_always_lock_free, "the counter is shared between processes");

[[noreturn]] void Work(int fd, const std::vector<std::string>& files, const LevelCheckOptions& o,
                       Counter* next) {
    int status = 0;
    // fetch_add returns the old value, so no index is handed out twice. Each worker oversteps the
    // end once before it stops: with 5 files and 3 workers the counter can reach 8.
    for (std::size_t i; status == 0 && (i = next->fetch_add(1)) < files.size();)
        if (!WriteAll(fd, ToJson(i, CheckLevel(files, i, o)).dump() + "\n")) status = 1;
    ::close(fd);
    // No exit handlers or static destructors: they belong to the parent.
    ::_exit(status);
}

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;  // bytes of an unfinished line
};

// The next level to check, shared by the workers through an anonymous shared mapping.
class SharedCounter {
public:
    SharedCounter() {
        void* p = ::mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE,
                         MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (p != MAP_FAILED) counter_ = new (p) Counter(0);
    }
    ~SharedCounter() {
        if (counter_) ::munmap(counter_, sizeof(Counter));
    }
    SharedCounter(const SharedCounter&) = delete;
    SharedCounter& operator=(const SharedCounter&) = delete;
    Counter* Get() const { return counter_; }  // nullptr when it could not be mapped

private:
    Counter* counter_ = nullptr;
};

// Up to n workers, each with the read end of its pipe; fewer when a pipe or fork fails.
std::vector<Worker> StartWorkers(std::size_t n, const std::vector<std::string>& files,
                                 const LevelCheckOptions& o, Counter* next) {
    std::fflush(nullptr);  // nothing buffered may be written twice
    std::vector<Worker> workers;
    for (std::size_t k = 0; k < n; ++k) {
        int p[2];
        if (::pipe(p) != 0) break;
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(p[0]);
            for (const Worker& w : workers) ::close(w.fd);
            Work(p[1], files, o, next);
        }
        ::close(p[1]);
        if (pid < 0) {
            ::close(p[0]);
            break;
        }
        workers.push_back({pid, p[0], {}});
    }
    return workers;
}

// Results in file order, as the workers send them, until every pipe is closed.
class ResultsInOrder {
public:
    explicit ResultsInOrder(const std::vector<std::string>& files)
        : out_(files.size()), done_(files.size(), false) {
        for (std::size_t i = 0; i < files.size(); ++i) out_[i].file = files[i];
    }
    void ReadAll(std::vector<Worker>& workers) {
        std::vector<pollfd> fds;
        fds.reserve(workers.size());
        for (const Worker& w : workers) fds.push_back({w.fd, POLLIN, 0});
        for (std::size_t open = fds.size(); open > 0;) {
            if (::poll(fds.data(), fds.size(), -1) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            for (std::size_t k = 0; k < fds.size(); ++k)
                if (fds[k].fd >= 0 && (fds[k].revents & (POLLIN | POLLHUP | POLLERR)) &&
                    !ReadSome(fds[k].fd, workers[k].pending)) {
                    ::close(fds[k].fd);
                    fds[k].fd = -1;
                    --open;
                }
        }
    }
    bool Done(std::size_t i) const { return done_[i]; }
    LevelCheckResult& At(std::size_t i) { return out_[i]; }
    std::vector<LevelCheckResult> Take() { return std::move(out_); }

private:
    // False once the pipe is at its end (or broken).
    bool ReadSome(int fd, std::string& pending) {
        char buf[65536];
        ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR) return true;
        if (got <= 0) return false;
        pending.append(buf, static_cast<std::size_t>(got));
        for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
            TakeLine(pending.substr(0, nl));
            pending.erase(0, nl + 1);
        }
        return true;
    }
    void TakeLine(const std::string& line) {
        try {
            nlohmann::json j = nlohmann::json::parse(line);
            std::size_t i = j.at("index").get<std::size_t>();
            if (i < out_.size() && !done_[i]) {
                FromJson(j, out_[i]);
                done_[i] = true;
            }
        } catch (const nlohmann::json::exception&) {
            // A torn line from a dying worker: its level stays unchecked and says so later.
        }
    }

    std::vector<LevelCheckResult> out_;
    std::vector<bool> done_;
};

// Waits for every worker; how the last one that failed died, or "" when none did.
std::string ReapWorkers(const std::vector<Worker>& workers) {
    std::string death;
    for (const Worker& w : workers) {
        int status = 0;
        while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFSIGNALED(status))
            death = "the check's worker process died of signal " + std::to_string(WTERMSIG(status));
        else if ((!WIFEXITED(status) || WEXITSTATUS(status) != 0) && death.empty())
            death = "the check's worker process failed";
    }
    return death;
}

}  // namespace

int ProcessorCount() {
    long n = ::sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

std::vector<LevelCheckResult> CheckLevelsInWorkers(const std::vector<std::string>& files,
                                                   const LevelCheckOptions& o, int jobs) {
    const std::size_t n = std::min<std::size_t>(jobs > 1 ? jobs : 1, files.size());
    if (n <= 1) return CheckLevels(files, o);
    const SharedCounter next;
    if (!next.Get()) return CheckLevels(files, o);
    std::vector<Worker> workers = StartWorkers(n, files, o, next.Get());
    if (workers.empty()) return CheckLevels(files, o);

    ResultsInOrder results(files);
    results.ReadAll(workers);
    // A level a dead worker had taken is failed with how it died; one no worker reached (they
    // all stopped early) is checked here.
    const std::string death = ReapWorkers(workers);
    const std::size_t taken = std::min(next.Get()->load(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (results.Done(i)) continue;
        if (i < taken && !death.empty())
            results.At(i).reason = death;
        else
            results.At(i) = CheckLevel(files, i, o);
    }
    return results.Take();
}
