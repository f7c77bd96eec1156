#include "platform/files/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace tavrin {

SharedLibrary::SharedLibrary(std::string name) : soname(std::move(name)) {
  // Its own names stay its own, so that they never stand in for another library's.
  handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw std::runtime_error("cannot load the library " + soname + ": " + dlerror());
}

SharedLibrary::~SharedLibrary() { dlclose(handle); }

void* SharedLibrary::Address(const char* name) const {
  void* address = dlsym(handle, name);
  if (!address) throw std::runtime_error("the library " + soname + " has no function " + name);
  return address;
}

}  // namespace tavrin
