/*
 * Answers the script's questions about the running game by reading its entities. A look-up first
 * asks _game for a container, the gameplay one for the loaded location or the project one for the
 * rest, and stops if it is null; nothing is kept between calls, so each answer is the state at
 * that moment. Many results keep three cases apart: a failure when the question can't be answered,
 * an empty optional or string when there is nothing to tell, and a value. Questions about one UI
 * element go through Element, which also words the failure for a name that is not found.
 */
#include "app/GameQueries.h"

#include "app/script/GameState.h"
#include "app/script/Script.h"
#include "app/script/ScriptGame.h"
#include "character/rules/mutations/MutationUpgradeProcessor.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "economy/offers/keys/PlayTimeReward/EPlayTimeRewardStatus.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/ScenarioFsm/ScenarioFsmContext.h"
#include "ecs/ScenarioFsm/ScenarioFsmEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Container.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldPose.h"
#include "platform/tween/Rotation.h"
#include "platform/ui/TextMetrics.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/keys/EQuestCondition.h"
#include "services/notifications/local/LocalNotificationsController.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/guidance/overlays/TutorialPanel.h"
#include "ui/hud/panels/ActionsHudPanel.h"
#include "ui/hud/world/ActionIconDrawerBehaviour.h"
#include "ui/hud/worldcanvas/bars/HealthBarWorldBehaviour.h"
#include "world/building/keys/EBuildingFailingReason.h"
#include "world/map/keys/EMapPointPathType.h"
#include "world/structures/containers/IShelfBehaviour.h"
#include "world/structures/keys/TimesOfDay/ETimeOfDay.h"
#include "world/structures/view/Backlights.h"
#include "world/structures/view/Cameras.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Bootstrap {

namespace {

using Storekeeper::EContainerType;

const char* NoLocationLoaded = "no location loaded";
const char* NoProjectStarted = "no project started";

// Maps a flag's name, matched with its case, to the quest's own test. An unknown name reads as
// false, so a flag added to Script::QuestFlags without a line here would not show up on any quest.
bool QuestFlag(const QuestEntity& quest, std::string_view flag) {
    if (flag == "Active") return quest.isActive();
    if (flag == "Tracked") return quest.isTracked();
    if (flag == "OnScreen") return quest.isOnScreen();
    if (flag == "ReadyToComplete") return quest.isReadyToComplete();
    if (flag == "Complete") return quest.isComplete();
    if (flag == "Fail") return quest.isFail();
    if (flag == "New") return quest.isNew();
    if (flag == "Rewarded") return quest.isRewarded();
    if (flag == "Hidden") return quest.isHidden();
    if (flag == "Viewed") return quest.isViewed();
    if (flag == "Delayed") return quest.isDelayed();
    if (flag == "BaseStep") return quest.isBaseStep();
    return false;
}

// Gives one entry per visible cell, in the container's order.
std::vector<Script::Cell> VisibleCells(StorekeeperEntity& container) {
    std::vector<Script::Cell> cells;
    for (const auto& cell : Zelk::Storekeeper::ContainerCells::Visible(container)) {
        // An empty or null cell still adds a default entry, so the positions in the list stay
        // those of the cells: an item in the third cell is the third entry even when the first two
        // are empty.
        if (cell == nullptr || cell->IsEmpty()) {
            cells.push_back({});
        } else {
            cells.push_back({cell->Item().Target.Value(), cell->Quantity()});
        }
    }
    return cells;
}

// What a check or a touch that finds no element of that dotted name shows: "no element NAME", and
// the names under the nearest element that exists, so a script's author sees what is there.
std::string NoElement(DuderoContext& elements, std::string_view name) {
    std::string failure = "no element " + std::string(name);
    std::string parent(name);
    for (;;) {
        // Cuts the last part off until an element has the remaining name: for "Hud.Bag.Slot" it
        // tries "Hud.Bag", then "Hud". When no dot is left, no parent exists and the plain message
        // is returned.
        const std::size_t dot = parent.rfind('.');
        if (dot == std::string::npos) return failure;
        parent.resize(dot);
        if (GetEntityWithName(elements, parent) != nullptr) break;
    }
    std::string children;
    for (DuderoEntity* element : elements.GetEntities()) {
        if (!element->hasName()) continue;
        const std::string& full = element->name().Value;
        // Keeps names that start with the parent and a dot. Under "Hud", "Hud.Bag" passes, while
        // "Hud" itself and "HudTop.Bag" do not. The size is tested first, so the character read at
        // parent.size() exists.
        if (full.size() <= parent.size() + 1 || !full.starts_with(parent) || full[parent.size()] != '.') continue;
        const std::string_view last = std::string_view(full).substr(parent.size() + 1);
        // Only direct children are listed: under "Hud", "Bag" is named and "Bag.Slot" is left out.
        if (last.find('.') != std::string_view::npos) continue;
        children += children.empty() ? "" : ", ";
        children += last;
    }
    return failure + "; under " + parent + ": " + (children.empty() ? "nothing" : children);
}

} // namespace

// An empty string stands for three cases alike: no project, no current scene entity, and a scene
// entity without a location.
std::string GameQueries::CurrentLocation() const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return {};
    SceneEntity* current = project->Resolve<SceneContext>().currentEntity();
    if (current == nullptr || !current->hasLocation()) return {};
    return current->location().Name.Value();
}

