#pragma once
// The game's readers of outside input, each behind one entry point that takes raw
// bytes: saves, JSON, styles, text markup, levels and packets. The fuzz targets and
// the replay of kept cases call the same entry points. A reader may refuse its input
// with an exception or a log line; anything else (a crash, a sanitizer report, an
// exception of another kind) is a fault of the reader.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace fuzz {

// One reader with the world it reads into, set up once and torn down with it; one
// reader at a time per process, as they share the framework's process-wide state.
class Reader {
public:
    virtual ~Reader() = default;
    virtual void Read(std::span<const uint8_t> input) = 0;
};

struct ReaderKind {
    const char* name;
    std::unique_ptr<Reader> (*open)();
};

// Every reader, by the name of its case folder.
std::span<const ReaderKind> Readers();
// The reader of that name, or null.
const ReaderKind* FindReader(std::string_view name);

} // namespace fuzz
