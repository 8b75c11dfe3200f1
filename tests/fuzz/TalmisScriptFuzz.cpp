// One input read as a dialogue script through both passes and the parser: whatever the text, neither
// pass may throw or read outside it, a check that succeeds leaves a list the parser can take, and the
// parser returns or stops as its rules say. The same bytes read as a token list, as a damaged compiled
// script could bring one, go through the parser too.

#include "progression/dialogues/language/talmis/TalmisTokenizer.h"
#include "support/progression/dialogues/language/talmis/ParserReady.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace {

void Fault(const std::string& what) {
    std::fprintf(stderr, "talmis_script: %s\n", what.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once, as the game builds it, and used for every script.
    static Orvantis::Languages::Talmis::TalmisTokenizer tokenizer;
    if (std::string fault = TalmisFuzz::ParseListFault(TalmisFuzz::TokensFromBytes(data, size), true); !fault.empty())
        Fault("parsing the bytes as tokens: " + fault);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = tokenizer.Parse(text);
    if (std::string fault = TalmisFuzz::SpanFault(parsed.Tokens, size); !fault.empty()) Fault("after Parse: " + fault);
    if (!parsed.Ok()) return 0;
    auto checked = tokenizer.SyntaxCheck(text, std::move(parsed.Tokens));
    auto& tokens = checked.Tokens;
    if (std::string fault = TalmisFuzz::SpanFault(tokens, size); !fault.empty()) Fault("after SyntaxCheck: " + fault);
    if (!checked.Ok()) {
        if (checked.Error->Message.empty()) Fault("a failure without a message");
        return 0;
    }
    if (std::string fault = TalmisFuzz::ParserFault(tokens); !fault.empty()) Fault(fault);
    if (std::string fault = TalmisFuzz::ParseFault(std::move(tokens)); !fault.empty()) Fault("parsing: " + fault);
    return 0;
}
