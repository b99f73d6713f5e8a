// What a window costs on the software rasteriser before the game adds anything: a
// bare program, without the game's code, pictures, meshes, sound or interface, that
// opens the game's window (540 x 1170, the same context) at four rasteriser threads
// and draws a battle's load of work for 600 frames: nine programs, fourteen draw
// states and 23,000 small textured triangles a frame. Its peak memory is the floor
// under `window_peak_rss_mb`; the difference is what the game itself holds. Prints
// "name value" lines in megabytes.
#include "engine/platform/ContextAttributes.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1170;
constexpr int kPrograms = 9;
constexpr int kBlendedPrograms = 5; // half their triangles blended: fourteen draw states
constexpr int kTriangles = 23000;
constexpr int kFrames = 600;
constexpr int kTextureSize = 256;

// The kernel keeps this as a high-water mark that never falls, so a later reading is at least as
// large as an earlier one and still counts memory freed in between.
double PeakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200.0.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

GLuint Stage(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::fprintf(stderr, "floor bench: a stage did not compile\n");
        std::exit(1);
    }
    return shader;
}

// Each program differs in a constant, so that the rasteriser compiles each anew.
GLuint Program(int index) {
    // GLSL ES does not turn integers into floats by itself, so the constant needs its ".0": index
    // 0 gives "1.0" and index 8 gives "9.0".
    const std::string scale = std::to_string(index + 1) + ".0";
    const std::string vertex = "#version 300 es\n"
                               "in vec3 position; in vec2 uv; in vec4 color;\n"
                               "out vec2 vUv; out vec4 vColor; uniform mat4 matrix;\n"
                               "void main() { vUv = uv * " +
                               scale + "; vColor = color; gl_Position = matrix * vec4(position, 1.0); }\n";
    const std::string fragment = "#version 300 es\nprecision mediump float;\n"
                                 "in vec2 vUv; in vec4 vColor; uniform sampler2D picture; out vec4 color;\n"
                                 "void main() { color = texture(picture, vUv) * vColor / " +
                                 scale + "; }\n";
    const GLuint program = glCreateProgram();
    const GLuint vs = Stage(GL_VERTEX_SHADER, vertex);
    const GLuint fs = Stage(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Locations bound here take effect at the next link, so they must come before it. They match
    // the attribute pointers in main, which lets every program share one vertex layout.
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "uv");
    glBindAttribLocation(program, 2, "color");
    glLinkProgram(program);
    // The linked program keeps its own executable, and a shader still attached would only be
    // marked for deletion, so detaching first lets the deletes free it.
    glDetachShader(program, vs);
    glDetachShader(program, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    return program;
}

// Triangles of a few pixels scattered over the screen, as a battle's shots, sparks and
// ground tiles are: position, texture coordinates and colour, nine floats a vertex.
std::vector<float> Triangles() {
    // The fixed seed repeats the same scene on each run of a build, which keeps its figures
    // comparable.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> place(-1.0f, 1.0f), step(0.0f, 0.05f), shade(0.3f, 1.0f);
    std::vector<float> vertices;
    // 23,000 triangles x 3 corners x 9 floats are 621,000 floats, about 2.5 MB. Reserving them at
    // once avoids regrowth, whose old and new copies together would raise the measured peak.
    vertices.reserve(static_cast<size_t>(kTriangles) * 3 * 9);
    for (int t = 0; t < kTriangles; ++t) {
        const float x = place(random), y = place(random);
        // Both steps are zero or more, so the corners run counter-clockwise, GL's default front
        // face, and culling keeps the triangle. A step of 0.05 spans 13.5 pixels across and about
        // 29 down the window.
        const std::array<std::array<float, 2>, 3> corners = {
            {{x, y}, {x + step(random), y}, {x, y + step(random)}}};
        for (const auto& corner : corners) {
            const float c = shade(random);
            const std::array<float, 9> vertex = {corner[0], corner[1], 0.5f, corner[0], corner[1],
                                                 c,         c,         c,    1.0f};
            vertices.insert(vertices.end(), vertex.begin(), vertex.end());
        }
    }
    return vertices;
}

} // namespace

int main() {
    // SDL picks its video driver in SDL_Init, so this must come first. The final 0 leaves a value
    // set by the caller in place.
    if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("LP_NUM_THREADS", "4", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor bench: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads the GL attributes when it creates the window, so they have to be set before that.
    engine::SetContextAttributes(0);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_OPENGL);
    // A failed window also leaves the context null, so one check covers both.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "floor bench: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("window_context_rss_mb %.1f\n", PeakMegabytes());

    std::vector<GLuint> programs;
    for (int i = 0; i < kPrograms; ++i)
        programs.push_back(Program(i));

    const std::vector<float> vertices = Triangles();
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    // A vertex takes 36 bytes: position at byte 0, texture coordinates at 12, colour at 20. With a
    // buffer bound, the pointer arguments are offsets into it.
    constexpr GLsizei kStride = 9 * sizeof(float);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(3 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(5 * sizeof(float)));
    for (GLuint attribute = 0; attribute < 3; ++attribute)
        glEnableVertexAttribArray(attribute);

    const std::vector<unsigned> texels(kTextureSize * kTextureSize, 0xff8090a0u);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureSize, kTextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    // The default minifying filter expects mipmaps. With level 0 alone the texture would be
    // incomplete and would not sample its texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    const std::array<float, 16> identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    const int perProgram = kTriangles / kPrograms;
    for (int frame = 0; frame < kFrames; ++frame) {
        glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (int i = 0; i < kPrograms; ++i) {
            glUseProgram(programs[i]);
            // A uniform is set on the program in use, so this has to follow glUseProgram.
            glUniformMatrix4fv(glGetUniformLocation(programs[i], "matrix"), 1, GL_FALSE, identity.data());
            const int first = i * perProgram * 3;
            const int blended = i < kBlendedPrograms ? perProgram * 3 / 2 : 0;
            glDisable(GL_BLEND);
            // glClear obeys the depth mask too. The last programs draw no blended part, so a frame
            // ends with depth writes on and the next clear works; blending in the last program
            // would break that.
            glDepthMask(GL_TRUE);
            glDrawArrays(GL_TRIANGLES, first, perProgram * 3 - blended);
            if (blended == 0) continue;
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            glDrawArrays(GL_TRIANGLES, first + perProgram * 3 - blended, blended);
        }
        SDL_GL_SwapWindow(window);
        SDL_Event event;
        // Emptying the queue discards a quit request as well, so the run goes through all its
        // frames.
        while (SDL_PollEvent(&event)) {}
    }
    std::printf("window_floor_rss_mb %.1f\n", PeakMegabytes());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
