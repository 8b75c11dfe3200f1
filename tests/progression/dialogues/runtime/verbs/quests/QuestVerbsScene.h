#pragma once

// A new game walked into the City (or on to the world map), with the scene's own verb library, and
// scripts compiled here and run by a runtime over that library.

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "progression/dialogues/language/talmis/TalmisLibrary.h"
#include "progression/dialogues/runtime/DialogueFixture.h"
#include "progression/quests/QuestContextExtensions.h"
#include "progression/quests/QuestContextProvider.h"
#include "support/startup/CityScene.h"

#include <memory>
#include <string>
#include <vector>

namespace QuestVerbsTest {

namespace Talmis = Orvantis::Languages::Talmis;
using Talmis::Value;
using Values = std::vector<Value>;

// A runtime of its own over the scene's verbs, for the scripts a test compiles.
struct ScriptRunner {
    ScriptRunner(Talmis::ITalmisLibrary& library, const std::vector<std::string>& scripts)
        : database(DialogueFixture::Database(scripts)), interpreter(library, localization, values) {}

    // Runs one node; the variables it set are read with Get.
    void Run(const std::string& script, const std::string& node) { runtime.Run(script, node); }
    Value Get(const std::string& script, const std::string& name) const { return values.Get(script, name); }

    DialogueFixture::PlainLocalization localization;
    Dialogs::InMemoryVariableStorage values;
    Dialogs::DialogsDatabase database;
    Talmis::TalmisInterpreter interpreter;
    Dialogs::TalmisDialogue dialogue{interpreter};
    Dialogs::DialogsKnowledgeDatabase knowledge;
    Dialogs::TalmisDialogueCompiler compiler;
    Dialogs::CompiledFromBytesDialogsDatabase compiled{compiler, database};
    Dialogs::DialogueRuntime runtime{knowledge, dialogue, compiled};
};

struct QuestVerbsCity : Support::Startup::CityScene {
    QuestVerbsCity() : gameplay(EnterCity()) {
        if (gameplay == nullptr) throw Platform::Exception("the City did not load");
        engine.loop.RunFrames(3);
    }

    Talmis::ITalmisLibrary& Library() { return gameplay->Resolve<Talmis::ITalmisLibrary>(); }
    Value Call(const std::string& verb, const Values& values) { return Library().Execute(verb, values); }
    QuestContext& Quests() { return gameplay->Resolve<Ecs::Quests::QuestContextProvider>().Context(); }
    QuestEntity* Quest(const std::string& id) { return GetEntityWithQuestId(Quests(), Ecs::Quests::QuestId(id)); }
    // A quest entity as the factory fills one, without its table row.
    QuestEntity& AddQuest(const std::string& id) {
        return Ecs::Quests::QuestContextExtensions::CreateQuest(*Quests().CreateEntity(), Ecs::Quests::QuestId(id), "",
                                                                Ecs::Quests::EQuestType::Regular, "");
    }

    Platform::Di::Container* gameplay;
};

// The world map's manager scene, reached from the City as a new game does.
struct QuestVerbsMap : Support::Startup::BootedProject {
    QuestVerbsMap() {
        if (!RunUntilCurrent(SceneOf("Location.City"))) throw Platform::Exception("the City did not load");
        SceneEntity& entity = SceneOf("Location.MapWorld");
        entity.isMarkToLoad(true);
        if (!RunUntilCurrent(entity)) throw Platform::Exception("the map did not load");
        map = ManagerContainer("MapManager");
        if (map == nullptr) throw Platform::Exception("the map's manager scene did not load");
        engine.loop.RunFrames(3);
    }

    Talmis::ITalmisLibrary& Library() { return map->Resolve<Talmis::ITalmisLibrary>(); }

    Platform::Di::Container* map = nullptr;
};

} // namespace QuestVerbsTest