Platform::Result<std::vector<Script::Container>> GameQueries::PlayerContainers() const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    std::vector<Script::Container> containers;
    GameEntity* player = gameplay->Resolve<GameContext>().playerEntity();
    // A loaded location whose player is missing or has no id yet gives an empty list, not a
    // failure.
    if (player == nullptr || !player->hasId()) return containers;
    StorekeeperContext& storekeeper = gameplay->Resolve<StorekeeperContext>();
    // The list follows the order of PlayerContainerTypes, but a type the player has no container
    // of is left out. A container must therefore be told by its name and not by its position.
    for (const EContainerType type : PlayerContainerTypes) {
        StorekeeperEntity* entity =
            Storekeeper::StorekeeperContextExtension::FindContainer(storekeeper, player->id().Value, type);
        if (entity == nullptr) continue;
        containers.push_back({Storekeeper::ToString(type), VisibleCells(*entity)});
    }
    return containers;
}

// The level comes from the character the player's sheet refers to, the experience from a component
// beside it. Without the character there is no answer.
Platform::Result<Script::Progress> GameQueries::PlayerProgress() const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    const UmpireEntity* body = gameplay->Resolve<UmpireContext>().playerEntity();
    if (body == nullptr || !body->hasCharacter() || body->character().Reference == nullptr) {
        return Platform::Fail("no player's sheet");
    }
    Script::Progress progress;
    progress.Level = body->character().Reference->Level;
    // A sheet without the experience component reads as 0 and is not a failure.
    progress.Experience = body->hasExperience() ? body->experience().Value : 0.0;
    return progress;
}

// The id is only wrapped here and not checked against the known mutations; what an unheld or
// unknown one gives is up to HeldLevel.
Platform::Result<std::int32_t> GameQueries::MutationLevel(std::string_view id) const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    const UmpireEntity* body = gameplay->Resolve<UmpireContext>().playerEntity();
    if (body == nullptr) return Platform::Fail("no player's sheet");
    return Ecs::Umpire::MutationUpgradeProcessor::HeldLevel(*body, Ecs::Umpire::MutationId(std::string(id)));
}

// Needs the project only, so it can be asked while no location is loaded.
Platform::Result<std::int32_t> GameQueries::TradeCount(std::string_view id) const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail(NoProjectStarted);
    return project->Resolve<::Trade::IInventory>().Count(::Trade::TradeItemId(std::string(id)));
}

Platform::Result<std::vector<Script::TradeItem>> GameQueries::TradeItems() const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail(NoProjectStarted);
    const ::Trade::IInventory& inventory = project->Resolve<::Trade::IInventory>();
    std::vector<Script::TradeItem> items;
    // The quantity is asked from Count, as TradeCount does, and not taken from the entry's second
    // part, so both look-ups give the same number for an item.
    for (const auto& [id, written] : inventory.Items()) items.push_back({id.Value(), inventory.Count(id)});
    return items;
}

// A missing incident is a failure, while one that exists without a state reads as "None", so a
// script can tell the two apart.
Platform::Result<std::string> GameQueries::IncidentState(std::string_view id) const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail(NoProjectStarted);
    IncidentContext& incidents = project->Resolve<::Shared::IncidentContextProvider>().Context();
    IncidentEntity* incident = GetEntityWithIncidentId(incidents, Incidents::IncidentId(std::string(id)));
    if (incident == nullptr) return Platform::Fail("no incident " + std::string(id));
    if (!incident->hasIncidentState()) return std::string("None");
    return std::string(Incidents::ToString(incident->incidentState().Current));
}

// Quests and their conditions are entities of the same context; a condition is one that has a
// conditionOwner. For each quest the inner loop walks the whole context again to collect its
// conditions, so the work grows with the square of the number of entities.
Platform::Result<std::vector<Script::QuestState>> GameQueries::Quests() const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail(NoProjectStarted);
    QuestContext& quests = project->Resolve<Quests::QuestContextProvider>().Context();
    std::vector<Script::QuestState> states;
    for (QuestEntity* quest : quests.GetEntities()) {
        if (!quest->hasQuestId() || quest->hasConditionOwner()) continue;
        Script::QuestState state;
        state.Id = quest->questId().Value.Value();
        // The flags are added in the order of Script::QuestFlags, which makes two readings of the
        // same quest comparable.
        for (const std::string_view flag : Script::QuestFlags) {
            if (QuestFlag(*quest, flag)) state.Flags.push_back(flag);
        }
        for (QuestEntity* condition : quests.GetEntities()) {
            if (!condition->hasConditionOwner() || condition->conditionOwner().Quest.Value() != state.Id) continue;
            // The text is built as type, key, then value/demand. A missing type is written "?", a
            // missing key is left out and a missing number is "-", so a condition with neither
            // number ends in "-/-".
            std::string text = condition->hasCondition() ? ::Ecs::Quests::ToString(condition->condition().Type) : "?";
            if (condition->hasKey()) text += " " + condition->key().Value;
            text += " " + (condition->hasValue() ? Script::GameState::Number(condition->value().Value) : "-");
            text += "/" + (condition->hasDemand() ? Script::GameState::Number(condition->demand().Value) : "-");
            state.Conditions.push_back(std::move(text));
        }
        states.push_back(std::move(state));
    }
    return states;
}

