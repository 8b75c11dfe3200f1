#pragma once

// Scripts as the game ships them (compiled bytes) and the runtime's pieces around a recording verb.

#include "progression/dialogues/language/talmis/TalmisDialogue.h"
#include "progression/dialogues/language/talmis/TalmisInterpreter.h"
#include "progression/dialogues/language/talmis/TalmisLibrary.h"
#include "progression/dialogues/language/talmis/TalmisTokenizer.h"
#include "progression/dialogues/language/talmis/ValueDatabase.h"
#include "progression/dialogues/language/talmis/compiler/TalmisCompiler.h"
#include "progression/dialogues/runtime/CompiledDialogsDatabase.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/runtime/DialogsKnowledgeDatabase.h"
#include "progression/dialogues/runtime/DialogueRuntime.h"
#include "progression/dialogues/runtime/TalmisDialogueCompiler.h"

#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace DialogueFixture {

namespace Talmis = Orvantis::Languages::Talmis;

// The bytes of a script text, through both passes and the authoring compiler.
inline std::vector<std::uint8_t> Bytes(const std::string& text) {
    static Talmis::TalmisTokenizer tokenizer;
    Talmis::Tokens tokens = tokenizer.Parse(text);
    EXPECT_FALSE(tokenizer.Error()) << tokenizer.Error()->Message;
    tokenizer.SyntaxCheck(text, tokens);
    EXPECT_FALSE(tokenizer.Error()) << tokenizer.Error()->Message;
    tokens.RemoveIf([](const Talmis::SyntaxToken& token) { return token.Type == Talmis::Token::NewLine; });
    Talmis::Compiler::TalmisCompiler compiler;
    return compiler.Compile(tokens);
}

inline Dialogs::DialogsDatabase Database(const std::vector<std::string>& scripts) {
    Dialogs::DialogsDatabase database;
    for (const std::string& script : scripts) database.Dialogs.push_back({Bytes(script)});
    return database;
}

// Records every call by name and its first argument's text; gives 1.
class RecordingVerb : public Talmis::ITalmisFunction {
public:
    explicit RecordingVerb(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const override { return _name; }
    Talmis::Value Execute(const std::vector<Talmis::Value>& values) override {
        Calls.push_back(_name + (values.empty() ? std::string() : " " + values[0].AsString()));
        return Talmis::Value(1);
    }
    std::vector<std::string> Calls;

private:
    std::string _name;
};

class PlainLocalization : public Talmis::ITalmisLocalization {
public:
    std::string GetString(const std::string& key) override { return key; }
};

// Counts the look-ups of the database it stands before.
class CountingDatabase : public Dialogs::ICompiledDialogsDatabase {
public:
    explicit CountingDatabase(Dialogs::ICompiledDialogsDatabase& inner) : _inner(inner) {}
    std::shared_ptr<const Dialogs::CompiledTalmisScript> Get(const std::string& scope) override {
        Gets.push_back(scope);
        return _inner.Get(scope);
    }
    std::vector<std::string> Gets;

private:
    Dialogs::ICompiledDialogsDatabase& _inner;
};

// One runtime over the given scripts, with the verb "Mark".
struct World {
    explicit World(const std::vector<std::string>& scripts) : database(Database(scripts)) {}

    RecordingVerb verb{"Mark"};
    Talmis::TalmisLibrary library{std::vector<Talmis::ITalmisFunction*>{&verb}};
    PlainLocalization localization;
    Dialogs::InMemoryVariableStorage values;
    Talmis::TalmisInterpreter interpreter{library, localization, values};
    Dialogs::TalmisDialogue dialogue{interpreter};
    Dialogs::DialogsKnowledgeDatabase knowledge;
    Dialogs::TalmisDialogueCompiler compiler;
    Dialogs::DialogsDatabase database;
    Dialogs::CompiledFromBytesDialogsDatabase compiled{compiler, database};
    CountingDatabase counting{compiled};
    Dialogs::DialogueRuntime runtime{knowledge, dialogue, counting};
};

inline bool Logged(const Platform::LogCapture& log, const std::string& part) {
    for (const auto& line : log.Lines())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

} // namespace DialogueFixture
