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

void FileReader::Request(uint64_t id, std::string filePath) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({id, std::move(filePath)});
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
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        FileReadResult result;
        result.id = job.id;
        result.ok = ReadWholeFile(job.filePath, result.bytes, result.error);
        lock.lock();
        finished_.push_back(std::move(result));
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

} // namespace engine
