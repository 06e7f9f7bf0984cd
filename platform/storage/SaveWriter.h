// SaveWriter.h: writes snapshots of saved data on a thread of its own, newest first.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/FileSystem.h"

/// Takes whole-file snapshots from the main thread and writes each with
/// FileSystem::WriteAtomically, so the frame never waits for a disk. A snapshot handed over
/// while an older one still waits replaces it (only the newest matters); one being written is
/// finished first. Results are collected on the main thread, so logging stays there.
class SaveWriter {
public:
    struct Result {
        std::string bytes;  // what was written (or not)
        std::string error;  // empty: written
    };

    SaveWriter() = default;
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    ~SaveWriter() { Stop(); }

    /// Starts the thread; files must outlive Stop.
    void Start(FileSystem& files, std::string path, bool privateFile);
    /// Waits for what was handed over, then ends the thread. Results stay collectable.
    void Stop();
    bool Running() const { return thread_.joinable(); }

    /// Hands over a snapshot; never waits for the disk.
    void Submit(std::string bytes);
    /// The results of the writes finished since the last call, oldest first; never waits.
    std::vector<Result> Collect();
    /// Waits until every snapshot handed over is written or has failed.
    void Wait();
    /// Nothing handed over is still waiting or being written.
    bool Idle();

private:
    void Run();

    FileSystem* files_ = nullptr;
    std::string path_;
    bool private_ = false;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;  // the thread: work or stop
    std::condition_variable done_;  // waiters: the thread went idle
    std::optional<std::string> pending_;
    bool busy_ = false;
    bool stop_ = false;
    std::vector<Result> results_;
};
