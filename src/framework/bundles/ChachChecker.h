#pragma once
// Fetches ahead the downloaded bundles a list file names, so they are on disk before
// the game asks for them. Each line of the list is "address;version;size;tags"; a line
// whose tags are all set (or that has none) and whose version is not on disk yet is
// downloaded, one after another, with the progress in bytes.
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>

namespace Nimbra::Bundles {

class ChachChecker {
public:
    struct Pair {
        std::string name;
        int version = 1;
        int32_t size = 0;
    };
    struct Status {
        int32_t currentDownoadedBytes = 0;
        int32_t currentDownloadNeed = 0;
        int32_t totalDownoadedBytes = 0;
        int32_t totalDownloadNeed = 0;
    };

    static void Init();
    static void SetTag(const std::string& tag);
    // True when every piece of the comma-separated list is a set tag.
    static bool CheckTags(const std::string& tagsString);
    // Reads the list and starts; onComplite(true) once everything is on disk, false when
    // some download failed. A missing list is reported and never completes.
    static void BeginCheck(const std::string& listFilePath,
                           std::function<void(const Status&)> onDownloadProgress,
                           std::function<void(bool)> onComplite);
    static void DownloadNextElement(bool repeat);
    static void OnDownloadProgressChanged(float currentProgress);

    static int32_t totalDownloadNeed();
    static int32_t totalDownloadComplited();
    static int QueuedCount();
};

} // namespace Nimbra::Bundles
