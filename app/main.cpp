#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

void PrintHelp() {
    std::printf("Usage: varnholt [options]\n"
                "\n"
                "Varnholt, a survival game, run headless.\n"
                "\n"
                "Options:\n"
                "  --help       show this text and exit\n"
                "  --version    print the version and exit\n");
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        }
        if (arg == "--version") {
            std::printf("varnholt %s\n", VARNHOLT_VERSION);
            return 0;
        }
        std::fprintf(stderr, "varnholt: unknown option '%s' (see --help)\n", argv[i]);
        return 2;
    }
    std::printf("varnholt %s\n", VARNHOLT_VERSION);
    return 0;
}
