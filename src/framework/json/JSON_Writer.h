#pragma once
// The streaming writer of every document the game saves: compact JSON, no whitespace,
// checked at each call so that named values go only into objects and anonymous values
// only into arrays.
#include "framework/json/WriteStream.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbra::DataProcess {

enum class SerizlizerScopeType { none = 0, document = 1, documentArray = 2, array = 3, map = 4 };
const char* ScopeName(SerizlizerScopeType scope);

class JSON_Writer;

// Objects that write themselves as a value: named with a name, anonymous without.
class IJSONWritable {
public:
    virtual ~IJSONWritable() = default;
    virtual void Write(JSON_Writer& writer, const std::string* name) const = 0;
};

class JSON_Writer {
public:
    explicit JSON_Writer(std::string& target);

    void BeginDocument();
    void EndDocument();
    void BeginMap(std::string_view name);
    void BeginMap();
    void EndMap();
    void BeginArray(std::string_view name);
    void BeginArray();
    void EndArray();
    void RestoreState();

    void WriteInt(std::string_view name, int32_t v) { Named(name).Write(v); }
    void WriteInt(int32_t v) { Anonymous().Write(v); }
    void WriteShort(std::string_view name, int16_t v) { Named(name).Write(int32_t{v}); }
    void WriteShort(int16_t v) { Anonymous().Write(int32_t{v}); }
    void WriteUShort(std::string_view name, uint16_t v) { Named(name).Write(int32_t{v}); }
    void WriteUShort(uint16_t v) { Anonymous().Write(int32_t{v}); }
    void WriteLong(std::string_view name, int64_t v) { Named(name).Write(v); }
    void WriteLong(int64_t v) { Anonymous().Write(v); }
    void WriteULong(std::string_view name, uint64_t v) { Named(name).Write(v); }
    void WriteULong(uint64_t v) { Anonymous().Write(v); }
    void WriteFloat(std::string_view name, float v) { Named(name).Write(v); }
    void WriteFloat(float v) { Anonymous().Write(v); }
    void WriteString(std::string_view name, std::string_view v);
    void WriteString(std::string_view v);
    // The text must already be a valid JSON value.
    void WriteRaw(std::string_view name, std::string_view json) { Named(name).Write(json); }

    template <class T>
    void WriteArray(const std::string* name, std::span<const T> list,
                    const std::function<void(JSON_Writer&, const T&)>& element) {
        name ? BeginArray(*name) : BeginArray();
        for (const T& item : list)
            element(*this, item);
        EndArray();
    }
    // Each element writes itself anonymously; with skipDefault, empty elements are left out.
    void WriteArray(std::string_view name, std::span<const IJSONWritable* const> list, bool skipDefault);
    void WriteObject(const std::string& name, const IJSONWritable& element) { element.Write(*this, &name); }
    void WriteFormating(int offset);

private:
    WriteStream& Named(std::string_view name);
    WriteStream& Anonymous();
    void Separator();
    void Open(SerizlizerScopeType scope);
    void Close(SerizlizerScopeType scope, char bracket);

    std::unique_ptr<WriteStream> _writer;
    std::vector<SerizlizerScopeType> _scopeStack;
    SerizlizerScopeType _currentScope = SerizlizerScopeType::none;
    bool _isScopeBegin = false;
};

} // namespace Nimbra::DataProcess
