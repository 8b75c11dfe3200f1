#include "startup/app/GameApplication.h"

#include <iostream>
#include <string_view>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argc > 0 ? argv + 1 : argv, argv + argc);
    Ecs::Bootstrap::GameApplication::Settings settings;
    settings.Version = VARNHOLT_VERSION;
    // The game ships beside its build: the content of the tree it was built from.
    settings.ContentFolder = VARNHOLT_CONTENT_DIR;
#ifndef NDEBUG
    settings.DebugBuild = true;
#endif
    return Ecs::Bootstrap::GameApplication::Main(arguments, std::move(settings), std::cout, std::cerr);
}
