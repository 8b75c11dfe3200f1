/*
 * Drives the real scenes for the quest verb tests: it enters the City, or goes on from there to
 * the world map, and keeps the container from which the scene's verb library is resolved. Calls
 * made through that library reach the verbs directly, while ScriptRunner compiles script text and
 * runs it over whichever library it is given. Both scene constructors throw when loading fails, so
 * a test body starts only with a usable container. Work that the verbs leave to later updates
 * happens when a test runs frames on the engine loop.
 */
#include "QuestVerbsScene.h"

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

namespace QuestVerbsTest {

struct ScriptRunner::Impl {
    // Members are built in declaration order, so localization and values exist before interpreter
    // is given them, and interpreter before dialogue. Moving a field can break this chain.
    Impl(Talmis::ITalmisLibrary& library, const std::vector<std::string>& scripts)
        : database(DialogueFixture::Database(scripts)), interpreter({library, localization, values}) {}

    DialogueFixture::PlainLocalization localization;
    Dialogs::InMemoryVariableStorage values;
    Dialogs::DialogsDatabase database;
    Talmis::TalmisInterpreter interpreter;
    Dialogs::TalmisDialogue dialogue{interpreter};
    Dialogs::DialogsKnowledgeDatabase knowledge;
    Dialogs::TalmisDialogueCompiler compiler;
    Dialogs::CompiledFromBytesDialogsDatabase compiled{compiler, database};
    Dialogs::DialogueRuntime runtime{{knowledge, dialogue, compiled}};
};

ScriptRunner::ScriptRunner(Talmis::ITalmisLibrary& library, const std::vector<std::string>& scripts)
    : _impl(std::make_unique<Impl>(library, scripts)) {}
// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares that type.
ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::Run(const std::string& script, const std::string& node) { _impl->runtime.Run(script, node); }
Value ScriptRunner::Get(const std::string& script, const std::string& name) const {
    return _impl->values.Get(script, name);
}

QuestVerbsCity::QuestVerbsCity() : gameplay(EnterCity()) {
    // A throw fails the test before its body runs; gtest's fatal ASSERT macros cannot be used in a
    // constructor.
    if (gameplay == nullptr) throw Platform::Exception("the City did not load");
    engine.loop.RunFrames(3);
}

Talmis::ITalmisLibrary& QuestVerbsCity::Library() { return gameplay->Resolve<Talmis::ITalmisLibrary>(); }
Value QuestVerbsCity::Call(const std::string& verb, const Values& values) { return Library().Execute(verb, values); }
QuestContext& QuestVerbsCity::Quests() { return gameplay->Resolve<Ecs::Quests::QuestContextProvider>().Context(); }
QuestEntity* QuestVerbsCity::Quest(const std::string& id) {
    return GetEntityWithQuestId(Quests(), Ecs::Quests::QuestId(id));
}
// Fills the entity directly in the quest context, without the factory, so it can be found at once
// and no frame has to run.
QuestEntity& QuestVerbsCity::AddQuest(const std::string& id) {
    return Ecs::Quests::QuestContextExtensions::CreateQuest(*Quests().CreateEntity(), Ecs::Quests::QuestId(id), "",
                                                            Ecs::Quests::EQuestType::Regular, "");
}

QuestVerbsMap::QuestVerbsMap() {
    // The map is flagged for loading only once the City is current.
    if (!RunUntilCurrent(SceneOf("Location.City"))) throw Platform::Exception("the City did not load");
    SceneEntity& entity = SceneOf("Location.MapWorld");
    entity.isMarkToLoad(true);
    if (!RunUntilCurrent(entity)) throw Platform::Exception("the map did not load");
    map = ManagerContainer("MapManager");
    if (map == nullptr) throw Platform::Exception("the map's manager scene did not load");
    engine.loop.RunFrames(3);
}

Talmis::ITalmisLibrary& QuestVerbsMap::Library() { return map->Resolve<Talmis::ITalmisLibrary>(); }

} // namespace QuestVerbsTest