Platform::Result<std::string> GameQueries::Destination() const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail(NoProjectStarted);
    const SharedEntity* player = project->Resolve<SharedContext>().playerEntity();
    // A player without a destination is a failure here, not an empty string.
    if (player == nullptr || !player->hasDestinationAddress()) return Platform::Fail("no destination");
    return player->destinationAddress().Location.Value();
}

// The common way in for the element look-ups below. A missing element becomes a failure that names
// what does exist nearby, so a successful result holds a pointer that is not null.
Platform::Result<DuderoEntity*> GameQueries::Element(std::string_view name) const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    DuderoContext& elements = gameplay->Resolve<DuderoContext>();
    DuderoEntity* element = Duderos::DuderoContextExtensions::Find(elements, std::string(name));
    if (element == nullptr) return Platform::Fail(NoElement(elements, name));
    return element;
}

Platform::Result<bool> GameQueries::ElementActive(std::string_view name) const {
    const Platform::Result<DuderoEntity*> element = Element(name);
    if (!element) return Platform::Fail(element.Error());
    // This is the element's own flag, which says nothing about whether the element is drawn;
    // ElementShown answers that.
    return (*element)->isActive();
}

// Reads the hint flag alone, whether or not the element is active or shown.
Platform::Result<bool> GameQueries::ElementHint(std::string_view name) const {
    const Platform::Result<DuderoEntity*> element = Element(name);
    if (!element) return Platform::Fail(element.Error());
    return (*element)->isHint();
}

Platform::Result<bool> GameQueries::ElementShown(std::string_view name) const {
    const Platform::Result<DuderoEntity*> element = Element(name);
    if (!element) return Platform::Fail(element.Error());
    const DuderoEntity& found = **element;
    // An inactive element is not shown whatever its object says, so the flag is asked before the
    // canvas.
    if (!found.isActive()) return false;
    // What is drawn is the element's object as it stands in the canvas: a widget's visible flag
    // switches that object, and a hidden parent hides it too.
    if (found.hasRectTransform()) {
        // An element whose rect reference is empty falls through to the visible flag below, as one
        // without a rect does.
        if (const Platform::Ui::RectTransform* rect = found.rectTransform().Reference.Get())
            return rect->Owner().ActiveInHierarchy();
    }
    return found.isVisible();
}

// Tries two sources in turn: the label on the element's object, then the label value on the
// entity. An element with neither is a failure, while a label that is present but empty is
// answered with an empty string.
Platform::Result<std::string> GameQueries::ElementText(std::string_view name) const {
    const Platform::Result<DuderoEntity*> element = Element(name);
    if (!element) return Platform::Fail(element.Error());
    const DuderoEntity& found = **element;
    // Null both when the element has no rect and when the reference is empty, so the test below
    // covers the two cases at once.
    const Platform::Ui::RectTransform* rect =
        found.hasRectTransform() ? found.rectTransform().Reference.Get() : nullptr;
    if (rect != nullptr)
        if (const auto* label = rect->Owner().GetBehaviour<Platform::Ui::Label>()) return label->Text();
    if (found.hasLabel()) return found.label().Value;
    return Platform::Fail("the element " + std::string(name) + " shows no text");
}

// Compares where the element's node stands with the rest pose stored on the entity. An element
// with no rest pose or no node has nothing to be compared with and counts as Resting.
Platform::Result<Script::EElementMotion> GameQueries::ElementMotion(std::string_view name) const {
    const Platform::Result<DuderoEntity*> element = Element(name);
    if (!element) return Platform::Fail(element.Error());
    DuderoEntity& found = **element;
    // Asked before the poses are compared: an animated button may pass through its rest pose, and
    // would then be taken for one at rest.
    if (found.hasButtonAnimation()) return Script::EElementMotion::Animating;
    if (!found.hasTransformData()) return Script::EElementMotion::Resting;
    const Platform::Engine::SceneObject* node = Duderos::DuderoContextExtensions::ElementNode(found);
    if (node == nullptr) return Script::EElementMotion::Resting;
    // At rest within a thousandth: the rest pose went through a world placement and back.
    const Ecs::Duderos::TransformData& rest = found.transformData().Transform;
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(*node);
    // The tolerance holds per axis, so a difference of 0.001 or more on any one of the three
    // already counts as moved.
    const auto near = [](const Platform::Vector3& a, const Platform::Vector3& b) {
        return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f;
    };
    const float angle = Platform::Tween::ToEuler(pose.rotation).z;
    // The remainder folds the difference into -180 to 180, so that angles on both sides of a full
    // turn compare as near: 359.995 against a rest angle of 0 is about 0.005 off, inside the 0.01
    // allowed below, and not 359.995.
    const float turn = std::fabs(std::remainder(angle - rest.Angle, 360.0f));
    // Position and turn are taken from the pose PoseOf gives, the scale from the node's own local
    // scale; the stored rest pose must be in the same terms for the comparison to hold.
    const bool resting = near(pose.position, rest.Position) && near(node->LocalScale(), rest.Scale) && turn < 1e-2f;
    return resting ? Script::EElementMotion::Resting : Script::EElementMotion::Moved;
}

