#pragma once

// What a token list must be after the two passes, checked the same way by the seeded fuzz test and by
// the fuzzer: every span inside the text and in order, and on success a list the parser can take; and
// what the parser must do with such a list, or with any list bytes can make.

#include "progression/dialogues/language/TokenList.h"
#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/language/talmis/Printer.h"
#include "progression/dialogues/language/talmis/TalmisParser.h"
#include "progression/dialogues/language/talmis/Token.h"

#include "platform/core/LogSink.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace TalmisFuzz {

using Orvantis::Languages::Talmis::Token;
using Tokens = Orvantis::Languages::Common::TokenList<Token>;

// The kinds the syntax pass never hands on.
inline bool MustNotReachTheParser(Token kind) {
    switch (kind) {
    case Token::Whitespace:
    case Token::Comment:
    case Token::Operator:
    case Token::ParameterIdentifier:
    case Token::Any:
    case Token::Equal:
    case Token::MinusMinus:
    case Token::PlusPlus:
    case Token::MetaIdentifier:
        return true;
    default:
        return false;
    }
}

// The first token whose source span lies outside a text of that size or before the one ahead of it;
// empty when there is none.
inline std::string SpanFault(const Tokens& tokens, std::size_t size) {
    std::size_t end = 0;
    for (int32_t i = 0; i < tokens.Count(); ++i) {
        const auto& token = tokens[i];
        if (token.ByteIndex < end || token.ByteEnd < token.ByteIndex || token.ByteEnd > size || token.Position < 0)
            return "token " + std::to_string(i) + " spans [" + std::to_string(token.ByteIndex) + ", " +
                   std::to_string(token.ByteEnd) + ") after " + std::to_string(end) + " of " + std::to_string(size);
        end = token.ByteEnd;
    }
    return {};
}

// After a check that succeeded: ends with the end of file, and holds it and nothing the parser refuses.
inline std::string ParserFault(const Tokens& tokens) {
    if (tokens.Empty() || tokens.Last().Type != Token::Eof) return "the list does not end with the end of file";
    for (int32_t i = 0; i < tokens.Count(); ++i) {
        if (MustNotReachTheParser(tokens[i].Type)) return "token " + std::to_string(i) + " " + tokens[i].ToString();
        if (tokens[i].Type == Token::Eof && i != tokens.Count() - 1)
            return "an end of file at token " + std::to_string(i);
    }
    return {};
}

} // namespace TalmisFuzz

namespace TalmisFuzz {

// Every message the parser reports.
inline bool IsParserMessage(std::string_view message) {
    static constexpr std::string_view messages[] = {
        "Expect ScopeOperator.",
        "Expect NodeIdentifier.",
        "Expect close to NodeIdentifier with NodeEnd.",
        "Expect '===' after block.",
        "Expect MetaIdentifier followed with ParameterIdentifier.",
        "LeftCurlyBracket expected!",
        "Expected variable!",
        "Expected assign!",
        "RightCurlyBracket expected!",
        "Expect '(' after 'if'.",
        "Expect ')' after if condition.",
        "Close condition operator expected after else block!",
        "Close condition operator expected after if/elif block!",
        "ReplyGotoIdentifier expected!",
        "ReplyMultiline expected!",
        "GotoOperator expected!",
        "Goto Identifier expected!",
        "LocalizationIdentifier expected!",
        "Invalid assignment target.",
        "Expected Variable or OpenMethod or Identifier or Object",
        "Cannon have more then 16 arguments for a function",
        "Expect ')' after arguments.",
        "Expect ')' after expression.",
        "Missing left-hand operand.",
        "Expected expression.",
        "Expect '}' after block.",
        "Nesting too deep.",
    };
    return std::find(std::begin(messages), std::end(messages), message) != std::end(messages);
}

// The log lines a stop without a report leaves.
inline bool IsParserLogLine(std::string_view line) {
    return line.starts_with("[TalmisParser.GotError] We got no match, for token [") ||
           line.starts_with("[Statement not found] ") || line == "[ExpressionBody] We have a PROBLEM\n";
}

// Parses the list and prints what it gave. The parse returns, or stops with a ParserException after its
// reports and log lines, all of them the parser's own; a stop with neither is allowed only where the rules
// have one (bareStops: the forms only hand-made lists reach). The printer prints the tree or refuses the
// forms it has none for, and nothing else.
inline std::string ParseListFault(std::shared_ptr<Tokens> tokens, bool bareStops) {
    namespace Talmis = Orvantis::Languages::Talmis;
    struct Handler : Talmis::IErrorHandler {
        std::string fault;
        int count = 0;
        void Error(const Talmis::SyntaxToken&, const std::string& message) override {
            ++count;
            if (!IsParserMessage(message) && fault.empty()) fault = "a report of its own: " + message;
        }
    } handler;
    Platform::LogCapture capture;
    Talmis::TalmisParser parser(handler);
    std::string fault;
    try {
        const Talmis::SyntaxTree tree = parser.Parse(std::move(tokens));
        Talmis::Printer printer;
        for (const auto& statement : tree.Statements) {
            try {
                (void)statement->Accept<std::string>(printer);
            } catch (const Talmis::NotImplementedException&) {
            }
        }
    } catch (const Talmis::ParserException&) {
        if (handler.count == 0 && capture.Lines().empty() && !bareStops) fault = "a stop without a report";
    } catch (const std::exception& error) {
        fault = std::string("a failure of another kind: ") + error.what();
    }
    for (const auto& line : capture.Lines())
        if (!IsParserLogLine(line.text) && !line.text.starts_with("[Printer] ") && fault.empty())
            fault = "a log line of its own: " + line.text;
    return fault.empty() ? handler.fault : fault;
}

// A checked list as the dialogue compiler parses it: the line breaks taken out.
inline std::string ParseFault(Tokens tokens) {
    auto list = std::make_shared<Tokens>(std::move(tokens));
    list->RemoveIf([](const auto& token) { return token.Type == Token::NewLine; });
    return ParseListFault(std::move(list), false);
}

// Bytes read as a token list, one token a byte, as a damaged compiled script could bring it, closed by the
// end of file. Numbers carry digits, the rest a short text.
inline std::shared_ptr<Tokens> TokensFromBytes(const std::uint8_t* data, std::size_t size) {
    using Orvantis::Languages::Talmis::SyntaxToken;
    auto list = std::make_shared<Tokens>();
    for (std::size_t i = 0; i < size; ++i) {
        const auto kind = static_cast<Token>(data[i] % 60);
        const char* text = kind == Token::Number ? "1" : (kind == Token::String ? "\"s\"" : "t");
        list->Add(SyntaxToken(text, kind, -1, -1, -1, ""));
    }
    list->Add(SyntaxToken("EOF", Token::Eof, -1, -1, -1, ""));
    return list;
}

} // namespace TalmisFuzz
