#pragma once

// Compiled script bytes as the dialogue compiler loads them: read back into tokens, then parsed. Whatever
// the bytes, the read gives a list that ends with its one end of file, or fails with a project exception
// that says why; the parser then returns or stops as its rules say.

#include "progression/dialogues/language/talmis/compiler/TalmisDecompiler.h"
#include "support/progression/dialogues/language/talmis/ParserReady.h"

#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/language/talmis/TalmisParser.h"
#include "progression/dialogues/language/talmis/Value.h"

#include "platform/core/Exception.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>

namespace TalmisFuzz {

// A list holding a number that does not read: the parse stops, with a failure that says why.
inline std::string NumberStopFault(std::shared_ptr<Tokens> tokens) {
    namespace Talmis = Orvantis::Languages::Talmis;
    struct Quiet : Talmis::IErrorHandler {
        void Error(const Talmis::SyntaxToken&, const std::string&) override {}
    } handler;
    Platform::LogCapture capture;
    Talmis::TalmisParser parser(handler);
    try {
        (void)parser.Parse(std::move(tokens));
    } catch (const Talmis::ParserException&) {
        return "";
    } catch (const Talmis::FormatException& failure) {
        return std::string(failure.what()).empty() ? "a number failure without a message" : "";
    } catch (const std::exception& failure) {
        return std::string("a failure of another kind: ") + failure.what();
    }
    // A number the parse never reached, after a stop-free parse, is fine too.
    return "";
}

inline std::string CompiledFault(Orvantis::Languages::Talmis::Compiler::TalmisDecompiler& decompiler,
                                 const std::uint8_t* data, std::size_t size) {
    // A copy of exactly the input's size, so a read past its end is caught by the address sanitizer.
    const auto bytes = std::make_unique<std::uint8_t[]>(size == 0 ? 1 : size);
    if (size != 0) std::memcpy(bytes.get(), data, size);
    std::shared_ptr<Tokens> tokens;
    try {
        tokens = decompiler.Decompile(std::span<const std::uint8_t>(bytes.get(), size));
    } catch (const Platform::Exception& failure) {
        return std::string(failure.what()).empty() ? "a failure without a message" : "";
    } catch (const std::exception& failure) {
        return std::string("a failure of another kind: ") + failure.what();
    }
    if (!tokens || tokens->Empty()) return "no tokens";
    if (tokens->Last().Type != Token::Eof) return "the list does not end with the end of file";
    for (int32_t i = 0; i + 1 < tokens->Count(); ++i)
        if ((*tokens)[i].Type == Token::Eof) return "an end of file at token " + std::to_string(i);
    // A number record may carry any cached text; the parser fails such a list as the number reader does.
    for (int32_t i = 0; i < tokens->Count(); ++i) {
        if ((*tokens)[i].Type != Token::Number) continue;
        try {
            (void)Orvantis::Languages::Talmis::ParseNumber((*tokens)[i].Value);
        } catch (const Orvantis::Languages::Talmis::FormatException&) {
            return NumberStopFault(std::move(tokens));
        }
    }
    return ParseListFault(std::move(tokens), true);
}

} // namespace TalmisFuzz
