/*
 * Moves read requests from jobs_ through Read into finished_, where TakeFinished picks them up. In
 * the threaded build Run does this on a worker, and mutex_ guards both queues and the two flags;
 * wake_ tells the worker of work or shutdown, and idle_ tells WaitIdle that nothing is left. In
 * the browser build TakeFinished and WaitIdle do the reading themselves.
 */
#include "engine/assets/FileReader.h"

#include "engine/assets/FileRead.h"
#include "engine/platform/LaterContent.h"

#include <filesystem>

namespace engine {

FileReader::~FileReader() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, or the worker could test it, miss the notify and sleep for good.
        // Requests still queued are dropped, but a read under way finishes before the join.
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

#ifdef __EMSCRIPTEN__

// The browser build has no threads: the files are in memory already, so the reads
// run when the main loop collects them, a frame after they were asked for. A file
// that is not there yet but may come with the later content waits for it.
void FileReader::Request(FileReadRequest request) { jobs_.push_back(std::move(request)); }

std::vector<FileReadResult> FileReader::TakeFinished() {
    // Set aside in a second queue, since putting them back into jobs_ would keep this loop from
    // ending.
    std::deque<FileReadRequest> waiting;
    while (!jobs_.empty()) {
        FileReadRequest job = std::move(jobs_.front());
        jobs_.pop_front();
        std::error_code ec;
        if (!std::filesystem::exists(job.file.filePath, ec) && LaterContentArriving()) {
            FetchLaterContent();
            waiting.push_back(std::move(job));
            continue;
        }
        finished_.push_back(Read(std::move(job)));
    }
    jobs_ = std::move(waiting);
    return std::exchange(finished_, {});
}

// Does not wait for later content: a file not there yet gets a read error.
void FileReader::WaitIdle() {
    while (!jobs_.empty()) {
        FileReadRequest job = std::move(jobs_.front());
        jobs_.pop_front();
        finished_.push_back(Read(std::move(job)));
    }
}

#else

void FileReader::Request(FileReadRequest request) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(request));
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

std::vector<FileReadResult> FileReader::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void FileReader::WaitIdle() {
    std::unique_lock lock(mutex_);
    // busy_ covers the job that has left the queue but has no result yet.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

#endif

FileReadResult FileReader::Read(FileReadRequest job) {
    FileReadResult result{job.id, std::move(job.file), {}, {}};
    if (!ReadWholeFile(result.file.filePath, result.file.bytes, result.readError)) {
        // An empty readError means success to the receiver, so a failure must carry some text.
        if (result.readError.empty()) result.readError = "read failed";
    } else if (job.prepare) {
        try {
            job.prepare(result.file);
        } catch (const std::exception& e) {
            // Handed on as text, because an exception leaving the worker thread would end the
            // program.
            result.prepareError = e.what();
        }
    }
    return result;
}

void FileReader::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        FileReadRequest job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Unlocked while reading, so that Request and TakeFinished need not wait for the disk.
        lock.unlock();
        FileReadResult result = Read(std::move(job));
        lock.lock();
        // Stored under the same lock that clears busy_, so once WaitIdle returns, TakeFinished has
        // every result.
        finished_.push_back(std::move(result));
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

} // namespace engine
