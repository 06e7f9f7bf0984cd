// SaveWriter.cpp: the writer thread's loop and its hand-over with the main thread.
#include "platform/storage/SaveWriter.h"

// Stop joins any earlier thread first, so files_, path_ and private_ change only while no loop is
// reading them; Run reads them without the lock.
void SaveWriter::Start(FileSystem& files, std::string path, bool privateFile) {
    Stop();
    files_ = &files;
    path_ = std::move(path);
    private_ = privateFile;
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
}

void SaveWriter::Stop() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;  // the loop writes what is pending before it ends
    }
    wake_.notify_all();
    thread_.join();
}

void SaveWriter::Submit(std::string bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A snapshot still waiting is overwritten here and never yields a Result.
        pending_ = std::move(bytes);
    }
    wake_.notify_all();
}

std::vector<SaveWriter::Result> SaveWriter::Collect() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Result> out;
    out.swap(results_);
    return out;
}

void SaveWriter::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Without a thread nothing would ever clear pending_, so waiting would not end.
    if (!thread_.joinable()) return;
    done_.wait(lock, [this] { return !pending_ && !busy_; });
}

bool SaveWriter::Idle() {
    std::lock_guard<std::mutex> lock(mutex_);
    return !pending_ && !busy_;
}

void SaveWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stop_; });
        // Testing pending_ rather than stop_ lets a snapshot handed over just before Stop still be
        // written.
        if (!pending_) break;  // stop with nothing left to write
        std::string bytes = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        // The disk write runs unlocked so Submit and Collect never wait for it; busy_ covers the
        // gap, as pending_ is already empty.
        lock.unlock();
        std::string error = files_->WriteAtomically(path_, bytes, private_);
        lock.lock();
        busy_ = false;
        results_.push_back({std::move(bytes), std::move(error)});
        // A snapshot submitted during the write keeps waiters asleep for another round.
        if (!pending_) done_.notify_all();
    }
    done_.notify_all();
}
