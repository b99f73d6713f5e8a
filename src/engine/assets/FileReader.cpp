#include "engine/assets/FileReader.h"

#include "engine/assets/FileRead.h"

namespace engine {

FileReader::~FileReader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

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
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void FileReader::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        FileReadRequest job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        FileReadResult result{job.id, std::move(job.file), {}, {}};
        if (!ReadWholeFile(result.file.filePath, result.file.bytes, result.readError)) {
            if (result.readError.empty()) result.readError = "read failed";
        } else if (job.prepare) {
            try {
                job.prepare(result.file);
            } catch (const std::exception& e) {
                result.prepareError = e.what();
            }
        }
        lock.lock();
        finished_.push_back(std::move(result));
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

} // namespace engine
