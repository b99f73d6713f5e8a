/*
 * Turns configuration assets into checked values. A ConfigSource gives the text for a path,
 * LoadConfig parses it and insists on an object at the root, and a ConfigNode over that object
 * hands out typed members or nodes for nested objects. Each node carries its file name and dotted
 * path, so a failed read deep inside an asset can still say where it happened.
 */
#include "domain/progress/root/ConfigFile.h"

#include "core/json/JsonReader.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace Tarvok::Progress {

ConfigSource FolderConfigSource(std::string folder) {
    // The folder is moved into the closure, so the source does not depend on the caller's string.
    return [folder = std::move(folder)](std::string_view path) -> std::optional<std::string> {
        std::ifstream file(folder + "/" + std::string(path) + ".json", std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    };
}

core::Json LoadConfig(const ConfigSource& source, std::string_view path) {
    // Calling an empty std::function would throw std::bad_function_call, so having no source is
    // reported as a missing asset.
    std::optional<std::string> text = source ? source(path) : std::nullopt;
    if (!text) throw ConfigError(fmt::format("{}: configuration asset is missing", path));
    core::JsonError error;
    core::Json value = core::ParseJson(*text, &error);
    if (error.Failed()) throw ConfigError(fmt::format("{}: {}", path, error.Text()));
    if (!value.IsObject()) throw ConfigError(fmt::format("{}: the asset must be a JSON object", path));
    return value;
}

void ConfigNode::Fail(std::string_view key, std::string_view why) const {
    // A node at "items[2]" failing on "uid" reports "items[2].uid"; an empty key blames the node
    // itself.
    const std::string at =
        key.empty() ? path_ : (path_.empty() ? std::string(key) : path_ + "." + std::string(key));
    throw ConfigError(fmt::format("{}:{}: {}", file_, at.empty() ? "(root)" : at, why));
}

const core::Json& ConfigNode::Member(std::string_view key) const {
    const core::Json* member = value_.Find(key);
    // Fail does not return, so the dereference below is reached only with a member found.
    if (!member) Fail(key, "is missing");
    return *member;
}

int ConfigNode::Int(std::string_view key) const {
    const core::Json& member = Member(key);
    if (!member.IsInteger()) Fail(key, fmt::format("must be a whole number, not {}", member.KindName()));
    return member.AsInt();
}

// The fallback covers only an absent member: one that is present but not a whole number still
// throws. The other readers with a fallback work the same way.
int ConfigNode::Int(std::string_view key, int fallback) const { return Has(key) ? Int(key) : fallback; }

float ConfigNode::Float(std::string_view key, float fallback) const {
    if (!Has(key)) return fallback;
    const core::Json& member = Member(key);
    if (!member.IsNumber()) Fail(key, fmt::format("must be a number, not {}", member.KindName()));
    return member.AsFloat();
}

bool ConfigNode::Bool(std::string_view key, bool fallback) const {
    if (!Has(key)) return fallback;
    const core::Json& member = Member(key);
    if (!member.IsBool()) Fail(key, fmt::format("must be true or false, not {}", member.KindName()));
    return member.AsBool();
}

std::string ConfigNode::String(std::string_view key) const {
    const core::Json& member = Member(key);
    if (!member.IsString()) Fail(key, fmt::format("must be a text, not {}", member.KindName()));
    return std::string(member.AsString());
}

std::string ConfigNode::String(std::string_view key, std::string_view fallback) const {
    return Has(key) ? String(key) : std::string(fallback);
}

ConfigNode ConfigNode::Child(std::string_view key) const {
    const core::Json& member = Member(key);
    if (!member.IsObject()) Fail(key, fmt::format("must be an object, not {}", member.KindName()));
    // The child's path grows from this node's, so nested reads name the full route from the root.
    return ConfigNode(file_, path_.empty() ? std::string(key) : path_ + "." + std::string(key), member);
}

std::vector<ConfigNode> ConfigNode::Array(std::string_view key) const { return Entries(key, false); }

std::vector<ConfigNode> ConfigNode::ArrayWithNulls(std::string_view key) const { return Entries(key, true); }

std::vector<ConfigNode> ConfigNode::Entries(std::string_view key, bool nulls) const {
    const core::Json& member = Member(key);
    if (!member.IsArray()) Fail(key, fmt::format("must be an array, not {}", member.KindName()));
    std::vector<ConfigNode> nodes;
    const std::string base = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    for (size_t i = 0; i < member.Size(); ++i) {
        std::string at = fmt::format("{}[{}]", base, i);
        // One wrong entry rejects the whole array. It throws directly because the place, such as
        // "offers[0].rewards[3]", is already complete. A null passes only when the caller asked
        // for nulls, which keeps positions matching the array's indexes.
        if (!member.At(i).IsObject() && !(nulls && member.At(i).IsNull()))
            throw ConfigError(fmt::format("{}:{}: must be an object", file_, at));
        nodes.emplace_back(file_, std::move(at), member.At(i));
    }
    return nodes;
}

} // namespace Tarvok::Progress
