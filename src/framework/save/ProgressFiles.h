#pragma once
// The keyed save files of the data folder: "qvk", a version byte, a fresh 10-byte key
// and the body XOR-ed with it. A write goes to ".tmp", is flushed to disk, keeps the
// last good ".sav" as ".back" and then replaces ".sav" in one atomic rename, so a
// process killed at any moment leaves the previous or the new file readable.
// A body that is a JSON object carries a proof that it is whole (engine/device/
// FileProof.h), which the reader checks and takes off again; one that does not
// prove whole is damaged even when it parses.
// A file that cannot be read, or whose body its owner refuses, is never overwritten
// and never becomes the backup: it is moved aside beside the others (".damaged", or
// ".v2" for a newer format) for recovery, and the backup answers in its place.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbra::DataProcess {

enum class ReadState { NotFound = 0, InvalidFile = 1, Success = 2 };

// The owner's verdict on a body the codec read. The codec knows nothing of documents.
struct BodyVerdict {
    BodyVerdict() = default;
    // Empty: the body reads whole; otherwise what is wrong with it, and it is refused.
    BodyVerdict(std::string problem)
        : problem(std::move(problem)) {}
    std::string problem;
    // A document of its kind that lost part of itself (a section, a value): the backup
    // is read when it reads whole, and this one only when nothing does.
    bool partial = false;
    // Partial, with nothing in it to lose (an empty document): read quietly, and
    // neither kept aside nor reported.
    bool holdsNothing = false;
};
using BodyCheck = std::function<BodyVerdict(std::span<const uint8_t> body)>;

// Why a write failed, as the player is told it.
// InUse: another copy of the game holds the data folder, and this one writes nothing.
enum class WriteFault { None, DiskFull, NotWritable, InUse, Other };

// The fault an errno of a failed write stands for.
WriteFault FaultOf(int error);

// A write the disk refused; the old file stays.
class SaveWriteError : public std::runtime_error {
public:
    SaveWriteError(const std::string& message, int error);
    int Error() const { return error_; }
    WriteFault Fault() const;

private:
    int error_;
};

// An unreadable file met while reading, and where it is kept now.
struct DamagedFile {
    std::filesystem::path file;
    // Empty when it could not be moved.
    std::filesystem::path keptAs;
    std::string problem;
    // The codec read it and the owner's check refused the body; the owner reports it.
    bool bodyRefused = false;
    // The version byte as read: above 1 for a file of a newer game.
    int32_t protocolVersion = 1;
};

struct ProgressReadResult {
    ReadState state = ReadState::NotFound;
    std::vector<uint8_t> rawData;
    // The backup answered because the live file was missing or unreadable.
    bool fromBackup = false;
    // No file read whole and this one is the document that lost least; whatever is
    // damaged in it is the owner's to start new.
    bool whole = true;
    // The file that was read last.
    std::filesystem::path file;
    // The version byte as read; -1 when the file ends after the signature.
    int32_t protocolVersion = 0;
    // Why the file was invalid.
    std::string problem;
    // What Read found unreadable, in the order read: the live file, then the backup.
    std::vector<DamagedFile> damaged;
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
    // backup name.back. Each unreadable one (a bad file, or a body the check refuses)
    // is moved aside. Never throws for a missing or broken file.
    static ProgressReadResult Read(std::string_view name, const BodyCheck& check = {});
    // One file, as the codec sees it; a bad file is reported, nothing is moved. A body
    // that does not prove whole reads with `whole` false and the reason in `problem`.
    static ProgressReadResult ReadFile(const std::filesystem::path& path);
    // Opens an existing file for reading; false, with the stream closed, when there is none.
    static bool CheckFile(const std::filesystem::path& filePath, std::ifstream& file);
    // Signature, version, then the version's header and body; throws on a bad file.
    static void ParseFile(const std::vector<uint8_t>& file, FileHeader& header);
    // Moves a file that must not be overwritten to the first free name beside it:
    // progress.sav to progress.damaged (progress.v2 for a file of version 2),
    // progress.back to progress.back.damaged, then .2, .3 ... when that is taken. A
    // file that cannot be moved is copied. Returns where it is kept, empty on failure.
    static std::filesystem::path SetAside(const std::filesystem::path& file, int32_t protocolVersion = 1);
    // The analytics report of an unreadable save: the "PlayerState" error and the
    // "issue" event "progress" = "parseError".
    static void ReportInvalid(const std::string& message);

private:
    static void ParseHeader(const std::vector<uint8_t>& file, size_t& pos, FileHeader& header);
    static void ParseData(const std::vector<uint8_t>& file, size_t& pos, FileHeader& header);
    static void ParseHeader_v1(const std::vector<uint8_t>& file, size_t& pos, FileHeader& header);
    static void ParseData_v1(const std::vector<uint8_t>& file, size_t& pos, FileHeader& header);
};

class ProgressWriter {
public:
    // Stores the bytes as name.sav. The caller's bytes are left as they are. The live
    // file becomes the backup only when it reads whole (and passes the check); one
    // that does not is moved aside. A data folder removed while the game runs is made
    // again. Throws SaveWriteError naming the file when the disk refuses; the old file
    // stays and no temporary file is left.
    static void Write(std::span<const uint8_t> data, std::string_view name, const BodyCheck& check = {});
    static void Write(std::string_view text, std::string_view name, const BodyCheck& check = {});

private:
    // Ten bytes, each from 1 to 254.
    static std::array<uint8_t, 10> GenerateKey();
    static void Encode(std::span<uint8_t> data, const std::array<uint8_t, 10>& key);
    static void WriteToFile(std::span<const uint8_t> file, std::string_view name, const BodyCheck& check);
    static void WriteTemporary(std::span<const uint8_t> file, const std::filesystem::path& tmp);
};

// Tests stand in for the disk: a hook that may fail a write of the temporary file
// with an errno, as a full or read-only disk would. Empty in the game.
using WriteFaultHook = std::function<int(const std::filesystem::path& file)>;
void SetWriteFaultHook(WriteFaultHook hook);

} // namespace Nimbra::DataProcess
