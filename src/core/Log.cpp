#include "core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <execinfo.h>
#endif
#include <mutex>

namespace core {
namespace {
LogLevel gPrintLevel = LogLevel::Message;
// Worker threads log too; one line at a time reaches the sinks. Recursive, since a
// sink may log.
std::recursive_mutex gWriteLock;
} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Message:
        return "message";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Exception:
        return "exception";
    }
    return "?";
}

Signal<LogLevel, std::string_view>& Log::Lines() {
    static Signal<LogLevel, std::string_view> lines;
    return lines;
}

void Log::SetPrintLevel(LogLevel level) { gPrintLevel = level; }

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(gWriteLock);
    if (level >= gPrintLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
    Lines().Raise(level, text);
}

void Log::Exception(const std::exception& e) {
    const char* type = typeid(e).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(type, nullptr, nullptr, &status);
    std::string text =
        fmt::format("{}: {}\n{}", status == 0 && demangled ? demangled : type, e.what(), StackText(2));
    std::free(demangled);
    Write(LogLevel::Exception, text);
}

#ifdef __EMSCRIPTEN__
// The browser knows the WebAssembly call stack; it names functions where the build kept their names.
std::string StackText(int) {
    char text[4096];
    emscripten_get_callstack(EM_LOG_C_STACK | EM_LOG_NO_PATHS, text, sizeof text);
    return text;
}
#else
std::string StackText(int skip) {
    void* frames[48];
    int count = backtrace(frames, 48);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    for (int i = skip; symbols && i < count; ++i) {
        std::string line = symbols[i];
        // "binary(mangled+0x12) [0x...]": show the demangled name where there is one.
        size_t open = line.find('('), plus = line.find('+', open);
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            std::string mangled = line.substr(open + 1, plus - open - 1);
            int status = 0;
            if (char* name = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status)) {
                if (status == 0) line = name;
                std::free(name);
            }
        }
        text += "  at ";
        text += line;
        text += '\n';
    }
    std::free(symbols);
    return text;
}
#endif

} // namespace core
