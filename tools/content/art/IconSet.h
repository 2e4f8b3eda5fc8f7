#pragma once

#include <mutex>

#include "content/Workshop.h"

namespace baking {

/// The Fluent Emoji icons. They are fetched and unpacked into the cache when first needed. Safe on any thread.
class IconSet {
public:
    explicit IconSet(const Workshop& workshop) : workshop_(workshop) {}

    /// Part of the cache key of whatever shows an icon.
    static constexpr std::string_view version = "1.2.7";

    /// A square PNG in the cache. Throws for an unknown name, with a few names like it.
    std::filesystem::path rendered(const std::string& name, int pixels);
    /// The names that hold one of the words, without the variants for skin tones.
    std::vector<std::string> search(const std::vector<std::string>& words);

private:
    const std::filesystem::path& folder();

    const Workshop& workshop_;
    std::mutex fetching_;
    std::filesystem::path folder_;
    std::string fetchFailure_;
};

}  // namespace baking
