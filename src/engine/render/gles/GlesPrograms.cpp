// Compiling, linking and reading back the uniforms of programs.
#include "engine/render/gles/GlesRenderDevice.h"

#include "engine/render/gles/GlesState.h"

#include <GLES3/gl3.h>

#include <fmt/format.h>

namespace engine {
namespace {

// GL counts the closing null in the length and reports 0 for no log, so the buffer holds at least
// one byte. Returning through c_str() drops the null from the result.
std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log.c_str();
}

// Returns 0 on failure, with the stage and its log in `error` and the shader object already
// deleted. The length is passed along because a string_view need not end in a null.
GLuint Compile(GLenum stage, std::string_view source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error =
            fmt::format("{} stage: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", ShaderLog(shader));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Types without a counterpart here give nullopt, and CreateProgram leaves those uniforms out of
// its list.
std::optional<UniformType> TypeOf(GLenum type) {
    switch (type) {
    case GL_FLOAT:
        return UniformType::Float;
    case GL_INT:
    case GL_BOOL:
        return UniformType::Int;
    case GL_FLOAT_VEC2:
        return UniformType::Vec2;
    case GL_FLOAT_VEC3:
        return UniformType::Vec3;
    case GL_FLOAT_VEC4:
        return UniformType::Vec4;
    case GL_FLOAT_MAT3:
        return UniformType::Mat3;
    case GL_FLOAT_MAT4:
        return UniformType::Mat4;
    case GL_SAMPLER_2D:
        return UniformType::Sampler;
    default:
        return std::nullopt;
    }
}

// The linked program of the two stages, or 0 with the log in `error`.
GLuint Link(std::string_view vertexSource, std::string_view fragmentSource, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked by this call and goes away with the program, so both
    // stages can be released here whether or not the link succeeds.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        error = fmt::format("link: {}", log.c_str());
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

} // namespace

// On failure the result carries the error and no uniforms, and the link counter stays as it was.
ProgramInfo GlesRenderDevice::CreateProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    ProgramInfo info;
    // Set before linking, since a failed compile also wakes the compiler that ReleaseCompiler
    // later lets go.
    state_->compilerUsed = true;
    const GLuint program = Link(vertexSource, fragmentSource, info.error);
    if (!program) return info;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLint size = 0;
        GLenum type = 0;
        // GL lists only uniforms the linked program uses. For an array the name ends in "[0]" and
        // `size` is its element count; otherwise `size` is 1.
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof(name), nullptr, &size, &type, name);
        auto ours = TypeOf(type);
        if (!ours) continue;
        info.uniforms.push_back({name, *ours, glGetUniformLocation(program, name), size});
    }
    info.id = program;
    ++stats_.programsLinked;
    return info;
}

// GL ignores an id of 0, and a program still in use is deleted once it stops being current.
void GlesRenderDevice::DestroyProgram(ProgramId id) { glDeleteProgram(id); }

// Builds the program only to see whether it links, then discards it. An empty result means
// success; otherwise it is the first failing step's log.
std::string GlesRenderDevice::CheckProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    std::string error;
    state_->compilerUsed = true;
    if (const GLuint program = Link(vertexSource, fragmentSource, error)) glDeleteProgram(program);
    return error;
}

// True only when something was compiled since the last release, so repeated calls cost nothing. A
// later compile is still allowed: GL brings the compiler back when needed.
bool GlesRenderDevice::ReleaseCompiler() {
    if (!state_->compilerUsed) return false;
    state_->compilerUsed = false;
    // A software rasteriser's compiler keeps its built-in functions, several megabytes,
    // for as long as it is not told that no more programs are coming.
    glReleaseShaderCompiler();
    return true;
}

} // namespace engine
