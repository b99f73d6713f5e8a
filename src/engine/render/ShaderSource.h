#pragma once
// The parsed text of one shader file. A file is GLSL ES 3.00 with directive lines
// that start with '@':
//   @property <name> float|int|vector|color|texture|matrix [default]
//   @keywords <NAME>...           names a material or global may switch on
//   @switches <NAME>...           keywords read while drawing rather than compiled
//                                 in: each is a uniform bool of that name, so
//                                 switching one makes no program of its own
//   @queue <number>|opaque|transparent
//   @blend off | <src> <dst>      factors by name (one, zero, srcalpha,
//                                 oneminussrcalpha, ...) or by a float property
//   @cull back|front|off   @zwrite on|off   @ztest lequal|less|always|...
//   @include <shader name>        pastes another file's text here
//   @vertex / @fragment           start the two stages
// A file whose only directive is "@alias <shader name>" (comments aside) is that
// other shader under a second name, and holds nothing else.
// Declared properties become uniforms (textures also get <name>_ST, scale in xy
// and offset in zw), so stages use them without declaring them again.
#include "engine/render/RenderState.h"
#include "engine/render/ShaderProperty.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ShaderSource {
    std::vector<ShaderPropertyDecl> properties;
    std::vector<std::string> keywords;
    // The keywords, among those above, that @switches declared.
    std::vector<std::string> switches;
    int queue = 2000;
    RenderState state;
    // Float properties that choose the blend factors, when the shader asks for it.
    int srcBlendProperty = 0;
    int dstBlendProperty = 0;
    std::string vertex;
    std::string fragment;
};

using IncludeResolver = std::function<std::optional<std::string>(std::string_view name)>;

// Parses the text of file `where` (used in errors as "where:line: ..."). Returns
// nothing and sets error on a fault.
std::optional<ShaderSource> ParseShaderSource(std::string_view text, std::string_view where,
                                              const IncludeResolver& include, std::string& error);

// The shader an alias file names; nothing when the text is a shader of its own.
std::optional<std::string> ShaderAlias(std::string_view text);

} // namespace engine
