#include "progression/dialogues/runtime/TalmisDialogueCompiler.h"

#include "services/logging/D.h"

#include <utility>

namespace Dialogs {

namespace Talmis = Orvantis::Languages::Talmis;

void TalmisDialogueCompiler::ErrorHandler::Error(const Talmis::SyntaxToken&, const std::string& message) {
    // Matched by exact text, so the constant must equal the parser's message, or a tree with an
    // absent operand would be accepted.
    if (message == MissingLeftOperand) ++_missingOperands;
}

TalmisDialogueCompiler::TalmisDialogueCompiler() : _parser(_errorHandler) {}

std::shared_ptr<CompiledTalmisScript> TalmisDialogueCompiler::Load(const std::string& text) {
    auto parsed = _tokenizer.Parse(text);
    if (!parsed.Ok()) return nullptr;
    auto checked = _tokenizer.SyntaxCheck(text, std::move(parsed.Tokens));
    if (!checked.Ok()) return nullptr;
    auto tokens = std::make_shared<Talmis::Tokens>(std::move(checked.Tokens));
    // Removed only after the syntax check, which still gets the line breaks.
    tokens->RemoveIf([](const Talmis::SyntaxToken& token) { return token.Type == Talmis::Token::NewLine; });
    return Parse(std::move(tokens));
}

std::shared_ptr<CompiledTalmisScript> TalmisDialogueCompiler::Load(std::span<const std::uint8_t> bytes) {
    return Parse(_decompiler.Decompile(bytes));
}

std::shared_ptr<CompiledTalmisScript> TalmisDialogueCompiler::Parse(std::shared_ptr<Talmis::Tokens> tokens) {
    // A count left by an earlier script would refuse this one.
    _errorHandler.Reset();
    _statements = _parser.Parse(std::move(tokens));
    if (_errorHandler.MissingOperands() > 0) {
        D::Error("[TalmisDialogueCompiler]", "The script is left out: an operator has no left-hand operand (" +
                                                 std::to_string(_errorHandler.MissingOperands()) + " found)");
        _statements = {};
        return nullptr;
    }
    auto script = std::make_shared<CompiledTalmisScript>();
    script->Statements = std::move(_statements.Statements);
    script->TokenList = std::move(_statements.TokenList);
    _statements = {};
    return script;
}

} // namespace Dialogs