// An empty optional means that the location has no tutorial entity; a failure means that there is
// no project to ask.
Platform::Result<std::optional<Script::TutorialChapter>> GameQueries::Tutorial(std::string_view location) const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail(NoProjectStarted);
    SharedContext& shared = project->Resolve<SharedContext>();
    namespace Extensions = Ecs::Shared::SharedContextExtensions;
    const SharedEntity* tutorial = Extensions::GetTutorialByLocation(shared, Extensions::TutorialName(location));
    if (tutorial == nullptr) return std::optional<Script::TutorialChapter>();
    return std::optional<Script::TutorialChapter>(
        Script::TutorialChapter{tutorial->isActive(), tutorial->tutorial().Index});
}

Platform::Result<Script::Clock> GameQueries::DayClock() const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail(NoProjectStarted);
    SharedContext& shared = project->Resolve<SharedContext>();
    const SharedEntity* clock = shared.globalTimeEntity();
    if (clock == nullptr) return Platform::Fail(std::string("no clock of the day"));
    Script::Clock seen;
    // A clock without a time of day still answers, with the text of None.
    seen.Period = Ecs::Structures::TimesOfDay::ToString(
        clock->hasTimeOfDay() ? clock->timeOfDay().Value : Ecs::Structures::TimesOfDay::ETimeOfDay::None);
    // A clock without a speed and one whose speed is 0 both count as stopped.
    seen.Running = clock->hasTimeSpeed() && clock->timeSpeed().Value > 0.0f;
    return seen;
}

// The panels are resolved by their interface, and the first that is also a tutorial overlay
// answers. Panels of another kind are passed over; if no overlay is among them, that is a failure.
Platform::Result<std::string> GameQueries::TutorialPointer() const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    for (Ecs::Duderos::ITutorialPanel* panel : gameplay->ResolveAll<Ecs::Duderos::ITutorialPanel>())
        if (const auto* overlay = dynamic_cast<const Ui::Hints::ATutorialOverlayPanel*>(panel))
            return overlay->CurrentPoint();
    return Platform::Fail(std::string("the location has no tutorial overlay"));
}

// Keeps three answers apart: a failure for a name that is no element or no cell, an empty string
// for an empty cell, and the item's id for a filled one.
Platform::Result<std::string> GameQueries::CellItem(std::string_view name) const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    DuderoContext& elements = gameplay->Resolve<DuderoContext>();
    // Done here and not through Element because the gameplay container is needed again below for
    // the items.
    DuderoEntity* element = Duderos::DuderoContextExtensions::Find(elements, std::string(name));
    if (element == nullptr) return Platform::Fail(NoElement(elements, name));
    // The inventory window's widget cells are inventory cells; both kinds name their cell alike.
    if (!element->hasUiType() || (element->uiType().Value != Duderos::EUiType::Cell &&
                                  element->uiType().Value != Duderos::EUiType::InventoryCell))
        return Platform::Fail("element " + std::string(name) + " is no cell");
    // A drawer shows an empty cell by taking its cell id off.
    if (!element->hasCellId()) return std::string();
    // The element and the item are joined by the cell id they both carry. An id that no item has,
    // or an item without an instance id, reads as an empty cell.
    const ItemsEntity* item = GetEntityWithCellId(gameplay->Resolve<ItemsContext>(), element->cellId().Id);
    if (item == nullptr || !item->hasItemInstanceId()) return std::string();
    return item->itemInstanceId().Value.Target.Value();
}

// Matches by the npc id or, failing that, by the entity's name.
bool GameQueries::IsCreature(const GameEntity& creature, std::string_view id) {
    // The player is ruled out first, so an id that happens to be the player's name does not count
    // the player as a creature.
    if (creature.isPlayer()) return false;
    if (creature.hasNpc() && creature.npc().Id.Value() == id) return true;
    return creature.hasName() && creature.name().Value == id;
}

// A dead creature is counted for as long as its entity exists. When nothing matches, the counts
// stay as they started and the result is still a success.
Platform::Result<Script::Creatures> GameQueries::CountCreatures(std::string_view id) const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    Script::Creatures creatures;
    for (GameEntity* creature : gameplay->Resolve<GameContext>().GetEntities()) {
        if (!IsCreature(*creature, id)) continue;
        (creature->isDead() ? creatures.Dead : creatures.Living) += 1;
    }
    return creatures;
}

// Gives one entry per action of that name whose icon is an ActionIconDrawerBehaviour. An empty
// list can therefore mean that there is no such action or that its icon is missing.
Platform::Result<std::vector<Script::ActionIconState>> GameQueries::ActionIcons(std::string_view name) const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    std::vector<Script::ActionIconState> icons;
    for (const ActionsEntity* action : gameplay->Resolve<ActionsContext>().GetEntities()) {
        if (!action->hasName() || !Script::IsActionOf(action->name().Value, name) || !action->hasIconBehaviour())
            continue;
        const auto* drawer =
            dynamic_cast<const Ui::Hud::ActionIconDrawerBehaviour*>(action->iconBehaviour().Component.Get());
        // The cast gives null for an empty reference as well as for another kind of icon, so this
        // test covers both.
        if (drawer == nullptr) continue;
        // Faded in: asked to show, and its group's fade has reached full.
        const Platform::Ui::CanvasGroup* timer = drawer->_timerGroup.Get();
        // Being asked to show is not enough: while the group fades in, its alpha is below 1 and
        // the timer is reported as not shown yet.
        const bool timerShown = drawer->TimerIsVisible() && timer != nullptr && timer->Alpha() >= 1.0f;
        const Platform::Engine::SceneObject* bar = drawer->_craftProgressBarParent.Get();
        icons.push_back({timerShown, bar != nullptr && bar->ActiveSelf()});
    }
    return icons;
}

