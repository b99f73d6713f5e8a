#pragma once
// Configuration assets are JSON texts found by path ("config/ItemsPrefabsConfig").
// Readers check what they take and throw a ConfigError naming the file and the place.
#include "core/json/Json.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarvok::Progress {

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Finds the text of an asset by its path without extension; nothing when it is missing.
using ConfigSource = std::function<std::optional<std::string>(std::string_view path)>;

// Reads "<folder>/<path>.json".
ConfigSource FolderConfigSource(std::string folder);

// The parsed object of an asset; throws ConfigError when missing or not an object.
core::Json LoadConfig(const ConfigSource& source, std::string_view path);

// Checked reads of one object of an asset, each error naming file and member path.
class ConfigNode {
public:
    ConfigNode(std::string file, std::string path, core::Json value)
        : file_(std::move(file))
        , path_(std::move(path))
        , value_(std::move(value)) {}

    const core::Json& Value() const { return value_; }
    bool Has(std::string_view key) const { return value_.Has(key); }
    int Int(std::string_view key) const;
    int Int(std::string_view key, int fallback) const;
    float Float(std::string_view key, float fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key) const;
    std::string String(std::string_view key, std::string_view fallback) const;
    ConfigNode Child(std::string_view key) const;
    // The objects of an array member (a missing member is an error).
    std::vector<ConfigNode> Array(std::string_view key) const;
    // As Array, where a null entry is kept as a node holding null.
    std::vector<ConfigNode> ArrayWithNulls(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view why) const;

private:
    const core::Json& Member(std::string_view key) const;
    std::vector<ConfigNode> Entries(std::string_view key, bool nulls) const;
    std::string file_;
    std::string path_;
    core::Json value_;
};

} // namespace Tarvok::Progress
