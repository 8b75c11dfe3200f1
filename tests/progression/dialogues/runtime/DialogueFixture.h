#pragma once

// Hand-wired: the dialogue runtime alone, around a recording verb.

// Scripts as the game ships them (compiled bytes) and the runtime's pieces around a recording verb.
//
// The script passes and the runtime's wiring are compiled once in the dialogue tests' fixture
// library; a test that runs the tokenizer or the compiler itself includes them.

#include "platform/di/Injection.h"
#include "progression/dialogues/language/talmis/TalmisDialogue.h"
#include "progression/dialogues/language/talmis/TalmisInterpreter.h"
#include "progression/dialogues/language/talmis/TalmisLibrary.h"
#include "progression/dialogues/language/talmis/ValueDatabase.h"
#include "progression/dialogues/runtime/CompiledDialogsDatabase.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/runtime/DialogsKnowledgeDatabase.h"
#include "progression/dialogues/runtime/DialogueRuntime.h"
#include "progression/dialogues/runtime/TalmisDialogueCompiler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {
class LogCapture;
}

namespace DialogueFixture {

namespace Talmis = Orvantis::Languages::Talmis;

// The bytes of a script text, through both passes and the authoring compiler; a pass that fails
// fails the test.
std::vector<std::uint8_t> Bytes(const std::string& text);

Dialogs::DialogsDatabase Database(const std::vector<std::string>& scripts);

// Records every call by name and its first argument's text; gives 1.
class RecordingVerb : public Talmis::ITalmisFunction {
public:
    explicit RecordingVerb(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const override { return _name; }
    Talmis::Value Execute(const std::vector<Talmis::Value>& values) override;
    std::vector<std::string> Calls;

private:
    std::string _name;
};

class PlainLocalization : public Talmis::ITalmisLocalization {
public:
    std::string GetString(const std::string& key) override;
};

// What CountingDatabase keeps.
struct CountingDatabaseNeeds {
    Dialogs::ICompiledDialogsDatabase& _inner;
};

// Counts the look-ups of the database it stands before.
class CountingDatabase : public Dialogs::ICompiledDialogsDatabase, private Platform::Di::Keeps<CountingDatabaseNeeds> {
public:
    using Keeps::Keeps;
    std::shared_ptr<const Dialogs::CompiledTalmisScript> Get(const std::string& scope) override;
    std::vector<std::string> Gets;
};

// One runtime over the given scripts, with the verb "Mark".
struct World {
    explicit World(const std::vector<std::string>& scripts);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    RecordingVerb verb{"Mark"};
    Talmis::TalmisLibrary library{std::vector<Talmis::ITalmisFunction*>{&verb}};
    PlainLocalization localization;
    Dialogs::InMemoryVariableStorage values;
    Talmis::TalmisInterpreter interpreter{{library, localization, values}};
    Dialogs::TalmisDialogue dialogue{interpreter};
    Dialogs::DialogsKnowledgeDatabase knowledge;
    Dialogs::TalmisDialogueCompiler compiler;
    Dialogs::DialogsDatabase database;
    Dialogs::CompiledFromBytesDialogsDatabase compiled{compiler, database};
    CountingDatabase counting{compiled};
    Dialogs::DialogueRuntime runtime{{knowledge, dialogue, counting}};
};

bool Logged(const Platform::LogCapture& log, const std::string& part);

} // namespace DialogueFixture
