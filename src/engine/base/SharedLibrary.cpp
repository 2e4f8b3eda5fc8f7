/*
 * Opens libraries with `dlopen` and looks up their functions, turning failures into errors. The
 * handle is not closed, so found functions stay valid.
 */
#include "engine/base/SharedLibrary.h"

#include <dlfcn.h>

#include <vector>

#include "engine/base/Error.h"

namespace {

// Built on first use, so `list` can be called while other statics are still being initialised.
std::vector<void (*)()>& listed() {
    static std::vector<void (*)()> openers;
    return openers;
}

}  // namespace

SharedLibrary::SharedLibrary(std::string file) : file_(std::move(file)), handle_(dlopen(file_.c_str(), RTLD_LAZY)) {
    if (!handle_) fail("cannot load {}: {}", file_, dlerror());
}

void* SharedLibrary::find(const char* name) const {
    void* const found = dlsym(handle_, name);
    if (!found) fail("{} has no function {}", file_, name);
    return found;
}

bool SharedLibrary::list(void (*open)()) {
    listed().push_back(open);
    return true;
}

void SharedLibrary::openListed() {
    for (void (*open)() : listed()) open();
}
