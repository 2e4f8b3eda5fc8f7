/*
 * Draws a list of batched triangles with OpenGL ES 2, through one device made on first use. `draw`
 * uploads the points in one buffer, then takes the batches in order and sets shader, texture,
 * blending and scissor for each. Shaders are linked when first wanted and kept with the device.
 * After `release`, the next call to `current` makes a new device, which needs a current context.
 */
#include "engine/render/gl/GlDevice.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <memory>
#include <utility>

namespace {

// These values are the attribute slots, bound by name in `link` and filled by `describe`.
enum Attribute { Position, Uv, Tint };

// In both shaders `color` must be the first varying: the fast path of Mesa 22's software rasteriser takes the first
// one for the colour, whatever the shader says.
constexpr const char* vertexSource = R"(
    uniform vec2 scale;
    attribute vec2 position;
    attribute vec2 pageUv;
    attribute vec4 tint;
    varying vec4 color;
    varying vec2 uv;
    void main() {
        uv = pageUv;
        color = tint;
        gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
    })";

/// With a sampler of less precision, Mesa's software rasteriser leaves its fast path and takes four times as long.
constexpr const char* fragmentStart = R"(
    precision highp float;
    uniform highp sampler2D page;
    uniform vec2 effect;
    varying vec4 color;
    varying vec2 uv;
    void main() {)";

/// In the order of `GlDevice::Shader`.
constexpr const char* fragmentBodies[] = {
    "gl_FragColor = color;",
    "gl_FragColor = texture2D(page, uv);",
    "gl_FragColor = texture2D(page, uv) * color;",
    R"(vec4 texel = texture2D(page, uv);
       texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), effect.x);
       texel.rgb = mix(texel.rgb, vec3(texel.a), effect.y);
       gl_FragColor = texel * color;)",
};

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached to the program. A compile
    // error is not checked here and shows up as a failed link.
    glDeleteShader(shader);
}

GLuint link(const char* fragmentBody) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, vertexSource);
    // `fragmentStart` leaves `main` open; the doubled brace in the format writes the one that
    // closes it.
    attach(program, GL_FRAGMENT_SHADER, fmt::format("{}{}}}", fragmentStart, fragmentBody));
    // Slots take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Uv, "pageUv");
    glBindAttribLocation(program, Tint, "tint");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        fail("cannot build a shader: {}", log);
    }
    return program;
}

void describe(Attribute attribute, int parts, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so 255 reaches the shader as 1.0, while floats pass unchanged. The
    // offset counts from the start of the buffer bound at this moment.
    glVertexAttribPointer(attribute, parts, type, type != GL_FLOAT, sizeof(DrawList::Point),
                          reinterpret_cast<const void*>(offset));
}

void enable(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

}  // namespace

namespace {

/// A context's buffers, shaders and textures end with it, so a device is let go of without deleting them.
std::unique_ptr<GlDevice>& made() {
    static std::unique_ptr<GlDevice> device;
    return device;
}

}  // namespace

GlDevice& GlDevice::current() {
    if (!made()) made().reset(new GlDevice);
    return *made();
}

void GlDevice::release() {
    made().reset();
}

GlDevice::GlDevice() {
    static int made = 0;
    // Counts up from 1 over the life of the process, so a device made after a release has a
    // different number from the one before.
    serial_ = ++made;
    glGenBuffers(1, &buffer_);
}

GlDevice::Shader GlDevice::shaderFor(const DrawList::Batch& batch) {
    if (!batch.page) return Flat;
    // Comes before the tint test because the effect shader multiplies by the colour too, so a
    // tinted batch loses nothing.
    if (batch.effect != Vec2(0)) return Effect;
    return batch.tinted ? Tinted : Plain;
}

const GlDevice::Program& GlDevice::program(Shader shader) {
    Program& program = programs_[shader];
    if (!program.id) {
        const GLuint id = link(fragmentBodies[shader]);
        // A uniform that the shader does not use has location -1, as `effect` has in all but the
        // effect shader; `draw` tests for that.
        program = {id, glGetUniformLocation(id, "scale"), glGetUniformLocation(id, "effect")};
    }
    return program;
}

// Links every shader ahead of time, so that no later draw has to stop for it.
void GlDevice::linkShaders() {
    for (int shader = 0; shader < ShaderCount; ++shader) program(static_cast<Shader>(shader));
}

// Moves texture coordinates to where each page lies within its texture. The points are copied only
// once a batch needs this; otherwise the list's own are returned. The result may refer to
// `placed_`, which a later call overwrites.
const std::vector<DrawList::Point>& GlDevice::placedOnTextures(const DrawList& list) {
    bool placed = false;
    for (const DrawList::Batch& batch : list.batches()) {
        if (!batch.page) continue;
        const Textures::Placement placement = textures.placement(*batch.page, batch.level);
        if (placement.isWhole()) continue;
        if (!std::exchange(placed, true)) placed_.assign(list.points().begin(), list.points().end());
        for (int point = batch.first; point < batch.first + batch.count; ++point)
            placed_[point].uv = placement.place(placed_[point].uv);
    }
    return placed ? placed_ : list.points();
}

void GlDevice::clear(const Rect& area, Color color) {
    const glm::ivec4 box(area.min, area.size());
    // Clearing ignores the viewport and obeys the scissor box, so that is what limits it to the
    // area.
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.z, box.w);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::draw(const DrawList& list, const Rect& area) {
    using Point = DrawList::Point;
    // Runs before `placedOnTextures` asks where the pages lie.
    textures.prepare(list);
    const glm::ivec4 box(area.min, area.size());
    glViewport(box.x, box.y, box.z, box.w);
    glDisable(GL_DITHER);
    // Colours are taken as already multiplied by alpha: (0.5, 0, 0, 0.5) over white gives (1, 0.5,
    // 0.5). A colour with alpha 0 is simply added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const std::vector<Point>& points = placedOnTextures(list);
    // OpenGL copies the points here, so `placed_` is free for reuse afterwards.
    glBufferData(GL_ARRAY_BUFFER, points.size() * sizeof(Point), points.data(), GL_STREAM_DRAW);
    describe(Position, 2, GL_FLOAT, offsetof(Point, position));
    describe(Uv, 2, GL_FLOAT, offsetof(Point, uv));
    describe(Tint, 4, GL_UNSIGNED_BYTE, offsetof(Point, color));

    const Program* inUse = nullptr;
    for (const DrawList::Batch& batch : list.batches()) {
        if (const Program* wanted = &program(shaderFor(batch)); wanted != inUse) {
            inUse = wanted;
            glUseProgram(inUse->id);
            // Uniforms belong to a program, so each switch sets the scale again. With the shader's
            // -1 it maps pixels to -1 up to 1: at width 1080, x = 540 lands on 0.
            glUniform2f(inUse->scale, 2.f / box.z, 2.f / box.w);
        }
        if (inUse->effect >= 0) glUniform2f(inUse->effect, batch.effect.x, batch.effect.y);
        if (batch.page) textures.bind(*batch.page, batch.level);
        enable(GL_BLEND, batch.blended);
        // The test is off when the batch may paint the whole area.
        enable(GL_SCISSOR_TEST, batch.scissor != glm::ivec4(0, 0, box.z, box.w));
        // Batches count from the area's corner but OpenGL from the surface's, hence the added
        // offset.
        glScissor(box.x + batch.scissor.x, box.y + batch.scissor.y, batch.scissor.z, batch.scissor.w);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    // Left off so that a batch's box does not limit whatever is drawn or cleared next.
    glDisable(GL_SCISSOR_TEST);
}
