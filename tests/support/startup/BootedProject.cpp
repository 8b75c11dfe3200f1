// The booted project, compiled once for every test program that starts the game.

#include "support/startup/BootedProject.h"

#include "creatures/views/GameTemplates.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/SaveDataServiceProcessor.h"
#include "platform/anim/AnimationTable.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "support/startup/ProjectFixture.h"
#include "support/startup/SceneAssets.h"
#include "support/startup/ScenesFromContent.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <memory>

namespace Support::Startup {

// The empty lambda fills the one argument without a default; the rest fall to the header's
// defaults. A test that names nothing therefore gets no location populator, no player animation,
// no data folder of its own and no world passed in.
BootedProject::BootedProject() : BootedProject([](StartupEngine&) {}) {}

// The steps build on one another: the template must be set and the scenes registered before the
// first load, since that load is what starts the project. `engine` stands above `containers` in
// the class because the container host is built from the engine's loop and host.
BootedProject::BootedProject(const std::function<void(StartupEngine&)>& before,
                             const Ecs::Scenes::LocationInstallerMaker& make,
                             const Ecs::Scenes::LocationPopulator& populate, bool animatedPlayer,
                             const std::filesystem::path& dataFolder, Platform::Physics::PhysicsWorld* physics)
    : engine(dataFolder) {
    // Runs before the template is made from the engine's services and before any frame, so
    // whatever the callback prepares is already there when the project first reads it.
    before(engine);
    // The start scene's loader hands the template over; here it is given directly.
    containers.SetProjectTemplate(ProjectTemplate(engine, {}, physics));
    if (animatedPlayer) {
        const Ecs::Views::PlayerAnimation animation{
            engine.animations, engine.scheduler,
            std::make_shared<const Platform::Anim::AnimationTable>(Platform::Anim::AnimationTable::LoadFile(
                (ScenesContentFolder() / "animation" / "clips.json").generic_string()))};
        RegisterScenesFromContent(engine, make, populate, &animation);
    } else {
        RegisterScenesFromContent(engine, make, populate);
    }
    // An entry without installers: the scene brings no bindings of its own and exists only so that
    // loading it makes the host start the project. It has to be registered before the load asks
    // for it by name.
    engine.assets.RegisterScene("Boot", {Ecs::Bootstrap::SceneInstallers{}, nullptr});
    engine.assets.LoadSceneAsync("Boot", Platform::Engine::ELoadSceneMode::Single);
    // The load is asynchronous and moves on only as frames run, so the project container is looked
    // for after these frames and not straight after the call.
    engine.loop.RunFrames(3);
    // Project() dereferences this pointer unchecked. Throwing from the fixture's constructor stops
    // the test before its body could reach a null container.
    if (containers.Project() == nullptr) throw Platform::Exception("the project did not start");
}

SceneEntity& BootedProject::SceneOf(const std::string& location) {
    // A project whose boot failed has described no scene: a clear failure, not a read past the end.
    const auto& scenes = GetEntitiesWithLocation(Project().Resolve<SceneContext>(), Plan::LocationId(location));
    if (scenes.Empty()) throw Platform::Exception("No scene describes the location '" + location + "'");
    // The set holds pointers, hence the double dereference. If several scenes describe the
    // location, the first in the set's order is returned.
    return **scenes.begin();
}

// Two waits, each bounded by StartupOfferFrames: one for the offer to show, one for it to close.
// An offer found at the last look, after 29 frames, may take 30 more to close, so at most 59
// frames run. An offer that never shows is no failure; one without a button, or one that stays
// open, is reported without throwing.
void BootedProject::CloseStartupOffer(Platform::Di::Container& gameplay) {
    using Ecs::Duderos::DuderoContextExtensions;
    // The offer shows only where the location's tutorial is complete: a new game's City, whose
    // chapter is still to play, shows none, and a wait for it would only let the City run on.
    if (!Ecs::Shared::SharedContextExtensions::IsCurrentLocationTutorialComplete(Project().Resolve<SharedContext>()))
        return;
    auto& dudero = gameplay.Resolve<DuderoContext>();
    for (int frame = 0; frame < StartupOfferFrames; ++frame) {
        DuderoEntity* offer = DuderoContextExtensions::Find(dudero, "Root.BackpackOfferPanel");
        if (offer != nullptr && offer->isActive()) {
            // The panel's name stands twice in the path because the button sits below an inner
            // element named like the panel itself.
            DuderoEntity* close =
                DuderoContextExtensions::Find(dudero, "Root.BackpackOfferPanel.BackpackOfferPanel.CloseButton");
            if (close == nullptr) {
                ADD_FAILURE() << "the start-up backpack offer has no close button";
                return;
            }
            // The click is only a state set on the entity; the game reacts to it while frames run,
            // so the loop below steps one frame at a time and stops as soon as the offer is
            // inactive.
            close->isClicked(true);
            for (int closing = 0; closing < StartupOfferFrames && offer->isActive(); ++closing)
                engine.loop.RunFrames(1);
            if (offer->isActive()) ADD_FAILURE() << "the start-up backpack offer did not close";
            return;
        }
        engine.loop.RunFrames(1);
    }
}

// The state is tested before each frame: a location already current and loaded costs no frame and
// no callback. Running out of frames does not throw, so callers must check the result.
bool BootedProject::RunUntilCurrent(SceneEntity& entity, const std::function<void()>& afterFrame) {
    for (int i = 0; i < 200 && !(entity.isCurrent() && entity.sceneState().Value == Zelk::Scenes::ESceneState::Loaded);
         ++i) {
        engine.loop.RunFrames(1);
        // The default callback is an empty std::function, and calling that would throw
        // std::bad_function_call.
        if (afterFrame) afterFrame();
    }
    return entity.isCurrent();
}

Platform::Di::Container* BootedProject::ManagerContainer(const std::string& address) {
    Platform::Engine::Scene* scene = engine.host.FindLoadedScene(address);
    // The lookup gives nullptr for a scene that is not loaded, and SceneContainer takes a
    // reference, so the pointer is tested first.
    return scene != nullptr ? containers.SceneContainer(*scene) : nullptr;
}

void BootedProject::SaveAndQuit() {
    Project().Resolve<Saves::ISaveBridge>().Save(true);
    // Asked before the quit, while the processor can still be resolved. EXPECT rather than ASSERT
    // lets the quit go on after a skipped save.
    EXPECT_FALSE(Project().Resolve<Saves::SaveDataServiceProcessor>().SkippedLastSave());
    engine.application.Quit();
    engine.loop.RunFrames(1);
}

} // namespace Support::Startup
