/*
 * Provides the world the initializer tests run in: small methods place entities in the contexts,
 * Frame moves time on, and the queries read back what an initializer has changed. The factory
 * methods hand the world's own contexts and services to a new initializer, so it works on the same
 * state the test reads. Tests place what should be found, create an initializer, call Initialize
 * themselves and then run frames.
 */
#include "InitializerWorld.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/entities/builders/ItemsContextExtension.h"

#include <utility>

namespace Tests::TutorialInitializers {

namespace {

// The only friendship row: Neutral with Npc and Military. The City tests expect these two teams,
// in this order, as Eva's hostile teams.
Ecs::Npc::NpcDatabase::Tables Tables() {
    Ecs::Npc::NpcDatabase::Tables tables;
    tables.Friendship.push_back({Ecs::Umpire::ETeam::Neutral, {Ecs::Umpire::ETeam::Npc, Ecs::Umpire::ETeam::Military}});
    return tables;
}

} // namespace

InitializerWorld::InitializerWorld() : npcDatabase(Tables()) {
    // Only the four buttons below get an element; ButtonVisible answers false for any other.
    Ui::Hud::OrganizerButtonElements buttons;
    using Ecs::Shared::EHudOrganizerButton;
    for (auto button : {EHudOrganizerButton::Inventory, EHudOrganizerButton::Blueprints, EHudOrganizerButton::Mutations,
                        EHudOrganizerButton::Building})
        buttons.Insert(button, Ui::Hud::OrganizerButtonElement{});
    organizer.Buttons.SetValueWithoutNotify(std::move(buttons));
}

// Both the scheduler and the tweens must advance, because initializers wait on different ones:
// City and Base are given only the scheduler, Forest only the tweens, House and Cafe both. Leaving
// one out would keep its waits from ever ending.
void InitializerWorld::Frame() {
    ++time.frame;
    scheduler.Update();
    tweens.Step();
}

SharedEntity& InitializerWorld::Chapter(std::int32_t index, const std::string& location) {
    SharedEntity* chapter = shared.CreateEntity();
    // "Location.House" gives the name "Tutorial.Location.House".
    chapter->AddName("Tutorial." + location);
    chapter->AddTutorial(index, index, "Step", false);
    // A chapter counts only while active; the City sets nothing up without this flag.
    chapter->isActive(true);
    return *chapter;
}

void InitializerWorld::PlaceCamera() { game.CreateEntity()->isCamera(true); }

// The player is spread over three contexts. The game and umpire entities share instance id 1,
// while the shared one has no id and carries the position. Characters therefore need other ids.
void InitializerWorld::PlacePlayer(Platform::Vector3 position) {
    GameEntity* player = game.CreateEntity();
    player->AddId(InstanceId(1));
    player->isPlayer(true);
    player->isAutoCrouch(true);
    UmpireEntity* body = umpire.CreateEntity();
    body->AddId(InstanceId(1));
    body->isPlayer(true);
    // An empty queue, so a test can tell which buff changes the set-up has added.
    body->AddBuffModifications(std::make_shared<std::vector<Ecs::Umpire::BuffModification>>());
    SharedEntity* traveller = shared.CreateEntity();
    traveller->isPlayer(true);
    traveller->AddPosition(position);
}

// The npc id says who the character is, the number which instance. No record is made in the npc
// context; a test that needs one adds it.
GameEntity& InitializerWorld::Character(const std::string& npcId, int id) {
    GameEntity* character = game.CreateEntity();
    character->AddId(InstanceId(id));
    character->AddNpc(Ecs::Npc::NpcId(npcId));
    return *character;
}

// The structure has a name and nothing else, so any signal or operate value found later was added
// by the set-up or the test.
StructureEntity& InitializerWorld::Structure(const std::string& name) {
    StructureEntity* structure = structures.CreateEntity();
    structure->AddName(name);
    return *structure;
}

bool InitializerWorld::Unbreakable(const std::string& item) {
    return Ecs::Storekeeper::ItemsContextExtension::HasInUnbreakableItems(items, Zelk::Storekeeper::ItemId(item));
}

bool InitializerWorld::BlockedUse(const std::string& item) {
    return Ecs::Storekeeper::ItemsContextExtension::HasInBlockedUseItems(items, Zelk::Storekeeper::ItemId(item));
}

// False covers three cases: no such structure, no signal, or a signal other than exactly 1.0. A
// test expecting false should make sure the structure exists if that matters.
bool InitializerWorld::Signalled(const std::string& structure) {
    StructureEntity* found = GetEntityWithName(structures, structure);
    return found != nullptr && found->hasSignal() && found->signal().Value == 1.0;
}

bool InitializerWorld::ButtonVisible(Ecs::Shared::EHudOrganizerButton button) {
    const Ui::Hud::OrganizerButtonElement* element = organizer.Buttons.Value().Find(button);
    // An unknown button counts as hidden.
    return element != nullptr && element->Visible;
}

// The values are matched to the fields of the needs by position, so their order has to follow the
// struct; the same holds for the factories below. The caller owns the result.
std::unique_ptr<Ecs::Duderos::Tutorial::CityTutorialInitializer> InitializerWorld::City() {
    return std::make_unique<Ecs::Duderos::Tutorial::CityTutorialInitializer>(
        Ecs::Duderos::Tutorial::CityTutorialInitializerNeeds{sharedProvider, game, umpire, items, structures,
                                                             worldCanvas, dudero, npcProvider, buffFactory, rainPool,
                                                             npcDatabase, organizer, scheduler});
}

std::unique_ptr<Ecs::Duderos::Tutorial::HouseTutorialInitializer> InitializerWorld::House() {
    return std::make_unique<Ecs::Duderos::Tutorial::HouseTutorialInitializer>(
        Ecs::Duderos::Tutorial::HouseTutorialInitializerNeeds{sharedProvider, game, umpire, items, actions,
                                                              tutorialProvider, tweens, scheduler});
}

std::unique_ptr<Ecs::Duderos::Tutorial::CafeTutorialInitializer> InitializerWorld::Cafe() {
    return std::make_unique<Ecs::Duderos::Tutorial::CafeTutorialInitializer>(
        Ecs::Duderos::Tutorial::CafeTutorialInitializerNeeds{sharedProvider, game, umpire, items, structures,
                                                             npcProvider, statistics, tweens, scheduler});
}

std::unique_ptr<Ecs::Duderos::Tutorial::ForestTutorialInitializer> InitializerWorld::Forest() {
    return std::make_unique<Ecs::Duderos::Tutorial::ForestTutorialInitializer>(
        Ecs::Duderos::Tutorial::ForestTutorialInitializerNeeds{sharedProvider, game, umpire, tweens});
}

// Base gets no game context, which fits its test: that one places a player but no camera.
std::unique_ptr<Ecs::Tutorial::Obsolete::NewBase::BaseTutorialInitializer> InitializerWorld::Base() {
    return std::make_unique<Ecs::Tutorial::Obsolete::NewBase::BaseTutorialInitializer>(
        Ecs::Tutorial::Obsolete::NewBase::BaseTutorialInitializerNeeds{sharedProvider, umpire, items, navigator,
                                                                       tutorialProvider, organizer, scheduler});
}

} // namespace Tests::TutorialInitializers
