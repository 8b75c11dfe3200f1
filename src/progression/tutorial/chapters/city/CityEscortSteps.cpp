/*
 * Drives the escort by changing entities found afresh on each use: creatures in the Game context,
 * structures by name, and NPC records by id. Most steps run their family's Enter first and then
 * add their own changes, whereas the fights prepare teams before the family starts. Ellie's list
 * of hostile teams is the state that passes through a fight: entering adds the tutorial enemies
 * and leaving removes them. The move step after each fight then switches off that zone's blocker,
 * so the way ahead depends on the steps running in order.
 */
#include "progression/tutorial/chapters/city/CityEscortSteps.h"

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneObject.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "startup/scenes/keys/LocationId.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <algorithm>
#include <vector>

namespace Ecs::Tutorial::City {

namespace {

using Games::GameContextExtensions;
namespace Going = Duderos::Tutorial::Going;

// The creature's id, or none.
InstanceId IdOf(const GameEntity* creature) {
    return creature != nullptr && creature->hasId() ? creature->id().Value : InstanceId::None();
}

} // namespace

// --- CityEscortWorld ---

const Npc::NpcId& CityEscortWorld::Ellie() {
    // Kept in a function static because callers receive a reference, which must outlive the call;
    // it is built once, on first use.
    static const Npc::NpcId id = Npc::NpcIdConstant::Ellie();
    return id;
}

const Npc::NpcId& CityEscortWorld::Eva() {
    static const Npc::NpcId id = Npc::NpcIdConstant::Eva();
    return id;
}

// A structure that exists but has no position gives the same default vector as a missing one, so
// callers get a value in every case.
Platform::Vector3 CityEscortWorld::PositionOf(StructureContext& structures, const std::string& name) {
    const StructureEntity* structure = GetEntityWithName(structures, name);
    return structure != nullptr && structure->hasPosition() ? structure->position().Vector : Platform::Vector3{};
}

void CityEscortWorld::SetSignal(StructureContext& structures, const std::string& name, double value) {
    if (StructureEntity* structure = GetEntityWithName(structures, name)) structure->ReplaceSignal(value);
}

// Changes the NPC's record, not its creature: nothing walks because of this call. The walk is set
// separately through the creature's destination.
void CityEscortWorld::PlaceInCity(Npc::NpcContextProvider& npc, const Npc::NpcId& id, const std::string& point) {
    if (NpcEntity* record = GetEntityWithNpcId(npc.Context(), id))
        record->ReplaceWhereabouts(::Plan::LocationId(CityEscortNames::Location), point);
}

void CityEscortWorld::CalmDown(GameEntity* creature) {
    if (creature != nullptr) creature->isVigilant(false);
}

// --- AArrowAtEllieStep ---

template <typename TFamily, typename TNeeds>
GameEntity* AArrowAtEllieStep<TFamily, TNeeds>::EllieCreature() const {
    // The this-> is required: _game belongs to a base that depends on a template parameter, and
    // the compiler would not look there for a bare name.
    return GameContextExtensions::GetFirstNpc(this->_game, CityEscortWorld::Ellie());
}

template <typename TFamily, typename TNeeds>
void AArrowAtEllieStep<TFamily, TNeeds>::AimAtEllie() {
    Going::AimAt(_arrow, EllieCreature());
}

template <typename TFamily, typename TNeeds>
void AArrowAtEllieStep<TFamily, TNeeds>::ResetArrow() {
    Duderos::DuderoContextExtensions::ResetArrow(_arrow);
}

// The member bodies live in this source file, so other files can link only against the
// combinations instantiated here. Using the template with another family needs another line.
template class AArrowAtEllieStep<AAgentMoveToPointTutorialStep, AAgentMoveToPointTutorialStepNeeds>;
template class AArrowAtEllieStep<Interfaces::AFollowToTutorialStep, Interfaces::AFollowToTutorialStepNeeds>;
template class AArrowAtEllieStep<Interfaces::ACharactersCrossLineTutorialStep,
                                 Interfaces::ACharactersCrossLineTutorialStepNeeds>;

// The interface returns a reference, so the id is stored in a mutable member and rewritten on each
// call. A reference kept from an earlier call therefore shows the newer id, or None once Ellie is
// gone.
const InstanceId& ACityFollowEllieStep::Target() const {
    _target = IdOf(EllieCreature());
    return _target;
}

// --- 3010 to 3029 ---

const InstanceId& CityEvaFollowToPlayerTutorialStep::Agent() const {
    // Agent and target have separate members so that references to both can be held at the same
    // time without one overwriting the other.
    _agent = IdOf(GameContextExtensions::GetFirstNpc(_game, NpcId()));
    return _agent;
}

const InstanceId& CityEvaFollowToPlayerTutorialStep::Target() const {
    _target = IdOf(_game.playerEntity());
    return _target;
}

Games::TransformRef CityActivateEllieCameraTutorialStep::Target() const {
    const GameEntity* ellie = GameContextExtensions::GetFirstNpc(_game, Npc());
    if (ellie == nullptr || !ellie->hasBehaviour()) return {};
    Platform::Engine::ABehaviour* view = ellie->behaviour().Component.Get();
    return view != nullptr ? view->Owner().GetRef() : Games::TransformRef{};
}

void CityFollowToEllieTutorialStep::Enter() {
    ACityFollowEllieStep::Enter();
    if (GameEntity* ellie = EllieCreature()) {
        ellie->ReplaceDestination(CityEscortWorld::PositionOf(_structures, CityEscortNames::Waypoint1));
        // The flag may still be set from the walk to this waypoint begun in step 3020. This step
        // waits for arrival, so a flag left standing would count as having arrived.
        ellie->isDestinationReached(false);
    }
}

void CityEllieMoveToPoint2TutorialStep::Enter() {
    ACityEllieMoveStep::Enter();
    CityEscortWorld::PlaceInCity(_npc, CityEscortWorld::Ellie(), CityEscortNames::EllieFirstKillMutantsPosition);
    CityEscortWorld::PlaceInCity(_npc, CityEscortWorld::Eva(), CityEscortNames::EvaFirstKillMutantsPosition);
}

// --- the battle zones ---

void ACitySleepingMutantsFight::Enter() {
    if (ClosesFirstWall()) CityEscortWorld::SetSignal(_structures, CityEscortNames::FirstWall, 1.0);
    if (GameEntity* ellie = GameContextExtensions::GetFirstNpc(_game, CityEscortWorld::Ellie())) {
        std::vector<Umpire::ETeam> hostile;
        if (ellie->hasHostileTeams()) hostile = ellie->hostileTeams().List;
        // The search keeps the team from being listed twice: a list [A] becomes [A,
        // EnemyTutorial], and a list that already holds it stays the same. With no component the
        // list starts empty and ends with this one team.
        if (std::find(hostile.begin(), hostile.end(), Enemies) == hostile.end()) hostile.push_back(Enemies);
        // Replaced even when already hostile, as the watchers of the component expect.
        ellie->ReplaceHostileTeams(std::move(hostile));
    }
    const Npc::FriendshipData* friendship = nullptr;
    for (const std::string& group : Group()) {
        for (GameEntity* creature : GetEntitiesWithSpawnGroup(_game, group)) {
            // Fetched at the first creature found and reused for the rest, so groups with no
            // members never need the friendship row.
            if (friendship == nullptr) friendship = &_npcs.GetFriendship(Enemies);
            creature->ReplaceTeam(friendship->Id);
            // Each creature gets its own copy of the hostile list, leaving the shared row intact
            // for the next one.
            creature->ReplaceHostileTeams(std::vector<Umpire::ETeam>(friendship->Hostile));
        }
    }
    // Runs last, so the family's fight begins with the groups already on their new team and Ellie
    // already hostile to it.
    AKillAllBySpawnGroupTutorialStep::Enter();
}

void ACitySleepingMutantsFight::Exit() {
    AKillAllBySpawnGroupTutorialStep::Exit();
    GameEntity* ellie = GameContextExtensions::GetFirstNpc(_game, CityEscortWorld::Ellie());
    if (ellie == nullptr || !ellie->hasHostileTeams()) return;
    std::vector<Umpire::ETeam> hostile = ellie->hostileTeams().List;
    // std::remove only shifts the kept teams forward, and erase then cuts the tail: [A,
    // EnemyTutorial, B] ends as [A, B]. When the team is absent the method returns early and the
    // component is not replaced.
    const auto removed = std::remove(hostile.begin(), hostile.end(), Enemies);
    if (removed == hostile.end()) return;
    hostile.erase(removed, hostile.end());
    ellie->ReplaceHostileTeams(std::move(hostile));
}

// The blocker is released on entering this step, so the way to the third waypoint opens as Ellie
// is sent there.
void CityEllieMoveToPoint3TutorialStep::Enter() {
    ACityEllieMoveStep::Enter();
    CityEscortWorld::CalmDown(EllieCreature());
    CityEscortWorld::SetSignal(_structures, CityEscortNames::FirstBlocker, 0.0);
}

void CityEllieMoveToPoint4TutorialStep::Enter() {
    ACityEllieMoveStep::Enter();
    CityEscortWorld::CalmDown(EllieCreature());
    CityEscortWorld::SetSignal(_structures, CityEscortNames::SecondBlocker, 0.0);
    // Ellie walks to the army position in this step, but the records already name the helipad, a
    // different place, for both her and Eva.
    CityEscortWorld::PlaceInCity(_npc, CityEscortWorld::Ellie(), CityEscortNames::EllieHelicopterPosition);
    CityEscortWorld::PlaceInCity(_npc, CityEscortWorld::Eva(), CityEscortNames::EvaHelicopterPosition);
}

} // namespace Ecs::Tutorial::City
