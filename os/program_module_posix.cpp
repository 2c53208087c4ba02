/*
 * Locates a library relative to the running executable, loads it and looks up its entry function.
 * A step that fails returns at once with entry still null and the reason in problem; path is
 * filled in either way.
 */
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "os/program_module.h"
#include "os/system_error.h"

namespace {

// The path of the running executable, links resolved; empty with problem set when unknown.
std::string ExecutablePath(std::string* problem) {
  std::vector<char> buffer(4096);
  const ssize_t size = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  // readlink cuts a long path short without an error, so a completely filled buffer counts as too
  // long.
  if (size < 0 || static_cast<std::size_t>(size) >= buffer.size()) {
    *problem = size < 0 ? SystemErrorText(errno) : "the program's path is too long";
    return {};
  }
  return std::string(buffer.data(), static_cast<std::size_t>(size));
}

// The last text dlerror reported, or fallback when it reported none.
std::string LoaderError(const char* fallback) {
  // dlerror clears its message when read, so it is called once and the result kept.
  const char* text = ::dlerror();
  return text != nullptr ? text : fallback;
}

}  // namespace

ModuleLoad LoadProgramModule(const std::string& relativePath, const char* entryName) {
  ModuleLoad load;
  const std::string exe = ExecutablePath(&load.problem);
  if (exe.empty()) {
    load.path = relativePath;
    return load;
  }
  load.path = (std::filesystem::path(exe).parent_path() / relativePath).lexically_normal().string();
  // RTLD_NOW makes unresolved functions fail here rather than at their first call.
  void* library = ::dlopen(load.path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    load.problem = LoaderError("it could not be loaded");
    return load;
  }
  void* symbol = ::dlsym(library, entryName);
  if (symbol == nullptr) {
    load.problem = LoaderError("it has no entry point");
    return load;
  }
  // dlsym knows no types: the function found must really have the signature of ModuleEntry.
  load.entry = reinterpret_cast<ModuleEntry>(symbol);
  return load;
}
