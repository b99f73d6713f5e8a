#include "services/analytics/AnalyticsFile.h"

#include "core/Log.h"
#include "core/json/JsonWriter.h"
#include "engine/device/DataFolder.h"
#include "framework/common/Clocks.h"

#include <fmt/format.h>

namespace Nimbra::Statistic {

namespace {

// A JSON text of the value, escaped.
std::string Quoted(std::string_view text) {
    std::string out;
    core::AppendJsonString(out, text);
    return out;
}

} // namespace

AnalyticsFile::AnalyticsFile(std::filesystem::path folder, uintmax_t limitBytes,
                             std::function<int64_t()> utcMilliseconds)
    : folder_(std::move(folder))
    , file_(folder_ / kFileName)
    , limitBytes_(limitBytes)
    , utcMilliseconds_(utcMilliseconds ? std::move(utcMilliseconds)
                                       : [] { return Common::Clocks::UtcMilliseconds(); }) {
    std::error_code ec;
    const uintmax_t existing = std::filesystem::file_size(file_, ec);
    size_ = ec ? 0 : existing;
}

std::string AnalyticsFile::Begin(std::string_view kind) {
    return fmt::format("{{\"t\":{},\"{}\":", utcMilliseconds_(), kind);
}

void AnalyticsFile::Event(std::string_view name) {
    if (!enabled_) return;
    Write(Begin("event") + Quoted(name) + "}");
}

void AnalyticsFile::Event(std::string_view name, std::string_view jsonParams) {
    if (!enabled_) return;
    // The connector hands over a finished JSON object or array; it goes in as it is.
    Write(Begin("event") + Quoted(name) + ",\"params\":" + std::string(jsonParams) + "}");
}

void AnalyticsFile::Error(std::string_view group, std::string_view message, std::string_view stack) {
    if (!enabled_) return;
    Write(Begin("error") + Quoted(group) + ",\"message\":" + Quoted(message) + ",\"stack\":" + Quoted(stack) +
          "}");
}

void AnalyticsFile::AdRevenue(const AdsRevenueData& data, ServiceAdType type) {
    if (!enabled_) return;
    std::string revenue;
    core::AppendJsonNumber(revenue, data.Revenue);
    Write(Begin("revenue") + fmt::format("{},\"currency\":{},\"type\":{},\"placement\":{}}}", revenue,
                                         Quoted(data.Currency), static_cast<int>(type),
                                         Quoted(data.AdPlacementName)));
}

void AnalyticsFile::Flush() {
    if (out_.is_open()) out_.flush();
}

void AnalyticsFile::Write(std::string line) {
    // Another copy of the game writes this folder; this one adds nothing to its files.
    if (engine::DataFolderInUse()) return;
    line += '\n';
    if (size_ > 0 && size_ + line.size() > limitBytes_) {
        out_.close();
        std::error_code ec;
        std::filesystem::rename(file_, folder_ / kOldFileName, ec);
        if (ec) std::filesystem::remove(file_, ec);
        size_ = 0;
    }
    if (!out_.is_open()) out_.open(file_, std::ios::binary | std::ios::app);
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.flush();
    if (!out_) {
        // Analytics never stops the game: the line is counted as lost and the stream
        // is reopened with the next one.
        if (dropped_++ == 0) core::Log::Warning("analytics: cannot write {}", file_.string());
        out_.close();
        out_.clear();
        return;
    }
    size_ += line.size();
}

} // namespace Nimbra::Statistic
