#pragma once
// The keyed save files of the data folder: "qvk", a version byte, a fresh 10-byte key
// and the body XOR-ed with it. A write goes to ".tmp", is flushed to disk, keeps the
// last good ".sav" as ".back" and then replaces ".sav" in one atomic rename, so a
// process killed at any moment leaves the previous or the new file readable.
#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbra::DataProcess {

enum class ReadState { NotFound = 0, InvalidFile = 1, Success = 2 };

struct ProgressReadResult {
    ReadState state = ReadState::NotFound;
    std::vector<uint8_t> rawData;
    // The backup answered because the live file was missing or unreadable.
    bool fromBackup = false;
};

struct FileHeader {
    int32_t protocolVersion = 0;
    uint8_t key[10] = {};
    int32_t dataLength = 0;
    std::vector<uint8_t> rawData;
};

class ProgressReader {
public:
    // Reads name.sav from the data folder; when it is missing or unreadable, the
    // backup name.back. Never throws for a missing or broken file.
    static ProgressReadResult Read(std::string_view name);
    static ProgressReadResult ReadFile(const std::filesystem::path& path);
    // Opens an existing file for reading; false, with the stream closed, when there is none.
    static bool CheckFile(const std::filesystem::path& filePath, std::ifstream& file);
    // Signature, version, then the version's header and body; throws on a bad file.
    static void ParseFile(const std::vector<uint8_t>& file, FileHeader& header);

private:
    static void ParseHeader(const std::vector<uint8_t>& file, size_t& pos, FileHeader& header);
    static void ParseData(const std::vector<uint8_t>& file, size_t& pos, FileHeader& header);
    static void ParseHeader_v1(const std::vector<uint8_t>& file, size_t& pos, FileHeader& header);
    static void ParseData_v1(const std::vector<uint8_t>& file, size_t& pos, FileHeader& header);
};

class ProgressWriter {
public:
    // Stores the bytes as name.sav. The caller's bytes are left as they are. Throws
    // std::runtime_error naming the file when the disk refuses; the old file stays.
    static void Write(std::span<const uint8_t> data, std::string_view name);
    static void Write(std::string_view text, std::string_view name);

private:
    // Ten bytes, each from 1 to 254.
    static std::array<uint8_t, 10> GenerateKey();
    static void Encode(std::span<uint8_t> data, const std::array<uint8_t, 10>& key);
    static void WriteToFile(std::span<const uint8_t> file, std::string_view name);
};

} // namespace Nimbra::DataProcess
