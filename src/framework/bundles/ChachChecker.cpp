/*
 * Turns a list file into a queue of bundles and downloads them one at a time. BeginCheck parses
 * the list and queues what is needed, then DownloadNextElement moves the front entry into the
 * shared state and requests it; each finished request calls it again until the queue is empty and
 * the completion callback runs. Since the current entry lives in that state, only one check can
 * run at a time. Init clears the tags, so SetTag belongs after Init and before BeginCheck.
 */
#include "framework/bundles/ChachChecker.h"

#include "core/Statics.h"
#include "engine/assets/TextAsset.h"
#include "framework/common/Utillities.h"
#include "framework/develop/DevTools.h"
#include "framework/net/Asset.h"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace Nimbra::Bundles {

namespace {

struct State {
    std::deque<ChachChecker::Pair> loadPairs;
    int32_t totalDownloadNeed = 0;
    int32_t totalDownloadComplited = 0;
    std::function<void(const ChachChecker::Status&)> onDownloadProgress;
    std::function<void(bool)> onComplite;
    // std::less<> lets CheckTags look up a string_view without building a string.
    std::set<std::string, std::less<>> tags;
    ChachChecker::Pair pair;
    bool hasUnloadedElements = false;
};
State gState;
const core::ResetHook kReset([] { gState = State{}; });

// The pieces are views into text, which must outlive them. Empty pieces are kept, so "a;1;10;"
// gives four fields with empty tags, while "a;1;10" gives three and BeginCheck throws.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

int32_t Number(std::string_view text, std::string_view line) {
    int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field has to be a number that fits: an empty field, "12 " with its trailing space
    // and an int32 overflow all throw.
    if (ec != std::errc() || ptr != text.data() + text.size())
        throw std::invalid_argument("not a number in the bundle list: " + std::string(line));
    return value;
}

} // namespace

void ChachChecker::Init() {
    gState.loadPairs.clear();
    gState.tags.clear();
}

void ChachChecker::SetTag(const std::string& tag) { gState.tags.insert(tag); }

bool ChachChecker::CheckTags(const std::string& tagsString) {
    // Empty pieces are skipped, so an empty list passes and "hd,,ru" asks for just "hd" and "ru".
    for (std::string_view tag : Split(tagsString, ','))
        if (!tag.empty() && !gState.tags.contains(tag)) return false;
    return true;
}

void ChachChecker::BeginCheck(const std::string& listFilePath,
                              std::function<void(const Status&)> onDownloadProgress,
                              std::function<void(bool)> onComplite) {
    gState.onDownloadProgress = std::move(onDownloadProgress);
    gState.onComplite = std::move(onComplite);
    auto list = Common::Utillities::LoadResource<engine::TextAsset>(listFilePath);
    if (!list) {
        Develop::DevTools::Report("OBB file corrupted. Need reinstall", " ", Develop::ReportLevel::error,
                                  "Common");
        return;
    }
    gState.totalDownloadNeed = 0;
    gState.totalDownloadComplited = 0;
    gState.hasUnloadedElements = false;
    // This copy owns the characters that the line and field views point into, so list can be
    // released before parsing.
    const std::string text(list->Text());
    list.Reset();
    for (std::string_view line : Split(text, '\n')) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const auto fields = Split(line, ';');
        if (fields.size() < 4)
            throw std::invalid_argument("a bundle list line needs four fields: " + std::string(line));
        Pair pair{std::string(fields[0]), Number(fields[1], line), Number(fields[2], line)};
        // Called ahead of the tag test, so every line that parses is passed to it, whatever its
        // tags.
        const bool onDisk = Net::Request::Asset::AddAssetInBase(pair.name, pair.version);
        if (!onDisk && CheckTags(std::string(fields[3]))) {
            gState.totalDownloadNeed += pair.size;
            gState.loadPairs.push_back(std::move(pair));
        }
    }
    if (!gState.loadPairs.empty())
        DownloadNextElement(false);
    else if (gState.onComplite)
        gState.onComplite(true);
}

void ChachChecker::DownloadNextElement(bool repeat) {
    if (gState.loadPairs.empty() && !repeat) {
        if (gState.onComplite) gState.onComplite(!gState.hasUnloadedElements);
        return;
    }
    // With repeat set, the queue is left alone and the entry already in gState.pair is requested
    // again.
    if (!repeat) {
        gState.pair = std::move(gState.loadPairs.front());
        gState.loadPairs.pop_front();
    }
    Net::Request::Asset::Get(
        gState.pair.name,
        [](core::Ref<Net::AssetBundle> bundle) {
            // A failed download is remembered and the check goes on, so it always ends.
            if (!bundle)
                gState.hasUnloadedElements = true;
            else
                bundle->Unload();
            // A failed entry counts in full too, so the total still reaches totalDownloadNeed at
            // the end.
            gState.totalDownloadComplited += gState.pair.size;
            DownloadNextElement(false);
        },
        false, [](Net::Request::Asset& asset) { OnDownloadProgressChanged(asset.progress()); },
        Net::Request::AssetLoadingErrorReporting::internalOnly);
}

void ChachChecker::OnDownloadProgressChanged(float currentProgress) {
    // With sizes 100 and 50, half of the second entry gives current 25 of 50 and total 125 of 150.
    const auto current = static_cast<int32_t>(static_cast<float>(gState.pair.size) * currentProgress);
    if (gState.onDownloadProgress)
        gState.onDownloadProgress(
            {current, gState.pair.size, gState.totalDownloadComplited + current, gState.totalDownloadNeed});
}

int32_t ChachChecker::totalDownloadNeed() { return gState.totalDownloadNeed; }
int32_t ChachChecker::totalDownloadComplited() { return gState.totalDownloadComplited; }
int ChachChecker::QueuedCount() { return static_cast<int>(gState.loadPairs.size()); }

} // namespace Nimbra::Bundles
