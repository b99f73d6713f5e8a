#pragma once
// A worker thread that reads files for asynchronous loads. It touches nothing but its
// own queues: requests go in and finished reads come out as plain values, which the
// main thread collects between frames. The thread starts on the first request.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct FileReadResult {
    uint64_t id = 0;
    bool ok = false;
    std::string error;
    std::vector<uint8_t> bytes;
};

class FileReader {
public:
    FileReader() = default;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;
    ~FileReader();

    void Request(uint64_t id, std::string filePath);
    // The reads finished since the last call, in the order they were asked for.
    std::vector<FileReadResult> TakeFinished();
    // Waits until every request so far is read; for tests and shutdown.
    void WaitIdle();

private:
    struct Job {
        uint64_t id;
        std::string filePath;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<FileReadResult> finished_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace engine
