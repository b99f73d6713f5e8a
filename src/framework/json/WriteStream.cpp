/*
 * Appends JSON pieces to a string held by reference, so the string must outlive the sink and shows
 * each write at once. Number formatting and escaping go to core helpers, while commas, quotes and
 * nesting are left to the caller.
 */
#include "framework/json/WriteStream.h"

#include "core/Log.h"
#include "core/json/JsonWriter.h"
#include "core/text/NumberText.h"

#include <cmath>

namespace Nimbra::DataProcess {

WriteStream& StringBuilderWriter::Clear() {
    // This empties the owner's string, including text that was there before the sink was made.
    target_.clear();
    return *this;
}
WriteStream& StringBuilderWriter::Write(char c) {
    target_ += c;
    return *this;
}
WriteStream& StringBuilderWriter::Write(std::string_view text) {
    target_ += text;
    return *this;
}
WriteStream& StringBuilderWriter::WriteEscaped(std::string_view text) {
    core::AppendJsonEscaped(target_, text);
    return *this;
}
// The braces widen the value and select the 64-bit overload; passing it on unchanged would call
// this same method again.
WriteStream& StringBuilderWriter::Write(int32_t value) { return Write(int64_t{value}); }
WriteStream& StringBuilderWriter::Write(int64_t value) {
    target_ += core::IntToText(value);
    return *this;
}
WriteStream& StringBuilderWriter::Write(uint64_t value) {
    target_ += core::UIntToText(value);
    return *this;
}
// NaN and the infinities have no JSON form and would make the whole document
// unreadable, so they are written as 0 and reported.
WriteStream& StringBuilderWriter::Write(float value) {
    if (!std::isfinite(value)) {
        core::Log::Warning("JSON writer: {} written as 0", core::FloatToText(value));
        target_ += '0';
        return *this;
    }
    target_ += core::FloatToText(value);
    return *this;
}

} // namespace Nimbra::DataProcess