Platform::Result<std::vector<std::string>> GameQueries::CanvasTexts() const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    std::vector<std::string> texts;
    for (const WorldCanvasEntity* element : gameplay->Resolve<WorldCanvasContext>().GetEntities()) {
        // An element marked for recycling is still in the context, so it is left out by its flag.
        if (!element->hasLabel() || !element->isVisible() || element->isRecycle()) continue;
        // The label's value goes through StripTags first, so a script compares what is left after
        // it and not the raw value.
        texts.push_back(Platform::Ui::ToUtf8(Platform::Ui::StripTags(element->label().Value).characters));
    }
    return texts;
}

// A structure counts as a station when it has a blueprint queue component and a name.
Platform::Result<std::vector<Script::Station>> GameQueries::Stations() const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    std::vector<Script::Station> stations;
    for (StructureEntity* station : gameplay->Resolve<StructureContext>().GetEntities()) {
        if (!station->hasBlueprintQueue() || !station->hasName()) continue;
        Script::Station found{station->name().Value, {}};
        // The queue is held by a pointer that may be null; such a station is still listed, with no
        // blueprints.
        if (const auto& queue = station->blueprintQueue().Queue) {
            for (const auto& element : *queue) found.Queue.push_back({element.Blueprint.Value(), element.IsComplete});
        }
        stations.push_back(std::move(found));
    }
    return stations;
}

// Lists what is stored in the location outside the player's own containers, each under a name that
// stays the same from one start to the next. A container passes the filters first, then gets its
// name from itself or its owner, and loses the instance number at the end of it.
Platform::Result<std::vector<Script::StoredContainer>> GameQueries::LocationContainers() const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    const GameEntity* player = gameplay->Resolve<GameContext>().playerEntity();
    StructureContext& structures = gameplay->Resolve<StructureContext>();
    std::vector<Script::StoredContainer> stored;
    for (StorekeeperEntity* container : gameplay->Resolve<StorekeeperContext>().GetEntities()) {
        // Virtual containers are the game's scratch space, named after their instance.
        if (!container->hasContainerType() || container->isDestroyed() ||
            container->containerType().Value == Storekeeper::EContainerType::Virtual) {
            continue;
        }
        // A loot pile picked up is gone from the ground, and the save keeps no record of it: the
        // next start has no such pile, so the same state reads the same without it.
        if (container->containerType().Value == Storekeeper::EContainerType::EnemyLoot && container->isEmpty())
            continue;
        // The player's own containers are left to PlayerContainers. When there is no player, or
        // the player has no id, nothing is filtered out here.
        if (container->hasOwner() && player != nullptr && player->hasId() &&
            container->owner().Id == player->id().Value) {
            continue;
        }
        // The container's own name wins; the name of the structure that owns it is only the
        // fallback.
        std::string owner = container->hasName() ? container->name().Value : std::string();
        if (owner.empty() && container->hasOwner()) {
            const StructureEntity* structure = GetEntityWithId(structures, container->owner().Id);
            if (structure != nullptr && structure->hasName()) owner = structure->name().Value;
        }
        // A container nobody named or owns, or named after its instance ("#12"), is the game's own.
        if (owner.empty() || owner.front() == '#') continue;
        // A loot pile's name ends in its instance ("Food.RawMeat.EnemyLoot.#12"), which the next
        // start gives it anew: the same pile reads the same without it.
        if (const std::size_t mark = owner.rfind(".#");
            mark != std::string::npos && mark + 2 < owner.size() &&
            owner.find_first_not_of("0123456789", mark + 2) == std::string::npos) {
            // In "Food.RawMeat.EnemyLoot.#12" only digits follow the last ".#", so the cut leaves
            // "Food.RawMeat.EnemyLoot". Names such as "Chest.#" or "Chest.#a1" fail the tests
            // above and stay whole.
            owner.erase(mark);
        }
        // With the instance number gone, two piles of the same kind carry the same name, so the
        // list can hold one name several times.
        stored.push_back(
            {std::move(owner), Storekeeper::ToString(container->containerType().Value), VisibleCells(*container)});
    }
    return stored;
}

Platform::Result<std::vector<Script::CrateSlot>> GameQueries::CrateSlots() const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail(NoProjectStarted);
    std::vector<Script::CrateSlot> slots;
    for (LootboxEntity* slot : project->Resolve<::Contexts>().lootbox().GetEntities()) {
        Script::CrateSlot shown;
        // A slot without an index gets -1 and so sorts before the numbered ones.
        shown.Index = slot->hasIndex() ? slot->index().Value : -1;
        if (slot->hasLootCrateId()) shown.Crate = slot->lootCrateId().Value.Value();
        if (slot->hasLootCrateState()) shown.State = Ui::Styles::ToString(slot->lootCrateState().Value);
        slots.push_back(std::move(shown));
    }
    // Puts the slots in the order of their index, whatever order the context gives them in. Slots
    // with the same index, such as two at -1, may come out in either order.
    std::sort(slots.begin(), slots.end(),
              [](const Script::CrateSlot& a, const Script::CrateSlot& b) { return a.Index < b.Index; });
    return slots;
}

