#pragma once

#include <string>
#include <string_view>

#include "engine/base/List.h"

/// A baked sound or tune, or none. As cheap to copy as a pointer. Paths ignore letter case.
class AudioClip {
public:
    struct Data {
        std::string path, name, file;
        float length = 0;
        bool music = false;
    };

    AudioClip() = default;
    AudioClip(std::nullptr_t) {}

    /// Logs an error if there is none.
    static AudioClip load(std::string_view path);
    /// Like `load`, but silent.
    static AudioClip find(std::string_view path);
    static List<AudioClip> all();

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// As its recipe spells it. Empty for none.
    const std::string& path() const { return data().path; }
    /// The last part of the path.
    const std::string& name() const { return data().name; }
    /// In seconds.
    float length() const { return data().length; }
    const std::string& file() const { return data().file; }
    /// Baked from a tune, and too long to keep in memory once it has stopped.
    bool isMusic() const { return data().music; }

private:
    explicit AudioClip(const Data* data) : data_(data) {}
    const Data& data() const;

    const Data* data_ = nullptr;
};

/// Reads a clip's path from a scene file. Empty text is none; an unknown clip throws.
void parseField(AudioClip& out, std::string_view text);
