/*
 * Lets a job read its sources and collects its outputs in memory for the baker to write later.
 */
#include "baker/framework/JobContext.h"

#include "baker/framework/BakeError.h"
#include "baker/framework/Files.h"

namespace bake {

std::string JobContext::ReadSource(std::string_view relative) const {
    try {
        return ReadFile(source_ / relative);
    } catch (const BakeError&) {
        // Replaces the full path in the message with the relative name.
        throw BakeError(std::string(relative), "", "cannot be read");
    }
}

void JobContext::Write(std::string relative, std::vector<uint8_t> bytes) {
    // Paths are compared as plain text, so one output must be spelled the same way each time.
    for (auto& output : outputs_) {
        if (output.path == relative) throw BakeError(relative, "", "written twice by one job");
    }
    outputs_.push_back({std::move(relative), std::move(bytes)});
}

void JobContext::WriteText(std::string relative, std::string_view text) {
    Write(std::move(relative), std::vector<uint8_t>(text.begin(), text.end()));
}

} // namespace bake