// Copies what each record has; a component that is missing leaves the field at its default.
Platform::Result<std::vector<Script::Character>> GameQueries::Characters() const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail(NoProjectStarted);
    std::vector<Script::Character> characters;
    for (NpcEntity* record : project->Resolve<Npc::NpcContextProvider>().Context().GetEntities()) {
        // A record without an id could not be named in a check, so it is not listed.
        if (!record->hasNpcId()) continue;
        Script::Character character;
        character.Id = record->npcId().Id.Value();
        if (record->hasWhereabouts()) {
            // Set beside the name, so that a record without whereabouts can be told from one whose
            // location name is empty.
            character.HasWhereabouts = true;
            character.Location = record->whereabouts().Name.Value();
            character.Point = record->whereabouts().Point;
        }
        // Handed on as the plain number of the enum value.
        if (record->hasNpcState()) character.State = static_cast<int>(record->npcState().Value);
        if (record->hasSaveCharacter()) {
            character.Level = record->saveCharacter().Level;
            character.Experience = record->saveCharacter().Experience;
        }
        if (record->hasInventory()) character.Items = record->inventory().Items.size();
        characters.push_back(std::move(character));
    }
    return characters;
}

// Gives one flag per reward, in the order of the list, true only for the status Received. A reward
// in any other status reads as false, whether or not it could be taken now.
Platform::Result<Script::PlayTimeRewards> GameQueries::PlayTimeRewardsClaimed() const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail(NoProjectStarted);
    const SharedEntity* holder = project->Resolve<SharedContext>().playTimeRewardsEntity();
    if (holder == nullptr) return Platform::Fail(std::string("no play-time rewards"));
    Script::PlayTimeRewards rewards;
    rewards.ListId = holder->playTimeRewards().ListId;
    for (const auto& reward : holder->playTimeRewards().List)
        rewards.Received.push_back(reward.Status == Ui::PlayTimeReward::EPlayTimeRewardStatus::Received);
    return rewards;
}

Platform::Result<std::vector<std::string>> GameQueries::PendingNotifications() const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail(NoProjectStarted);
    std::vector<std::string> kinds;
    for (const auto& entry :
         project->Resolve<Zelk::LocalNotification::ILocalNotificationsManager>().PendingNotifications()) {
        const auto type = static_cast<Zelk::LocalNotification::ENotificationType>(entry->Notification().Type());
        const std::string_view name = Zelk::LocalNotification::ToString(type);
        // A type that has no name is listed by its number, so the list keeps one entry per pending
        // notification.
        kinds.push_back(name.empty() ? std::to_string(entry->Notification().Type()) : std::string(name));
    }
    return kinds;
}

// Needs both containers: the player's location is kept with the project, the map's markers with
// the gameplay.
Platform::Result<Script::Trip> GameQueries::PlayerTrip() const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail(NoProjectStarted);
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    MapContext& map = gameplay->Resolve<MapContext>();
    const auto markers = map.GetEntities();
    // The map counts as loaded once one marker has a location. Without this test an absent map
    // would have no paths either and would read as "not travelling".
    if (std::none_of(markers.begin(), markers.end(), [](const MapEntity* marker) { return marker->hasLocation(); })) {
        return Platform::Fail("no map loaded");
    }
    Script::Trip trip;
    const SharedEntity* player = project->Resolve<SharedContext>().playerEntity();
    // A player without a location leaves the trip's location at its default.
    if (player != nullptr && player->hasLocation()) trip.Location = player->location().Name.Value();
    // As the map's own marker taps ask it: any path of the player's, arrived or not, is the trip.
    trip.Travelling = !::GetEntitiesWithMapPathType(map, Maps::EMapPointPathType::Player).Empty();
    return trip;
}

Platform::Result<Script::PlayerMotion> GameQueries::Player() const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    const GameEntity* player = gameplay->Resolve<GameContext>().playerEntity();
    if (player == nullptr || !player->hasPosition()) return Platform::Fail("no player");
    Script::PlayerMotion motion{player->position().Vector, std::nullopt};
    if (player->hasMovementDesire()) {
        const Platform::Vector2 desire = player->movementDesire().Direction;
        // A desire of (0, 0) is left out, so a player who has let go of the stick reads the same
        // as one without the component.
        if (desire.x != 0.0f || desire.y != 0.0f) motion.Desire = desire;
    }
    return motion;
}

// Looks among the actions, then the creatures, then the structures, and gives the first one with a
// position. A name that both an action and a structure have is therefore answered with the
// action's place; among several creatures of one id it is the first in the context, not the
// nearest.
Platform::Result<std::optional<Platform::Vector3>> GameQueries::WhereIs(std::string_view name) const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    for (ActionsEntity* action : gameplay->Resolve<ActionsContext>().GetEntities()) {
        if (action->hasName() && Script::IsActionOf(action->name().Value, name) && action->hasPosition())
            return std::optional(action->position().Vector);
    }
    for (GameEntity* creature : gameplay->Resolve<GameContext>().GetEntities()) {
        if (IsCreature(*creature, name) && creature->hasPosition()) return std::optional(creature->position().Vector);
    }
    // A structure without an action of its own: an exit, walked into.
    for (StructureEntity* structure : gameplay->Resolve<StructureContext>().GetEntities()) {
        if (structure->hasName() && structure->name().Value == name && structure->hasPosition())
            return std::optional(structure->position().Vector);
    }
    // Nothing of that name is a good result with an empty optional; a failure is kept for the case
    // of no location.
    return std::optional<Platform::Vector3>();
}

