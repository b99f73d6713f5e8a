#pragma once
// The analytics service of this build: every event, error and advert revenue becomes
// one JSON line in a file of the data folder ("analytics.jsonl"). The file is bounded:
// when a line would take it past the limit, it becomes "analytics.old.jsonl" (the one
// before goes) and a new file starts, so the two never hold more than twice the limit.
#include "framework/statistic/AnalyticsService.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace Nimbra::Statistic {

class AnalyticsFile : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOldFileName = "analytics.old.jsonl";
    static constexpr uintmax_t kDefaultLimitBytes = 512 * 1024;

    // The clock gives Unix milliseconds; by default the framework's clock.
    explicit AnalyticsFile(std::filesystem::path folder, uintmax_t limitBytes = kDefaultLimitBytes,
                           std::function<int64_t()> utcMilliseconds = nullptr);

    void SetSendingEnabled(bool enabled) override { enabled_ = enabled; }
    void Event(std::string_view name) override;
    void Event(std::string_view name, std::string_view jsonParams) override;
    void Error(std::string_view group, std::string_view message, std::string_view stack) override;
    void AdRevenue(const AdsRevenueData& data, ServiceAdType type) override;
    void Flush() override;

    const std::filesystem::path& File() const { return file_; }
    // Lines that could not be written (a full or read-only disk); the game goes on.
    int DroppedLines() const { return dropped_; }

private:
    void Write(std::string line);
    std::string Begin(std::string_view kind);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    uintmax_t limitBytes_;
    std::function<int64_t()> utcMilliseconds_;
    std::ofstream out_;
    uintmax_t size_ = 0;
    bool enabled_ = false;
    int dropped_ = 0;
};

} // namespace Nimbra::Statistic
