#pragma once

#include <array>

#include "engine/render/gl/Textures.h"

/// Turns draw lists into OpenGL ES 2 calls. Areas are pixels of the bound framebuffer.
class GlDevice {
public:
    /// Made on first use, when a context must be current, and again after `release`.
    static GlDevice& current();
    /// Before the current context goes, or another takes its place: what was made in it is of no use in the next.
    static void release();

    /// Builds every shader now rather than at its first draw, for a caller that would otherwise wait.
    void linkShaders();

    void clear(const Rect& area, Color color);
    void draw(const DrawList& list, const Rect& area);

    Textures textures;
    /// Tells this device from every one made before it in the process, as each is for a context of its own.
    int serial() const { return serial_; }

private:
    /// From the cheapest to the dearest.
    enum Shader { Flat, Plain, Tinted, Effect, ShaderCount };

    struct Program {
        unsigned id = 0;
        int scale = -1, effect = -1;
    };

    GlDevice();
    static Shader shaderFor(const DrawList::Batch& batch);
    const Program& program(Shader shader);
    /// The list's points, or a copy with the texture coordinates of sprites whose texture holds part of their page.
    const std::vector<DrawList::Point>& placedOnTextures(const DrawList& list);

    std::array<Program, ShaderCount> programs_;
    unsigned buffer_ = 0;
    int serial_;
    std::vector<DrawList::Point> placed_;
};
