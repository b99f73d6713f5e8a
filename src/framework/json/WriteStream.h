#pragma once
// The output sink of the JSON writer; every operation returns the sink so calls chain.
#include <cstdint>
#include <string>
#include <string_view>

namespace Nimbra::DataProcess {

class WriteStream {
public:
    virtual ~WriteStream() = default;
    virtual WriteStream& Clear() = 0;
    virtual WriteStream& Write(char c) = 0;
    virtual WriteStream& Write(std::string_view text) = 0;
    virtual WriteStream& WriteEscaped(std::string_view text) = 0;
    virtual WriteStream& Write(int32_t value) = 0;
    virtual WriteStream& Write(float value) = 0;
    virtual WriteStream& Write(int64_t value) = 0;
    virtual WriteStream& Write(uint64_t value) = 0;
};

// Appends to a text buffer the caller owns; numbers never depend on the locale.
class StringBuilderWriter : public WriteStream {
public:
    explicit StringBuilderWriter(std::string& target)
        : target_(target) {}
    WriteStream& Clear() override;
    WriteStream& Write(char c) override;
    WriteStream& Write(std::string_view text) override;
    WriteStream& WriteEscaped(std::string_view text) override;
    WriteStream& Write(int32_t value) override;
    WriteStream& Write(float value) override;
    WriteStream& Write(int64_t value) override;
    WriteStream& Write(uint64_t value) override;

private:
    std::string& target_;
};

} // namespace Nimbra::DataProcess
