#pragma once

#include "progression/dialogues/language/talmis/DialogueNode.h"
#include "progression/dialogues/language/talmis/TalmisParser.h"
#include "progression/dialogues/language/talmis/TalmisTokenizer.h"
#include "progression/dialogues/language/talmis/compiler/TalmisDecompiler.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Dialogs {

// Turns a script, as text or as compiled bytes, into its statements. One script at a time.
class TalmisDialogueCompiler {
public:
    // The parser's reports. A tree built after "Missing left-hand operand." holds an absent operand that
    // can't be run, so those are counted and the script is refused; the others keep the tree.
    class ErrorHandler : public Orvantis::Languages::Talmis::IErrorHandler {
    public:
        static constexpr const char* MissingLeftOperand = "Missing left-hand operand.";

        void Error(const Orvantis::Languages::Talmis::SyntaxToken& token, const std::string& message) override;
        void Reset() { _missingOperands = 0; }
        std::int32_t MissingOperands() const { return _missingOperands; }

    private:
        std::int32_t _missingOperands = 0;
    };

    TalmisDialogueCompiler();
    TalmisDialogueCompiler(const TalmisDialogueCompiler&) = delete;
    TalmisDialogueCompiler& operator=(const TalmisDialogueCompiler&) = delete;

    // None when the tokenizer or its syntax check fails, or the tree has an absent operand (logged);
    // a parse that stops throws the parser's exception. The result has no name.
    std::shared_ptr<CompiledTalmisScript> Load(const std::string& text);
    // The bytes' token list parsed as it comes: damaged bytes and a parse that stops throw; a tree with
    // an absent operand gives none (logged). The result has no name.
    std::shared_ptr<CompiledTalmisScript> Load(std::span<const std::uint8_t> bytes);

private:
    std::shared_ptr<CompiledTalmisScript> Parse(std::shared_ptr<Orvantis::Languages::Talmis::Tokens> tokens);

    Orvantis::Languages::Talmis::SyntaxTree _statements;
    Orvantis::Languages::Talmis::Compiler::TalmisDecompiler _decompiler;
    ErrorHandler _errorHandler;
    Orvantis::Languages::Talmis::TalmisParser _parser;
    Orvantis::Languages::Talmis::TalmisTokenizer _tokenizer;
};

} // namespace Dialogs