// The first structure of that name decides, even when others share it.
Platform::Result<std::optional<bool>> GameQueries::StructureShown(std::string_view name) const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    for (StructureEntity* structure : gameplay->Resolve<StructureContext>().GetEntities()) {
        if (!structure->hasName() || structure->name().Value != name) continue;
        // Its view's object is what the player sees; a structure without a view counts as its flag.
        if (structure->hasBehaviour()) {
            if (const Platform::Engine::ABehaviour* view = structure->behaviour().Component.Get()) {
                return std::optional(view->Owner().ActiveInHierarchy());
            }
        }
        // Reached without a view component as well as with an empty view reference.
        return std::optional(structure->isVisible());
    }
    return std::optional<bool>();
}

namespace GameQueriesParts {

// Searches depth first: a child is tested before what is below it, and its whole branch before the
// next sibling. The object passed in is not tested itself. Null means that nothing below it has
// the name.
const Platform::Engine::SceneObject* FindBelow(const Platform::Engine::SceneObject& object, std::string_view name) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const Platform::Engine::SceneObject& child = object.Child(i);
        if (child.Name() == name) return &child;
        if (const Platform::Engine::SceneObject* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

} // namespace GameQueriesParts

// A missing player view or model is a failure, because then the question can't be asked; a model
// without the part gives an empty optional.
Platform::Result<std::optional<bool>> GameQueries::PlayerPartShown(std::string_view name) const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    const GameEntity* player = gameplay->Resolve<GameContext>().playerEntity();
    const Platform::Engine::ABehaviour* view =
        player != nullptr && player->hasBehaviour() ? player->behaviour().Component.Get() : nullptr;
    if (view == nullptr) return Platform::Fail("the player has no view");
    const Platform::Engine::SceneObject* model = nullptr;
    // Only the direct children of the view are tried for "Model", and the part is then searched
    // below it, so an object of the same name elsewhere under the view is not taken for the part.
    for (std::size_t i = 0; i < view->Owner().ChildCount() && model == nullptr; ++i) {
        if (view->Owner().Child(i).Name() == "Model") model = &view->Owner().Child(i);
    }
    if (model == nullptr) return Platform::Fail("the player's view has no model");
    const Platform::Engine::SceneObject* part = GameQueriesParts::FindBelow(*model, name);
    if (part == nullptr) return std::optional<bool>();
    // Asks for the state in the hierarchy, so a part also reads as not shown when something above
    // it is switched off.
    return std::optional(part->ActiveInHierarchy());
}

// Answers from the structure's signal. A structure without one gives an empty optional, the same
// answer as a name that no structure has.
Platform::Result<std::optional<bool>> GameQueries::StructureOpen(std::string_view name) const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    for (StructureEntity* structure : gameplay->Resolve<StructureContext>().GetEntities()) {
        if (!structure->hasName() || structure->name().Value != name) continue;
        if (!structure->hasSignal()) return std::optional<bool>();
        return std::optional(structure->signal().IsActive());
    }
    return std::optional<bool>();
}

// An empty optional stands for a name that is no camera: no such structure, no behaviour, or a
// behaviour of another kind.
Platform::Result<std::optional<bool>> GameQueries::CameraLive(std::string_view name) const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    StructureEntity* structure = GetEntityWithName(gameplay->Resolve<StructureContext>(), std::string(name));
    if (structure == nullptr || !structure->hasBehaviour()) return std::optional<bool>();
    const auto* behaviour =
        dynamic_cast<const Ecs::Structures::CameraBehaviour*>(structure->behaviour().Component.Get());
    if (behaviour == nullptr) return std::optional<bool>();
    const Platform::Cameras::VirtualCamera* camera = behaviour->Camera().Get();
    // Enabled alone is not enough: the camera must also have ActivePriority. A camera behaviour
    // whose camera reference is empty reads as not live.
    return std::optional(camera != nullptr && camera->IsEnabled() &&
                         camera->Priority() == Ecs::Structures::CameraBehaviour::ActivePriority);
}

// Goes from the structure to the actions aimed at it, and from each action to the backlights it
// owns. Both steps join by instance id, which is why a structure or an action without one is
// passed over.
Platform::Result<std::optional<bool>> GameQueries::HighlightShown(std::string_view name) const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    StructureEntity* structure = GetEntityWithName(gameplay->Resolve<StructureContext>(), std::string(name));
    if (structure == nullptr || !structure->hasId()) return std::optional<bool>();
    GameContext& game = gameplay->Resolve<GameContext>();
    // Stays empty until a backlight is met, so "has no highlight" differs from "has one that is
    // hidden".
    std::optional<bool> shown;
    for (ActionsEntity* action :
         GetEntitiesWithActionTarget(gameplay->Resolve<ActionsContext>(), structure->id().Value)) {
        if (!action->hasId()) continue;
        for (GameEntity* backlight : GetEntitiesWithOwner(game, action->id().Value)) {
            if (!backlight->isBacklight()) continue;
            const auto* view = backlight->hasBehaviour()
                                   ? dynamic_cast<const Ecs::Views::Backlights::BacklightBehaviour*>(
                                         backlight->behaviour().Component.Get())
                                   : nullptr;
            const bool drawn = view != nullptr && !view->IsHidden();
            // One drawn backlight is enough: a hidden one sets false, a drawn one after it sets
            // true, and a later hidden one leaves it true.
            shown = shown.value_or(false) || drawn;
        }
    }
    return shown;
}

