#pragma once

#include <string>

/// A shared library that the program opens itself when it first needs it, rather than leaving it to the loader before
/// `main`. Sound, fonts, pictures and HTTP bring some fifty libraries with them, which a launch need not wait for.
/// It stays open until the program ends.
class SharedLibrary {
public:
    /// `file` is the versioned name under which the loader seeks it ("libcurl.so.4"). Throws, naming it, if it
    /// cannot be opened.
    explicit SharedLibrary(std::string file);

    /// Throws, naming both, if the library lacks it.
    template <class Function>
    Function function(const char* name) const {
        return reinterpret_cast<Function>(find(name));
    }

    /// Lets `openListed` open a library ahead of its first use: `open` opens it, however often it is called.
    static bool list(void (*open)());
    /// Opens every listed library, in the order listed. For a thread of its own while the window is made.
    static void openListed();

private:
    void* find(const char* name) const;

    std::string file_;
    void* handle_;
};

/// Declares, in the table of a library's functions, a member that holds `name`, typed as the library's header declares
/// it. The table has a member `library` before these.
#define LIBRARY_FUNCTION(name) const decltype(&::name) name = library.function<decltype(&::name)>(#name)
