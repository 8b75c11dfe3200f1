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

#include "platform/core/Exception.h"
#include "platform/core/Result.h"
#include "platform/engine/Files.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Talmis = Orvantis::Languages::Talmis;

// Keeps the parser's reports, so the build can say what stopped it.
class Reports : public Talmis::IErrorHandler {
public:
    void Error(const Talmis::SyntaxToken& token, const std::string& message) override {
        if (!Text.empty()) Text += "; ";
        Text += message + " at \"" + token.Value + "\"";
    }
    std::string Text;
};

Platform::Result<std::string> ReadText(const std::filesystem::path& file) {
    Platform::Result<std::string> text = Platform::Engine::Files::ReadWhole(file);
    if (!text) return Platform::Fail("can't be read: " + text.Error());
    return text;
}

// The bytes a script compiles to, or why it does not compile.
Platform::Result<std::vector<std::uint8_t>> Compile(const std::string& text) {
    static Talmis::TalmisTokenizer tokenizer;
    auto parsed = tokenizer.Parse(text);
    if (!parsed.Ok()) return Platform::Fail(parsed.Error->Message);
    auto checked = tokenizer.SyntaxCheck(text, std::move(parsed.Tokens));
    if (!checked.Ok()) return Platform::Fail(checked.Error->Message);
    auto tokens = std::make_shared<Talmis::Tokens>(std::move(checked.Tokens));
    tokens->RemoveIf([](const Talmis::SyntaxToken& token) { return token.Type == Talmis::Token::NewLine; });

    Reports reports;
    Talmis::TalmisParser parser(reports);
    Talmis::SyntaxTree tree;
    try {
        tree = parser.Parse(tokens);
    } catch (const Platform::Exception& failure) {
        // A stopped parse: its reports say why, or else the exception.
        return Platform::Fail("does not parse: " + (reports.Text.empty() ? std::string(failure.what()) : reports.Text));
    }
    if (!reports.Text.empty()) return Platform::Fail("does not parse: " + reports.Text);
    if (tree.Statements.empty() || !tree.Statements.front() ||
        tree.Statements.front()->Kind() != Talmis::Statement::EKind::Scope)
        return Platform::Fail("does not begin with its scope (\"## Name\")");

    // The script's own faults the two passes did not see (a localized text without its key, say) are
    // the project exception of the compiler or of the loader.
    try {
        Talmis::Compiler::TalmisCompiler compiler;
        std::vector<std::uint8_t> bytes = compiler.Compile(*tokens);
        // What ships must load the way the game loads it.
        Dialogs::TalmisDialogueCompiler game;
        if (!game.Load(std::span<const std::uint8_t>(bytes))) return Platform::Fail("its bytes do not load back");
        return bytes;
    } catch (const Platform::Exception& failure) {
        return Platform::Fail(failure.what());
    }
}

// Compiles one script and writes its bytes beside the others.
Platform::Result<> Build(const std::filesystem::path& source, const std::filesystem::path& target) {
    Platform::Result<std::string> text = ReadText(source);
    if (!text) return Platform::Fail(text.Error());
    Platform::Result<std::vector<std::uint8_t>> bytes = Compile(*text);
    if (!bytes) return Platform::Fail(bytes.Error());
    const std::string_view written(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    Platform::Result<> wrote = Platform::Engine::Files::WriteAtomically(target, written);
    if (!wrote) return Platform::Fail("can't be written to " + target.generic_string() + ": " + wrote.Error());
    return {};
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
    const Platform::Result<std::string> listed = ReadText(list);
    if (!listed) {
        std::cerr << list.generic_string() << ": " << listed.Error() << "\n";
        return 1;
    }
    std::vector<std::string> names;
    try {
        names = Dialogs::DialogsDatabase::ReadScriptNames(*listed, list.generic_string());
    } catch (const Platform::DataException& failure) {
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
        // A script that does not build is reported and the others still build, so one run names them all.
        const Platform::Result<> built = Build(source, output / (name + ".bytes"));
        if (!built) {
            std::cerr << source.generic_string() << ": " << built.Error() << "\n";
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
