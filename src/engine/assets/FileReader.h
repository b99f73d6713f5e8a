#pragma once
// A worker thread that reads files for asynchronous loads, and runs the loaders'
// preparation steps on what it read. It touches nothing but its own queues and the
// files it is handed: requests go in and finished files come out as plain values,
// which the main thread collects between frames. The thread starts on the first request;
// the browser build, which has none, reads when the finished files are collected.
#include "engine/assets/AssetFile.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct FileReadRequest {
    uint64_t id = 0;
    // Path, extension and file path set; the bytes are read into it.
    AssetFile file;
    std::function<void(AssetFile&)> prepare;
};

struct FileReadResult {
    uint64_t id = 0;
    AssetFile file;
    // Empty unless reading or preparing failed.
    std::string readError;
    std::string prepareError;
};

class FileReader {
public:
    FileReader() = default;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;
    ~FileReader();

    void Request(FileReadRequest request);
    // The reads finished since the last call, in the order they were asked for.
    std::vector<FileReadResult> TakeFinished();
    // Waits until every request so far is read; for tests and shutdown.
    void WaitIdle();

private:
    static FileReadResult Read(FileReadRequest job);
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<FileReadRequest> jobs_;
    std::vector<FileReadResult> finished_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace engine
