/*
 * Turns script texts into compiled bytes and supplies the recording doubles that the dialogue
 * tests look into afterwards. Bytes runs the two tokenizer passes and the writer, Database
 * collects the results, and World hands that database to its compiled one. The verb and the
 * counting database append to public vectors, which tests compare in order.
 */
#include "progression/dialogues/runtime/DialogueFixture.h"

#include "platform/core/LogSink.h"
#include "progression/dialogues/language/talmis/TalmisTokenizer.h"
#include "progression/dialogues/language/talmis/compiler/TalmisCompiler.h"

#include <gtest/gtest.h>

#include <utility>

namespace DialogueFixture {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    static Talmis::TalmisTokenizer tokenizer;
    auto parsed = tokenizer.Parse(text);
    EXPECT_TRUE(parsed.Ok()) << parsed.Error->Message;
    // The check takes over the first pass's tokens, so parsed.Tokens is spent from here on.
    auto checked = tokenizer.SyntaxCheck(text, std::move(parsed.Tokens));
    EXPECT_TRUE(checked.Ok()) << checked.Error->Message;
    Talmis::Tokens tokens = std::move(checked.Tokens);
    // Line breaks go only after the syntax check has seen them.
    tokens.RemoveIf([](const Talmis::SyntaxToken& token) { return token.Type == Talmis::Token::NewLine; });
    Talmis::Compiler::TalmisCompiler compiler;
    return compiler.Compile(tokens);
}

Dialogs::DialogsDatabase Database(const std::vector<std::string>& scripts) {
    Dialogs::DialogsDatabase database;
    for (const std::string& script : scripts) database.Dialogs.push_back({Bytes(script)});
    return database;
}

Talmis::Value RecordingVerb::Execute(const std::vector<Talmis::Value>& values) {
    // Mark("next") is recorded as "Mark next"; a call without arguments as the bare name.
    Calls.push_back(_name + (values.empty() ? std::string() : " " + values[0].AsString()));
    return Talmis::Value(1);
}

std::string PlainLocalization::GetString(const std::string& key) { return key; }

std::shared_ptr<const Dialogs::CompiledTalmisScript> CountingDatabase::Get(const std::string& scope) {
    // Recorded before forwarding, so a look-up that throws is counted too.
    Gets.push_back(scope);
    return _inner.Get(scope);
}

World::World(const std::vector<std::string>& scripts) : database(Database(scripts)) {}
World::~World() = default;

bool Logged(const Platform::LogCapture& log, const std::string& part) {
    for (const auto& line : log.Lines())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

} // namespace DialogueFixture
