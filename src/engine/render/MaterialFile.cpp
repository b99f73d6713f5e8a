/*
 * Turns material JSON into a Material in two steps. Parse checks the keys against the shader's
 * declarations and yields a MaterialSource of plain values; Build then creates the material and
 * resolves texture paths. The first fault found while reading is thrown as a Fault, which Parse
 * turns into the error text and an empty result. Build does not check names or kinds again, so the
 * shader it gets must be the one Parse looked up.
 */
#include "engine/render/MaterialFile.h"

#include "core/json/JsonReader.h"
#include "core/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// A fault in one key; Parse turns it into the file's error line.
struct Fault : std::runtime_error {
    // The text becomes "key: reason", and WithFile puts the file in front, as in "a.material:
    // queue: expected a whole number 0 to 5000".
    Fault(std::string_view key, std::string_view reason)
        : std::runtime_error(fmt::format("{}: {}", key, reason)) {}
};

std::string WithFile(std::string_view file, std::string_view message) {
    return file.empty() ? std::string(message) : fmt::format("{}: {}", file, message);
}

float Number(const core::Json& value, std::string_view key) {
    if (!value.IsNumber()) throw Fault(key, fmt::format("expected a number, not {}", value.KindName()));
    const double v = value.AsDouble();
    if (!std::isfinite(v)) throw Fault(key, "expected a finite number");
    return static_cast<float>(v);
}

// Vectors and colours both accept either form, a hex string or an array. A fault in an element
// names its index, such as "properties._Color[2]".
core::Vec4 FourNumbers(const core::Json& value, std::string_view key) {
    if (value.IsString()) {
        const std::optional<core::Color> c = core::ParseHexColor(value.AsString());
        if (!c)
            throw Fault(key, fmt::format("'{}' is not a colour '#RRGGBB' or '#RRGGBBAA'", value.AsString()));
        return {c->r, c->g, c->b, c->a};
    }
    if (!value.IsArray() || value.Size() != 4) throw Fault(key, "expected four numbers");
    core::Vec4 v;
    for (int i = 0; i < 4; ++i)
        v[i] = Number(value.At(static_cast<size_t>(i)), fmt::format("{}[{}]", key, i));
    return v;
}

// The declared type picks the reader, not the shape of the JSON, so an array given to a float
// property is a fault. Scalars go into number.x, and a texture keeps just its path until Build
// looks it up.
MaterialSource::Value ReadValue(const ShaderPropertyDecl& decl, const core::Json& value,
                                std::string_view key) {
    MaterialSource::Value out;
    out.name = decl.name;
    out.type = decl.type;
    switch (decl.type) {
    case PropertyType::Float:
        out.number.x = Number(value, key);
        break;
    case PropertyType::Int: {
        const float n = Number(value, key);
        // Refused here because the cast to int in Build would silently cut the fraction, turning
        // 2.5 into 2.
        if (n != std::floor(n)) throw Fault(key, "expected a whole number");
        out.number.x = n;
        break;
    }
    case PropertyType::Vector:
    case PropertyType::Color:
        out.number = FourNumbers(value, key);
        break;
    case PropertyType::Texture:
        if (!value.IsString() || value.AsString().empty())
            throw Fault(key, "expected a texture's content path");
        out.texture = std::string(value.AsString());
        break;
    case PropertyType::Matrix:
        throw Fault(key, "matrices are set by code, not by material files");
    }
    return out;
}

CullMode ReadCull(const core::Json& value) {
    const std::string_view text = value.AsString();
    if (value.IsString()) {
        if (text == "off") return CullMode::Off;
        if (text == "back") return CullMode::Back;
        if (text == "front") return CullMode::Front;
    }
    // Reached both by a value that is not a string and by an unknown word.
    throw Fault("cull", "expected \"off\", \"back\" or \"front\"");
}

