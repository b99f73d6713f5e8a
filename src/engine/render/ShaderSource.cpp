/*
 * Parses shader text line by line into a ShaderSource and recognises alias files. Lines whose
 * first mark is '@' go to Directive, which fills in properties, keywords and render state or picks
 * the stage; other lines are appended to the current stage. An include runs the same Parser on the
 * included text, so both share one source and one current stage. The first fault writes the error
 * and ends the whole parse, with false passed up through each level.
 */
#include "engine/render/ShaderSource.h"

#include <charconv>
#include <fmt/format.h>

namespace engine {
namespace {

// The file itself is depth 0, so eight includes may nest and the ninth fails. This also ends a
// file that includes itself.
constexpr int kMaxIncludeDepth = 8;

// The words are views into the line, so the text must outlive them. A carriage return counts as a
// blank, which keeps it off the last word of a line ending in CRLF.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be a number: '1.5' passes, while '1.5f' fails because parsing stops before
// the end. out may be written even then.
bool ParseFloat(std::string_view s, float& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

std::optional<PropertyType> TypeNamed(std::string_view s) {
    if (s == "float") return PropertyType::Float;
    if (s == "int") return PropertyType::Int;
    if (s == "vector") return PropertyType::Vector;
    if (s == "color") return PropertyType::Color;
    if (s == "texture") return PropertyType::Texture;
    if (s == "matrix") return PropertyType::Matrix;
    return std::nullopt;
}

std::optional<BlendFactor> FactorNamed(std::string_view s) {
    static const std::pair<std::string_view, BlendFactor> names[] = {
        {"zero", BlendFactor::Zero},
        {"one", BlendFactor::One},
        {"dstcolor", BlendFactor::DstColor},
        {"srccolor", BlendFactor::SrcColor},
        {"oneminusdstcolor", BlendFactor::OneMinusDstColor},
        {"srcalpha", BlendFactor::SrcAlpha},
        {"oneminussrccolor", BlendFactor::OneMinusSrcColor},
        {"dstalpha", BlendFactor::DstAlpha},
        {"oneminusdstalpha", BlendFactor::OneMinusDstAlpha},
        {"srcalphasaturate", BlendFactor::SrcAlphaSaturate},
        {"oneminussrcalpha", BlendFactor::OneMinusSrcAlpha},
    };
    for (auto& [name, factor] : names)
        if (name == s) return factor;
    return std::nullopt;
}

std::optional<DepthTest> DepthTestNamed(std::string_view s) {
    static const std::pair<std::string_view, DepthTest> names[] = {
        {"always", DepthTest::Always},       {"less", DepthTest::Less},
        {"lequal", DepthTest::LessEqual},    {"equal", DepthTest::Equal},
        {"gequal", DepthTest::GreaterEqual}, {"greater", DepthTest::Greater},
        {"notequal", DepthTest::NotEqual},   {"never", DepthTest::Never},
    };
    for (auto& [name, test] : names)
        if (name == s) return test;
    return std::nullopt;
}

class Parser {
public:
    Parser(const IncludeResolver& include, std::string& error)
        : include_(include)
        , error_(error) {}

    // where and depth belong to the text being read, while the stage carries over: an included
    // text adds to the stage its includer had open, and a stage it opens itself stays open after
    // it returns.
    bool Run(std::string_view text, std::string_view where, int depth) {
        if (depth > kMaxIncludeDepth) return Fail(where, 0, "includes nest too deeply");
        int lineNo = 0;
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(pos, end - pos);
            ++lineNo;
            pos = end + 1;
            size_t first = line.find_first_not_of(" \t");
            if (first != std::string_view::npos && line[first] == '@') {
                if (!Directive(Words(line.substr(first + 1)), where, lineNo, depth)) return false;
                continue;
            }
            if (stage_) {
                stage_->append(line);
                stage_->push_back('\n');
            } else if (first != std::string_view::npos && line.substr(first, 2) != "//") {
                return Fail(where, lineNo, "code before @vertex or @fragment");
            }
        }
        return true;
    }

    ShaderSource source;

private:
    bool Fail(std::string_view where, int line, std::string_view what) {
        error_ = fmt::format("{}:{}: {}", where, line, what);
        return false;
    }

    bool Directive(const std::vector<std::string_view>& w, std::string_view where, int line, int depth) {
        if (w.empty()) return Fail(where, line, "empty directive");
        std::string_view name = w[0];
        auto need = [&](size_t n) { return w.size() >= n + 1; };
        if (name == "vertex") {
            stage_ = &source.vertex;
        } else if (name == "fragment") {
            stage_ = &source.fragment;
        } else if (name == "include") {
            if (!need(1)) return Fail(where, line, "@include needs a shader name");
            auto text = include_ ? include_(w[1]) : std::nullopt;
            if (!text) return Fail(where, line, fmt::format("included shader '{}' not found", w[1]));
            // The text stays alive in this frame while the nested Run reads views into it. Faults
            // inside are reported under the included name.
            return Run(*text, w[1], depth + 1);
        } else if (name == "property") {
            return Property(w, where, line);
        } else if (name == "keywords" || name == "switches") {
            // A switch goes in both lists, so code that walks keywords meets it as well. Repeated
            // names are not filtered out here.
            for (size_t i = 1; i < w.size(); ++i) {
                source.keywords.emplace_back(w[i]);
                if (name == "switches") source.switches.emplace_back(w[i]);
            }
        } else if (name == "queue") {
            if (!need(1)) return Fail(where, line, "@queue needs a value");
            // A number with a fraction is cut toward zero: '2450.7' gives 2450.
            float q = 0;
            if (w[1] == "opaque")
                source.queue = 2000;
            else if (w[1] == "transparent")
                source.queue = 3000;
            else if (ParseFloat(w[1], q))
                source.queue = static_cast<int>(q);
            else
                return Fail(where, line, fmt::format("bad queue '{}'", w[1]));
        } else if (name == "blend") {
            return Blend(w, where, line);
        } else if (name == "cull") {
            if (!need(1)) return Fail(where, line, "@cull needs back, front or off");
            if (w[1] == "back")
                source.state.cull = CullMode::Back;
            else if (w[1] == "front")
                source.state.cull = CullMode::Front;
            else if (w[1] == "off")
                source.state.cull = CullMode::Off;
            else
                return Fail(where, line, fmt::format("bad cull mode '{}'", w[1]));
        } else if (name == "zwrite") {
            if (!need(1) || (w[1] != "on" && w[1] != "off"))
                return Fail(where, line, "@zwrite needs on or off");
            source.state.depthWrite = w[1] == "on";
        } else if (name == "ztest") {
            auto test = need(1) ? DepthTestNamed(w[1]) : std::nullopt;
            if (!test) return Fail(where, line, "@ztest needs a comparison");
            source.state.depthTest = *test;
        } else {
            return Fail(where, line, fmt::format("unknown directive '@{}'", name));
        }
        return true;
    }

    // Words are name, type, then defaults: '@property _Tint color 0.5' interns _Tint and yields
    // (0.5, 1, 1, 1), because a colour starts as all ones and each number replaces one component.
    // Other types start from zero, so 'vector 2 3' gives (2, 3, 0, 0).
    bool Property(const std::vector<std::string_view>& w, std::string_view where, int line) {
        if (w.size() < 3) return Fail(where, line, "@property needs a name and a type");
        auto type = TypeNamed(w[2]);
        if (!type) return Fail(where, line, fmt::format("unknown property type '{}'", w[2]));
        ShaderPropertyDecl decl;
        decl.name = std::string(w[1]);
        decl.id = PropertyId(decl.name);
        decl.type = *type;
        if (*type == PropertyType::Color) decl.value = core::Vec4(1.0f);
        if (*type == PropertyType::Texture) {
            if (w.size() > 3) {
                if (w[3] != "white" && w[3] != "black")
                    return Fail(where, line,
                                fmt::format("texture default must be white or black, not '{}'", w[3]));
                decl.texture = std::string(w[3]);
            }
        } else {
            // Words 3 to 6 fill components 0 to 3; the bound of 7 keeps the index inside the Vec4.
            for (size_t i = 3; i < w.size() && i < 7; ++i)
                if (!ParseFloat(w[i], decl.value[static_cast<int>(i - 3)]))
                    return Fail(where, line, fmt::format("bad number '{}'", w[i]));
        }
        source.properties.push_back(std::move(decl));
        return true;
    }

    // Each factor is either fixed by name or left to a property. '@blend _Src zero' stores the id
    // of _Src in srcBlendProperty and Zero in dstBlend; since ids start at 1, a property field of
    // 0 means no property was given.
    bool Blend(const std::vector<std::string_view>& w, std::string_view where, int line) {
        if (w.size() == 2 && w[1] == "off") {
            // Source times one plus destination times zero: the drawn colour replaces what was
            // there.
            source.state.srcBlend = BlendFactor::One;
            source.state.dstBlend = BlendFactor::Zero;
            return true;
        }
        if (w.size() != 3) return Fail(where, line, "@blend needs off or two factors");
        BlendFactor* factors[2] = {&source.state.srcBlend, &source.state.dstBlend};
        int* properties[2] = {&source.srcBlendProperty, &source.dstBlendProperty};
        for (int i = 0; i < 2; ++i) {
            std::string_view word = w[static_cast<size_t>(i + 1)];
            if (word.starts_with('_')) {
                *properties[i] = PropertyId(word);
            } else if (auto f = FactorNamed(word)) {
                *factors[i] = *f;
            } else {
                return Fail(where, line, fmt::format("unknown blend factor '{}'", word));
            }
        }
        return true;
    }

    // Both references belong to the caller, so a Parser must not outlive the call that made it.
    const IncludeResolver& include_;
    std::string& error_;
    // Null until the first @vertex or @fragment. It points into source, so a copied or moved
    // Parser would still aim at the old one.
    std::string* stage_ = nullptr;
};

} // namespace

std::optional<ShaderSource> ParseShaderSource(std::string_view text, std::string_view where,
                                              const IncludeResolver& include, std::string& error) {
    Parser parser(include, error);
    if (!parser.Run(text, where, 0)) return std::nullopt;
    // An opened stage with no lines after it is still empty and fails too. The fault belongs to no
    // single line, so the message has no line number.
    if (parser.source.vertex.empty() || parser.source.fragment.empty()) {
        error = fmt::format("{}: needs both @vertex and @fragment", where);
        return std::nullopt;
    }
    return std::move(parser.source);
}

// Only one line may remain after blank lines and // comments are skipped, and it must be the
// alias. '// second name' followed by '@alias Tarvok/Lit' gives 'Tarvok/Lit'; any further line
// gives nothing, and FindIn then parses the text as a shader.
std::optional<std::string> ShaderAlias(std::string_view text) {
    std::optional<std::string> target;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        // Trailing blanks go before the test below, so '@alias' with no name lacks the space it
        // looks for and is not taken as an alias.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with("//")) continue;
        if (target || !line.starts_with("@alias ")) return std::nullopt;
        line.remove_prefix(7);
        while (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
        target = std::string(line);
    }
    return target;
}

} // namespace engine
