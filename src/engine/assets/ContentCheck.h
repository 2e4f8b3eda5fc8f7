#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The faults found in content, each as "file:line: message".
class ContentReport {
public:
    /// A line of 0 stands for the whole file.
    void fault(const std::filesystem::path& file, int line, std::string_view message);
    /// For a message that already starts with its file and line.
    void fault(std::string located);
    /// Runs one step of a check; what it throws becomes a fault at this place.
    bool attempt(const std::filesystem::path& file, int line, const std::function<void()>& step);

    /// In the order found, without repeats.
    const std::vector<std::string>& faults() const { return faults_; }

private:
    std::vector<std::string> faults_;
};

/// One part of `orchard-content check`. It reads from `content::sourceDir()` and registers itself:
///
///     const ContentCheck levelCheck("levels", [](ContentReport& report) { ... });
///
/// An error that it logs or throws is a fault too.
class ContentCheck {
public:
    using Run = std::function<void(ContentReport&)>;

    /// Registered for as long as it lives: one made for a while, as a test's, goes with it.
    ContentCheck(std::string name, Run run);
    ~ContentCheck();
    ContentCheck(const ContentCheck&) = delete;
    ContentCheck& operator=(const ContentCheck&) = delete;

    /// Runs every check, in the order of their names.
    static void runAll(ContentReport& report);

private:
    std::multimap<std::string, Run>::iterator registered_;
};
