// One input read as a compiled dialogue script, as the dialogue compiler loads it: the bytes back to tokens
// and the tokens through the parser. The read never reads outside the input and gives a list ending with
// its end of file or a failure that says why; the parser returns or stops as its rules say.

#include "support/progression/dialogues/language/talmis/compiler/BytesReady.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One reader for every script, as the game keeps one.
    static Orvantis::Languages::Talmis::Compiler::TalmisDecompiler decompiler;
    if (std::string fault = TalmisFuzz::CompiledFault(decompiler, data, size); !fault.empty()) {
        std::fprintf(stderr, "talmis_bytes: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
