/*
 * Feeds the cheats' layout builders and their information label. At start-up the popup's and the
 * test-helper panel's roots go to separate builders, whether they are published before or after
 * that moment. Two reactive systems then write gear score and tutorial step into the same label
 * text; each lets entities through only while the label type is its own, so they do not overwrite
 * each other.
 */
#include "debug/cheats/CheatsSystems.h"

#include "debug/cheats/CheatsPopup.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "ui/testhelpers/TestHelperPanel.h"

namespace Ui::Cheats {

namespace CheatsSystems {

using RootProperty = Dudero::MutableProperty<Platform::Engine::Ref<Platform::Engine::SceneObject>>;

void PushRoots(RootProperty& property, ALayoutBuilder& layout) {
    property.Subscribe(Dudero::Delegate<void(const Platform::Engine::Ref<Platform::Engine::SceneObject>&)>::Of(
                           layout,
                           [&layout](const Platform::Engine::Ref<Platform::Engine::SceneObject>& root) {
                               // An empty handle is ignored, so clearing the property adds no
                               // parent.
                               if (Platform::Engine::SceneObject* object = root.Get()) layout.AddParent(*object);
                           }),
                       false);
    // The subscription above makes no call at once, so this covers a root already published.
    // Asking for that call as well would add the same root twice.
    if (Platform::Engine::SceneObject* published = property.Value().Get()) layout.AddParent(*published);
}

} // namespace CheatsSystems

void CreateCheatsSystems::Initialize() {
    CheatsSystems::PushRoots(_popupPresenter.Container, _popupLayout);
    CheatsSystems::PushRoots(_testHelperPresenter.ButtonParent, _layout);
}

GearScoreInfoCheatSystem::GearScoreInfoCheatSystem(::Shared::SharedContextProvider& shared,
                                                   TestHelperPanelPresenter& presenter)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::MaxGearScore())), _presenter(presenter) {}

std::string GearScoreInfoCheatSystem::Text(std::int32_t gearScore) {
    // A score of 1250 reads "Gear score: 1250".
    return "Gear score: " + std::to_string(gearScore);
}

bool GearScoreInfoCheatSystem::Filter(SharedEntity* entity) {
    // React reads the component without a check, so an entity that no longer has it must stop
    // here.
    return entity->hasMaxGearScore() && _presenter.LabelType.Value() == ECheatLabelType::GearScore;
}

void GearScoreInfoCheatSystem::React(std::vector<SharedEntity*>& entities) {
    // With several entities in one batch, each write replaces the one before and the last stays.
    for (SharedEntity* entity : entities) _presenter.LabelText.Value(Text(entity->maxGearScore().Value));
}

TutorialInfoCheatSystem::TutorialInfoCheatSystem(::Shared::SharedContextProvider& shared,
                                                 TestHelperPanelPresenter& presenter)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::Tutorial())), _presenter(presenter) {}

std::string TutorialInfoCheatSystem::Text(std::int32_t index, const std::string& step) {
    // Index 3 with step "Intro" reads "[3] Intro".
    return "[" + std::to_string(index) + "] " + step;
}

bool TutorialInfoCheatSystem::Filter(SharedEntity* entity) {
    return entity->hasTutorial() && _presenter.LabelType.Value() == ECheatLabelType::Tutorial;
}

void TutorialInfoCheatSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities)
        _presenter.LabelText.Value(Text(entity->tutorial().Index, entity->tutorial().Step));
}

} // namespace Ui::Cheats
