#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/List.h"

/// A zip file of named texts, or none. It is read whole when opened, so its file may then be replaced.
/// Copies share the texts.
class Bundle {
public:
    using Texts = std::map<std::string, std::string>;

    Bundle() = default;
    Bundle(std::nullptr_t) {}
    explicit Bundle(const Texts& texts);

    /// Throws `Error` if the file is missing or damaged.
    static Bundle open(const std::filesystem::path& file);
    /// The bytes of a bundle file. Equal texts always give equal bytes.
    static std::string encode(const Texts& texts);

    explicit operator bool() const { return entries_ != nullptr; }

    /// The exact name wins; failing that, letter case is ignored. These four throw for none.
    std::optional<std::string> findText(std::string_view name) const;
    /// Throws `Error` if there is no such text.
    const std::string& text(std::string_view name) const;
    bool contains(std::string_view name) const { return lookUp(name) != nullptr; }
    /// Sorted.
    List<std::string> names() const;

private:
    struct Entries;
    const Entries& entries() const;
    const std::string* lookUp(std::string_view name) const;

    std::shared_ptr<const Entries> entries_;
};