// Reads in two stages because keys may come in any order while keywords and properties can be
// checked only against a known shader. The loop takes the simple fields and finds the shader; the
// two collections are then fetched by name.
MaterialSource ReadSource(const core::Json& root, const MaterialFile::ShaderLookup& findShader) {
    if (!root.IsObject()) throw Fault("(top)", "expected an object");
    MaterialSource source;
    const ShaderSource* shader = nullptr;
    for (const core::JsonMember& member : root.Members()) {
        const std::string_view key = member.key;
        const core::Json& value = member.value;
        if (key == "shader") {
            if (!value.IsString() || value.AsString().empty()) throw Fault(key, "expected a shader name");
            source.shader = std::string(value.AsString());
            // An empty lookup function counts as finding nothing instead of throwing when called.
            // The returned pointer is used until this function ends, so the lookup has to keep its
            // ShaderSource alive that long.
            shader = findShader ? findShader(source.shader) : nullptr;
            if (!shader) throw Fault(key, fmt::format("no shader '{}'", source.shader));
        } else if (key == "queue") {
            const float q = Number(value, key);
            // Both ends are allowed: 0 and 5000 pass, while 5001 and 3000.5 do not.
            if (q != std::floor(q) || q < 0.0f || q > 5000.0f)
                throw Fault(key, "expected a whole number 0 to 5000");
            source.queue = static_cast<int>(q);
        } else if (key == "cull") {
            source.cull = ReadCull(value);
        } else if (key == "zwrite") {
            if (!value.IsBool()) throw Fault(key, "expected true or false");
            // Stored as an optional, so an explicit false stays distinct from a missing key.
            source.depthWrite = value.AsBool();
        } else if (key != "keywords" && key != "properties") {
            // The two collections are left for later; any other key is refused, so a misspelt
            // field fails instead of being ignored.
            throw Fault(key, "unknown field");
        }
    }
    if (!shader) throw Fault("shader", "missing");
    if (const core::Json* keywords = root.Find("keywords")) {
        if (!keywords->IsArray()) throw Fault("keywords", "expected an array of names");
        for (size_t i = 0; i < keywords->Size(); ++i) {
            const core::Json& k = keywords->At(i);
            const std::string key = fmt::format("keywords[{}]", i);
            if (!k.IsString()) throw Fault(key, "expected a keyword name");
            bool known = false;
            for (const std::string& declared : shader->keywords)
                known = known || declared == k.AsString();
            // Material::KeywordMask gives bits to declared keywords only, so an undeclared one
            // would have no effect on the variant.
            if (!known)
                throw Fault(key, fmt::format("shader '{}' has no keyword '{}'", source.shader, k.AsString()));
            source.keywords.emplace_back(k.AsString());
        }
    }
    if (const core::Json* properties = root.Find("properties")) {
        if (!properties->IsObject()) throw Fault("properties", "expected an object");
        for (const core::JsonMember& member : properties->Members()) {
            const std::string key = "properties." + member.key;
            const ShaderPropertyDecl* decl = nullptr;
            for (const ShaderPropertyDecl& d : shader->properties)
                if (d.name == member.key) decl = &d;
            if (!decl)
                throw Fault(key, fmt::format("shader '{}' has no property '{}'", source.shader, member.key));
            source.values.push_back(ReadValue(*decl, member.value, key));
        }
    }
    return source;
}

} // namespace

std::optional<MaterialSource> MaterialFile::Parse(std::string_view text, std::string_view file,
                                                  const ShaderLookup& findShader, std::string& error) {
    core::JsonError jsonError;
    const core::Json root = core::ParseJson(text, &jsonError);
    // Syntax errors can give a line and column, as in "a.material:3:7: reason"; faults found later
    // know just their key.
    if (jsonError.Failed()) {
        error = file.empty()
                    ? jsonError.Text()
                    : fmt::format("{}:{}:{}: {}", file, jsonError.line, jsonError.column, jsonError.reason);
        return std::nullopt;
    }
    try {
        return ReadSource(root, findShader);
    } catch (const Fault& fault) {
        error = WithFile(file, fault.what());
        return std::nullopt;
    }
}

core::Ref<Material> MaterialFile::Build(const MaterialSource& source, core::Ref<Shader> shader,
                                        std::string name, const TextureLookup& findTexture,
                                        std::string_view file, std::string& error) {
    // Checked before the shader is moved into the material below.
    if (!shader) {
        error = WithFile(file, fmt::format("shader: no shader '{}'", source.shader));
        return nullptr;
    }
    auto material = core::Make<Material>(std::move(shader), std::move(name));
    // A missing queue leaves kQueueFromShader in force, so the shader's queue applies.
    if (source.queue) material->SetRenderQueue(*source.queue);
    for (const std::string& keyword : source.keywords)
        material->EnableKeyword(keyword);
    for (const MaterialSource::Value& v : source.values) {
        switch (v.type) {
        case PropertyType::Float:
            material->SetFloat(v.name, v.number.x);
            break;
        case PropertyType::Int:
            material->SetInt(v.name, static_cast<int>(v.number.x));
            break;
        case PropertyType::Vector:
        case PropertyType::Color:
            material->SetVector(v.name, v.number);
            break;
        case PropertyType::Texture: {
            core::Ref<Texture> texture = findTexture ? findTexture(v.texture) : nullptr;
            // One missing texture fails the whole build, and the partly filled material is
            // discarded. An empty lookup function counts as not found.
            if (!texture) {
                error = WithFile(file, fmt::format("properties.{}: no texture '{}'", v.name, v.texture));
                return nullptr;
            }
            material->SetTexture(v.name, std::move(texture));
            break;
        }
        // ReadValue refuses matrices, so a parsed source holds none.
        case PropertyType::Matrix:
            break;
        }
    }
    // When absent, the override stays unset and Material::State keeps the shader's setting.
    if (source.cull) material->SetCull(source.cull);
    if (source.depthWrite) material->SetDepthWrite(source.depthWrite);
    return material;
}

} // namespace engine