// Counts the props that stand on the shelf at this moment. An empty optional means that the name
// is no shelf, while 0 means a shelf with nothing on it.
Platform::Result<std::optional<std::int64_t>> GameQueries::ShelfProps(std::string_view name) const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    StructureEntity* structure = GetEntityWithName(gameplay->Resolve<StructureContext>(), std::string(name));
    if (structure == nullptr || !structure->hasBehaviour()) return std::optional<std::int64_t>();
    auto* shelf = dynamic_cast<Ecs::Structures::IShelfBehaviour*>(structure->behaviour().Component.Get());
    if (shelf == nullptr) return std::optional<std::int64_t>();
    std::int64_t standing = 0;
    // A reserved post counts only while its instance is alive: four reserved posts with three live
    // instances give 3.
    for (const Ecs::Structures::ShelfPostReserved& post : shelf->Reserved())
        standing += post.Instance.IsAlive() ? 1 : 0;
    return std::optional(standing);
}

Platform::Result<std::string> GameQueries::WeaponInHand() const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    const GameEntity* player = gameplay->Resolve<GameContext>().playerEntity();
    if (player == nullptr) return Platform::Fail("no player");
    // No active weapon is a normal answer, the empty string; only a missing player is a failure.
    if (!player->hasWeaponActive()) return std::string();
    return player->weaponActive().Id.Target.Value();
}

// Actions without a name are left out, and a name that several actions share is listed once for
// each.
Platform::Result<std::vector<std::string>> GameQueries::ActionNames() const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    std::vector<std::string> names;
    for (ActionsEntity* action : gameplay->Resolve<ActionsContext>().GetEntities()) {
        if (action->hasName()) names.push_back(action->name().Value);
    }
    return names;
}

Platform::Result<std::vector<std::string>> GameQueries::ClipsHeard() const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail("no project");
    std::vector<std::string> names;
    for (const Platform::Audio::AudioEventRecord& event : project->Resolve<Platform::Audio::AudioEngine>().Events()) {
        // Only the start of a clip counts, so a clip that was started twice is listed twice, and
        // other events of the engine add nothing.
        if (event.kind == Platform::Audio::EAudioEvent::Started && event.clip) names.push_back(event.clip->name);
    }
    return names;
}

// The name is joined to the persistent data path the running game reports, so the answer follows
// the folder this run uses.
Platform::Result<bool> GameQueries::HasDataFile(const std::string& name) const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail("no project");
    return Platform::Engine::Files::Exists(project->Resolve<Platform::Engine::IApplication>().PersistentDataPath() /
                                           name);
}

// An empty optional means that there is no primary action; an empty string inside it means that
// there is one without a name.
Platform::Result<std::optional<std::string>> GameQueries::PrimaryAction() const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    const ActionsEntity* primary = gameplay->Resolve<Ui::Hud::ActionHudPanelModel>().Primary();
    if (primary == nullptr) return std::optional<std::string>();
    return std::optional(primary->hasName() ? primary->name().Value : std::string());
}

// A camera target without a position reads the same as no target, an empty optional.
Platform::Result<std::optional<Platform::Vector3>> GameQueries::CameraTarget() const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    const GameEntity* target = gameplay->Resolve<GameContext>().cameraTargetEntity();
    if (target == nullptr || !target->hasPosition()) return std::optional<Platform::Vector3>();
    return std::optional(target->position().Vector);
}

// An empty optional means that nothing is being placed, since there is no cursor entity.
Platform::Result<std::optional<std::string>> GameQueries::CursorVerdict() const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(NoLocationLoaded);
    const BuildingEntity* cursor = gameplay->Resolve<BuildingContext>().cursorEntity();
    if (cursor == nullptr) return std::optional<std::string>();
    // A cursor without a failing reason has no verdict yet and is answered with a fixed text, so
    // it is not mistaken for a place that was found good.
    return std::optional(cursor->hasFailingReason() ? Building::ToString(cursor->failingReason().Collisions)
                                                    : std::string("FailedDueNotCheckedYet"));
}

// Joins two sources: the project's list of completed one-time scenarios and the brains of the
// loaded location. Completed can therefore be true only for a scenario in that list.
Platform::Result<Script::ScenarioState> GameQueries::Scenario(std::string_view id) const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail(NoProjectStarted);
    Script::ScenarioState state;
    SharedContext& shared = project->Resolve<SharedContext>();
    if (shared.hasCompletedOneTimeScenarios()) {
        for (const ::Ecs::Scenario::ScenarioId& done : shared.completedOneTimeScenarios().List)
            state.Completed = state.Completed || done.Value() == id;
    }
    // Having no location is no failure here, unlike in most look-ups above: Completed can still be
    // answered, and Running keeps its default.
    if (Platform::Di::Container* gameplay = _game.Gameplay()) {
        for (ScenarioFsmEntity* brain : gameplay->Resolve<ScenarioFsmContext>().GetEntities())
            state.Running = state.Running || (brain->hasScenarioId() && brain->scenarioId().Value.Value() == id);
    }
    return state;
}

} // namespace Ecs::Bootstrap
