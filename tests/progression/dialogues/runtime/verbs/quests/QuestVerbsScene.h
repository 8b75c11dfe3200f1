#pragma once

// A new game walked into the City (or on to the world map), with the scene's own verb library, and
// scripts compiled here and run by a runtime over that library.
//
// The scenes and the runner are set up once in the quest verbs' fixture library; this header names
// only what tests reach.

#include "ecs/Quest/QuestFwd.h"
#include "progression/dialogues/language/talmis/Value.h"
#include "support/startup/CityScene.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvantis::Languages::Talmis {
class ITalmisLibrary;
}
namespace Platform::Di {
class Container;
}

namespace QuestVerbsTest {

namespace Talmis = Orvantis::Languages::Talmis;
using Talmis::Value;
using Values = std::vector<Value>;

// A runtime of its own over the scene's verbs, for the scripts a test compiles.
class ScriptRunner {
public:
    ScriptRunner(Talmis::ITalmisLibrary& library, const std::vector<std::string>& scripts);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Runs one node; the variables it set are read with Get.
    void Run(const std::string& script, const std::string& node);
    Value Get(const std::string& script, const std::string& name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

struct QuestVerbsCity : Support::Startup::CityScene {
    QuestVerbsCity();

    Talmis::ITalmisLibrary& Library();
    Value Call(const std::string& verb, const Values& values);
    QuestContext& Quests();
    QuestEntity* Quest(const std::string& id);
    // A quest entity as the factory fills one, without its table row.
    QuestEntity& AddQuest(const std::string& id);

    Platform::Di::Container* gameplay;
};

// The world map's manager scene, reached from the City as a new game does.
struct QuestVerbsMap : Support::Startup::BootedProject {
    QuestVerbsMap();

    Talmis::ITalmisLibrary& Library();

    Platform::Di::Container* map = nullptr;
};

} // namespace QuestVerbsTest
