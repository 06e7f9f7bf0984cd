// Stop signals end a run politely: the frame is finished, the quit step runs, the save and the
// dump are written, and the exit status says which signal it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/driver/StopSignals.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// True once the process catches SIGHUP: only our handler does, so its frame loop is running.
bool CatchesHangUp(pid_t pid) {
    std::istringstream status(Read("/proc/" + std::to_string(pid) + "/status"));
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) & 1u);
    return false;
}

// Starts bin/tapserve in dir with the window (offscreen) or headless, output into files there.
pid_t StartGame(const fs::path& dir, const std::vector<std::string>& args) {
    const std::string bin = std::string(TAPSERVE_BINARY_DIR) + "/bin/tapserve";
    std::vector<std::string> words{bin};
    words.insert(words.end(), args.begin(), args.end());
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    if (::chdir(dir.c_str()) != 0) ::_exit(120);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("LP_NUM_THREADS", "2", 1);
    const int out = ::open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) ::_exit(121);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    ::execv(bin.c_str(), argv.data());
    ::_exit(122);
}

// The exit status, or -1 when it did not end within the time (it is killed then).
int WaitFor(pid_t pid, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int raw = 0;
    while (::waitpid(pid, &raw, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &raw, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(StopSignals, EachSignalStopsTheHeadlessRunAndTheWindowAfterTheQuitStep) {
    const fs::path dir =
        fs::temp_directory_path() / ("tapserve-signals-" + std::to_string(::getpid()));
    for (const bool window : {false, true}) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(std::string(window ? "window, " : "headless, ") + ::strsignal(signal));
            fs::remove_all(dir);
            fs::create_directories(dir / "save");
            // A score that only the quit step puts back to 0.
            std::ofstream(dir / "save" / "prefs.json")
                << R"({"version": 1, "values": {"Score": {"float": 7.5}}})";
            std::ofstream(dir / "long.txt") << "wait 100000000\n";
            std::vector<std::string> args{"--save-dir", "save", "--frames", "100000000"};
            if (!window)
                args.insert(args.end(),
                            {"--headless", "--script", "long.txt", "--dump-state", "end.json"});
            const pid_t pid = StartGame(dir, args);
            ASSERT_GT(pid, 0);
            // Stopped once the game plays: its handlers are in, and the game controller (whose
            // quit step is looked for) has saved its first values.
            auto playing = [&] {
                return CatchesHangUp(pid) &&
                       Read(dir / "save" / "prefs.json").find("PlayerName") != std::string::npos;
            };
            for (int i = 0; i < 3000 && !playing(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ::kill(pid, signal);
            EXPECT_EQ(WaitFor(pid, std::chrono::seconds(60)), StopSignals::ExitStatus(signal))
                << Read(dir / "out.txt");
            const auto saved = nlohmann::json::parse(Read(dir / "save" / "prefs.json"));
            EXPECT_EQ(saved["values"]["Score"]["float"], 0.0) << "the quit step ran and was saved";
            if (!window) {
                const auto dump = nlohmann::json::parse(Read(dir / "end.json"));
                EXPECT_GT(dump["frame"].get<long>(), 0);
            }
        }
    }
    fs::remove_all(dir);
}

TEST(StopSignals, ASecondSignalWhileStoppingEndsTheProcessAtOnce) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        StopSignals::Install();
        ::raise(SIGTERM);
        if (StopSignals::Caught() != SIGTERM) ::_exit(1);
        ::raise(SIGINT);
        ::_exit(2);  // not reached: the second signal ends it
    }
    EXPECT_EQ(WaitFor(pid, std::chrono::seconds(10)), StopSignals::ExitStatus(SIGINT));
}

}  // namespace
