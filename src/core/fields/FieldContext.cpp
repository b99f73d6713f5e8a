/*
 * Builds the dotted path of the field being walked and the error text that quotes it. Each Push
 * needs its own Pop, and a failure has to be recorded before that Pop, because the message copies
 * the path as it stands then.
 */
#include "core/fields/FieldContext.h"

#include "core/Log.h"
#include "core/json/JsonWriter.h"

#include <charconv>
#include <fmt/format.h>

namespace core {
namespace {

constexpr size_t kShownValueBytes = 40;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

void FieldContext::Push(std::string_view name) {
    marks_.push_back(path_.size());
    if (!path_.empty()) path_ += '.';
    path_ += name;
}

void FieldContext::Push(size_t index) { Push(std::string_view(fmt::format("{}", index))); }

void FieldContext::Pop() {
    // The mark is the length before the push, separator included: "weapon.damage" is cut back to 6
    // bytes, "weapon". Needs an earlier Push.
    path_.resize(marks_.back());
    marks_.pop_back();
}

bool FieldContext::Fail(std::string_view reason) {
    // The first error stays, so a caller that fails again after a nested failure keeps the more
    // precise message.
    if (error_.empty()) error_ = path_.empty() ? std::string(reason) : fmt::format("{}: {}", path_, reason);
    return false;
}

bool FieldContext::WrongKind(std::string_view wanted, const Json& found) {
    std::string shown = WriteJson(found);
    if (shown.size() > kShownValueBytes) {
        shown.resize(kShownValueBytes);
        shown.append("...");
    }
    return Fail(fmt::format("expected {}, found {}", wanted, shown));
}

void ReportFieldError(const FieldContext& context, std::string* error) {
    if (error)
        *error = context.Error();
    else
        Log::Error("{}", context.Error());
}

bool ParseFloatList(std::string_view text, std::span<float> out) {
    size_t count = 0;
    while (true) {
        size_t end = text.find(';');
        std::string_view piece = Trim(text.substr(0, end));
        // Tested before the write below, so a surplus piece can't index past out. "1;2;" fails on
        // its empty last piece.
        if (count == out.size() || piece.empty()) return false;
        // std::from_chars takes a leading minus but no plus.
        if (piece.front() == '+') piece.remove_prefix(1);
        auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), out[count]);
        if (error != std::errc() || last != piece.data() + piece.size()) return false;
        ++count;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return count == out.size();
}

} // namespace core
