// Build step: compiles the dialogue scripts that content/dialogues/dialogues.json lists into the bytes
// the game ships. A script that does not tokenize, parse, begin with its scope or load back the way the
// game loads it stops the build with its file named.
//
//     varnholt_dialogues_compiler <dialogues.json> <folder of the .talmis texts> <output folder>

#include "progression/dialogues/language/talmis/TalmisParser.h"
#include "progression/dialogues/language/talmis/TalmisTokenizer.h"
#include "progression/dialogues/language/talmis/compiler/TalmisCompiler.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/runtime/TalmisDialogueCompiler.h"

#include "platform/engine/Files.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Talmis = Orvantis::Languages::Talmis;

class ScriptFailure : public std::exception {
public:
    explicit ScriptFailure(std::string message) : _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

// Keeps the parser's reports, so the build can say what stopped it.
class Reports : public Talmis::IErrorHandler {
public:
    void Error(const Talmis::SyntaxToken& token, const std::string& message) override {
        if (!Text.empty()) Text += "; ";
        Text += message + " at \"" + token.Value + "\"";
    }
    std::string Text;
};

std::string ReadText(const std::filesystem::path& file) {
    Platform::Result<std::string> text = Platform::Engine::Files::ReadWhole(file);
    if (!text) throw ScriptFailure("can't be read: " + text.Error());
    return std::move(text).Value();
}

std::vector<std::uint8_t> Compile(const std::string& text) {
    static Talmis::TalmisTokenizer tokenizer;
    auto parsed = tokenizer.Parse(text);
    if (!parsed.Ok()) throw ScriptFailure(parsed.Error->Message);
    auto checked = tokenizer.SyntaxCheck(text, std::move(parsed.Tokens));
    if (!checked.Ok()) throw ScriptFailure(checked.Error->Message);
    auto tokens = std::make_shared<Talmis::Tokens>(std::move(checked.Tokens));
    tokens->RemoveIf([](const Talmis::SyntaxToken& token) { return token.Type == Talmis::Token::NewLine; });

    Reports reports;
    Talmis::TalmisParser parser(reports);
    Talmis::SyntaxTree tree;
    try {
        tree = parser.Parse(tokens);
    } catch (const std::exception& failure) {
        throw ScriptFailure("does not parse: " + (reports.Text.empty() ? std::string(failure.what()) : reports.Text));
    }
    if (!reports.Text.empty()) throw ScriptFailure("does not parse: " + reports.Text);
    if (tree.Statements.empty() || !tree.Statements.front() ||
        tree.Statements.front()->Kind() != Talmis::Statement::EKind::Scope)
        throw ScriptFailure("does not begin with its scope (\"## Name\")");

    Talmis::Compiler::TalmisCompiler compiler;
    std::vector<std::uint8_t> bytes = compiler.Compile(*tokens);
    // What ships must load the way the game loads it.
    Dialogs::TalmisDialogueCompiler game;
    if (!game.Load(std::span<const std::uint8_t>(bytes))) throw ScriptFailure("its bytes do not load back");
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: varnholt_dialogues_compiler <dialogues.json> <script folder> <output folder>\n";
        return 2;
    }
    const std::filesystem::path list = argv[1];
    const std::filesystem::path scripts = argv[2];
    const std::filesystem::path output = std::filesystem::path(argv[3]) / Dialogs::DialogsDatabase::ResourceFolder;
    std::vector<std::string> names;
    try {
        names = Dialogs::DialogsDatabase::ReadScriptNames(ReadText(list), list.generic_string());
    } catch (const std::exception& failure) {
        std::cerr << list.generic_string() << ": " << failure.what() << "\n";
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(output, error);
    if (error) {
        std::cerr << output.generic_string() << ": can't be made: " << error.message() << "\n";
        return 1;
    }
    int failed = 0;
    for (const std::string& name : names) {
        const std::filesystem::path source = scripts / (name + ".talmis");
        try {
            const std::vector<std::uint8_t> bytes = Compile(ReadText(source));
            const std::filesystem::path target = output / (name + ".bytes");
            const std::string_view written(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            Platform::Result<> wrote = Platform::Engine::Files::WriteAtomically(target, written);
            if (!wrote) throw ScriptFailure("can't be written to " + target.generic_string() + ": " + wrote.Error());
        } catch (const std::exception& failure) {
            std::cerr << source.generic_string() << ": " << failure.what() << "\n";
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
