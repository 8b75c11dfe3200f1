#include "app/GameApplication.h"

#include <csignal>
#include <filesystem>
#include <iostream>
#include <signal.h>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Set by SIGTERM and SIGINT; the game saves and quits at the end of its frame.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

// The folder the running executable lies in: the build places content/ beside it, and an installed
// game ships it there. The kernel's link names the file even when the game was started by a relative
// path or through a link of its own; the first argument is the fallback.
std::filesystem::path ExecutableFolder(const char* argument0) {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || executable.empty()) {
        executable = std::filesystem::absolute(argument0 != nullptr ? argument0 : "", error);
    }
    return executable.parent_path();
}

} // namespace

int main(int argc, char** argv) {
    // Output nobody reads ("varnholt | head") must not end the run before it saves: a write to a
    // closed pipe then fails, and the stream drops the rest.
    std::signal(SIGPIPE, SIG_IGN);
    struct sigaction stop {};
    stop.sa_handler = RequestStop;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGINT, &stop, nullptr);
    const std::vector<std::string_view> arguments(argc > 0 ? argv + 1 : argv, argv + argc);
    Ecs::Bootstrap::GameApplication::Settings settings;
    settings.Version = VARNHOLT_VERSION;
    settings.ContentFolder = ExecutableFolder(argc > 0 ? argv[0] : nullptr) / "content";
    settings.ResourcesFolder = ExecutableFolder(argc > 0 ? argv[0] : nullptr) / "resources";
    settings.StopRequested = &stopRequested;
#ifndef NDEBUG
    settings.DebugBuild = true;
#endif
    return Ecs::Bootstrap::GameApplication::Main(arguments, std::move(settings), std::cout, std::cerr);
}
