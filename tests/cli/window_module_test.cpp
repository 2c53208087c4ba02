// What a run of the real executable maps: a conversion never loads the window toolkit, and the
// window comes from its module, found beside the program as it is installed.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tools/rdt_builder.h"

#ifndef VARNOK_EXECUTABLE
#error "VARNOK_EXECUTABLE must name the built program"
#endif

namespace {

using Args = std::vector<std::string>;

struct Outcome {
  int status = -1;
  std::string err;
};

std::string Quoted(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs program in folder with the environment settings env (NAME=VALUE ...); standard error is
// kept, standard output dropped.
Outcome RunIn(const std::string& folder, const std::string& env, const std::string& program,
              const Args& args) {
  const std::string err = folder + "/stderr.txt";
  std::string command = "cd " + Quoted(folder) +
                        " && timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                        env + " " + Quoted(program);
  for (const std::string& arg : args) command += " " + Quoted(arg);
  command += " > /dev/null 2> " + Quoted(err);
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFileText(err)};
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The dynamic loader's list of the files it mapped (LD_DEBUG=files) for every command-line use:
// the C library is there, no Qt library and not the window module.
TEST(ProgramMaps, TheCommandLineLoadsNoWindowToolkit) {
  ScratchFolder work;
  std::string error;
  rdt::Description codeplug;
  codeplug.radioName = "Radio";
  codeplug.contacts = {{1, 0xC1, "Friend"}};
  ASSERT_TRUE(rdt::WriteRdtFile(work.Path("radio.rdt"), codeplug, &error)) << error;
  work.WriteText("broken.rdt", "not a codeplug");

  const struct {
    Args args;
    int status;
  } cases[] = {
      {{"radio.rdt"}, 0},  {{"--force", "--out-dir", ".", "radio.rdt"}, 0},
      {{"--version"}, 0},  {{"--help"}, 0},
      {{"broken.rdt"}, 1}, {{"--no-such-option"}, 2},
  };
  for (const auto& c : cases) {
    const std::string shown = c.args.front();
    const Outcome run = RunIn(work.Path(), "LD_DEBUG=files", VARNOK_EXECUTABLE, c.args);
    EXPECT_EQ(run.status, c.status) << shown << "\n" << run.err;
    EXPECT_TRUE(Contains(run.err, "file=libc.so.6")) << shown << ": no loader report\n" << run.err;
    EXPECT_FALSE(Contains(run.err, "libQt")) << shown << " maps Qt";
    EXPECT_FALSE(Contains(run.err, "varnok-window")) << shown << " maps the window module";
  }
}

#ifdef VARNOK_WINDOW_MODULE_PATH

// The built module loads with everything it needs resolved and has the entry point the program
// looks up.
TEST(WindowModule, LoadsAndHasItsEntryPoint) {
  void* module = ::dlopen(VARNOK_WINDOW_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << ::dlerror();
  EXPECT_NE(::dlsym(module, "VarnokRunWindow"), nullptr);
  // Nothing but the entry point is exported: the window's own classes stay inside.
  EXPECT_EQ(::dlsym(module, "AfxWinMain"), nullptr);
}

// A program whose module is missing says so, names the file and points at the command line,
// with exit status 2; a conversion still works.
TEST(WindowModule, AProgramWithoutItsModuleSaysSo) {
  ScratchFolder work;
  const std::string lone = work.Path("bin/VarnokDataExporter");
  std::filesystem::create_directories(work.Path("bin"));
  std::filesystem::copy_file(VARNOK_EXECUTABLE, lone);

  for (const Args& args : {Args{}, Args{"--open"}, Args{"--open", "radio.rdt"}}) {
    const Outcome run = RunIn(work.Path(), "QT_QPA_PLATFORM=offscreen", lone, args);
    const std::string shown = args.empty() ? "no arguments" : args.back();
    EXPECT_EQ(run.status, 2) << shown << "\n" << run.err;
    EXPECT_TRUE(Contains(run.err, "the window is not available")) << shown << "\n" << run.err;
    EXPECT_TRUE(Contains(run.err, "varnok-window.so")) << shown << "\n" << run.err;
    EXPECT_TRUE(Contains(run.err, "VarnokDataExporter --help")) << shown << "\n" << run.err;
  }
  EXPECT_EQ(RunIn(work.Path(), "", lone, {"--version"}).status, 0);
}

#endif

}  // namespace
