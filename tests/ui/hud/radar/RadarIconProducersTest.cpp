// The radar's icons from their sources: creatures by hostility, quest givers by their waiting
// quests, structures by their signal, passages on both floors, actions with their picture or the
// holder, quest targets and opened containers.

#include "ui/hud/radar/RadarIconProducers.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Radar/RadarContext.h"
#include "ecs/Radar/RadarEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/creatures/Doors.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace RadarIconProducersTest {
namespace {

using namespace Ui::Hud::Radar;

// Runs each icon-producing system by hand over real entity contexts and checks the radar entities
// that come out. A test sets up a source entity, calls Run on the system, then finds the icons
// through the owner id they share with the source and reads the picture by its sprite name.
// Systems that work in steps are run in the order the test spells out, because one leaves a flag
// or an icon that the next one picks up. The contexts, the scene, the id counter and the picture
// store belong to the fixture, so each test starts from empty ones.
class Pictures final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string& name) const override {
        if (missing.count(name) != 0) return nullptr;
        // The sprite is made on the first lookup and kept in the map, which is its lasting owner.
        // Icons hold it weakly, as the lock in PictureOf shows, so a sprite returned without being
        // kept here would expire and the icon would read as having no picture.
        auto& sprite = _sprites[name];
        if (!sprite) sprite = std::make_shared<Platform::Ui::Sprite>(name, 8.0f, 8.0f);
        return sprite;
    }
    bool Has(const Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string& name) const override { return missing.count(name) == 0; }
    // A name put in here makes Find return null and Has return false, so the two answers agree.
    // Insert it before the system runs, since the picture is looked up during the run.
    std::set<std::string> missing;

private:
    // Mutable because Find is const in the interface yet fills the map.
    mutable std::map<std::string, Ui::IconSprite> _sprites;
};

// A passage's scene side: two points and the two rooms.
class PassageBehaviour final : public Platform::Engine::ABehaviour, public Ecs::Structures::IRoomConnection {
public:
    std::pair<bool, bool> AddActions() const override { return {true, true}; }
    std::pair<Ecs::Structures::SceneObjectRef, Ecs::Structures::SceneObjectRef> Rooms() const override {
        return {first, second};
    }
    std::pair<Platform::Vector3, Platform::Vector3> Positions() const override {
        // The two points differ by 3 in height, one for each end of the passage.
        return {Platform::Vector3(1, 0, 0), Platform::Vector3(1, 3, 0)};
    }
    // Both rooms start as empty references; the passage test fills them in before it runs the
    // system.
    Ecs::Structures::SceneObjectRef first;
    Ecs::Structures::SceneObjectRef second;
};

// Gives an empty string when the sprite is gone or was not set, so a lost picture fails a
// comparison by name instead of crashing the test.
std::string PictureOf(const RadarEntity& icon) {
    auto sprite = icon.icon().Sprite.lock();
    return sprite ? sprite->Name() : std::string();
}

// The indices are set up in the constructor, before a system or entity exists, because lookups by
// owner such as the one in IconsOf go through them.
struct Producers : ::testing::Test {
    Producers() {
        game.InitializeEntityIndices();
        actions.InitializeEntityIndices();
        structures.InitializeEntityIndices();
        storekeeper.InitializeEntityIndices();
        quest.InitializeEntityIndices();
        radar.InitializeEntityIndices();
    }
    ~Producers() override {
        // The destructor body runs while the contexts are still alive, so behaviours that entities
        // refer to are torn down before the members go.
        engine.host.UnloadSceneImmediate(scene);
        engine.host.CollectDestroyed();
    }

    // Copies the found entities into a vector so tests can index and count them. The order among
    // several icons of one owner is not something to rely on; the passage test sorts them by floor
    // instead.
    std::vector<RadarEntity*> IconsOf(const InstanceId& owner) {
        std::vector<RadarEntity*> icons;
        for (RadarEntity* icon : GetEntitiesWithOwner(radar, owner)) icons.push_back(icon);
        return icons;
    }
    // Increments first, so the ids run 1, 2, 3 and differ from one another within a test.
    InstanceId Next() { return InstanceId(++lastId); }

    template <typename TSystem>
    static void Run(TSystem& system) {
        system.Execute();
    }

    int lastId = 0;
    Support::Engine::HeadlessEngine engine;
    // Has to stay below the engine, since members are initialised in declaration order and this
    // reference comes from the engine's host.
    Platform::Engine::Scene& scene = engine.host.AddScene("Gameplay");
    GameContext game;
    ActionsContext actions;
    StructureContext structures;
    StorekeeperContext storekeeper;
    QuestContext quest;
    RadarContext radar;
    Pictures pictures;
    // Wraps the quest context above it, so entities a test creates in quest are the ones the
    // systems see through quests.
    Ecs::Quests::QuestContextProvider quests{Platform::Di::byHand, quest};
};

TEST_F(Producers, ACreatureTurnsHostileAndBack) {
    NpcToRadarSystem made{{radar, pictures}, game};
    NpcUpdateRadarIconSystem update{{radar, pictures}, game};
    GameEntity& wolf = *game.CreateEntity();
    wolf.AddId(Next());
    // Visibility is set before the icon is made, and the new icon comes out active. The player's
    // test leaves it unset and gets an inactive icon.
    wolf.isVisible(true);
    wolf.AddCharacterType(Ecs::Games::ECharacterType::Animal);
    wolf.AddNpc(Ecs::Npc::NpcId(std::string("Npc.Wolf")));
    Run(made);
    ASSERT_EQ(IconsOf(wolf.id().Value).size(), 1u);
    // The reference is kept across the later runs: the update system must change this same entity,
    // not replace it with another.
    RadarEntity& icon = *IconsOf(wolf.id().Value)[0];
    EXPECT_EQ(PictureOf(icon), "Radar.Npc"); // no hostile teams yet: not hostile
    EXPECT_FALSE(icon.isRotatable());
    EXPECT_TRUE(icon.isGameIcon());
    EXPECT_TRUE(icon.isActive());
    EXPECT_EQ(icon.pivot().Vector, Platform::Vector2(0.5f, 0.37f));
    wolf.AddHostileTeams(std::vector<Ecs::Umpire::ETeam>{Ecs::Umpire::ETeam::Player});
    Run(update);
    EXPECT_EQ(PictureOf(icon), "Radar.Animal");
    EXPECT_TRUE(icon.isRotatable());
    // A non-zero angle is needed here, otherwise the final check for 0 could not tell a reset from
    // an angle that was left alone.
    icon.ReplaceRotation(30.0f);
    // The team list is emptied, not removed, so this covers a creature that has the component but
    // no enemies in it.
    wolf.ReplaceHostileTeams(std::vector<Ecs::Umpire::ETeam>{});
    Run(update);
    EXPECT_EQ(PictureOf(icon), "Radar.Npc");
    EXPECT_FALSE(icon.isRotatable());
    EXPECT_EQ(icon.rotation().Angle, 0.0f);
}

TEST_F(Producers, AQuestGiverShowsItsReadyQuestAndThenNotAgain) {
    NpcToRadarSystem made{{radar, pictures}, game};
    QuestUpdateNpcStatusSystem status{{game}, quests};
    NpcChangeRadarIconSystem change{{radar, quests, pictures}, game};
    GameEntity& giver = *game.CreateEntity();
    giver.AddId(Next());
    giver.AddNpc(Ecs::Npc::NpcId(std::string("Npc.Dider")));
    Run(made);
    RadarEntity& icon = *IconsOf(giver.id().Value)[0];
    QuestEntity& meat = *quest.CreateEntity();
    // The claimer's name equals the giver's npc id, and that text is what ties the quest to the
    // creature.
    meat.AddQuestClaimer("Npc.Dider");
    meat.isReadyToComplete(true);
    // The change takes two steps: the status system raises a flag on the creature, then the change
    // system swaps the picture and clears the flag. Running change first would find no flag to act
    // on.
    Run(status);
    EXPECT_TRUE(giver.isRadarChangeIcon());
    Run(change);
    EXPECT_EQ(PictureOf(icon), "Radar.OldQuest");
    EXPECT_FALSE(giver.isRadarChangeIcon());
    // Once complete, the quest no longer counts as waiting, so the same two steps bring the plain
    // npc picture back.
    meat.isReadyToComplete(false);
    meat.isComplete(true);
    Run(status);
    Run(change);
    EXPECT_EQ(PictureOf(icon), "Radar.Npc");
}

TEST_F(Producers, ASignalSwapsThePictureInPlaceWithoutANewIcon) {
    CreateStructureIconsToRadarSystem made{{radar, pictures}, structures};
    RadarIconBySignalSystem bySignal{{radar, pictures}, structures};
    StructureEntity& lever = *structures.CreateEntity();
    lever.AddId(Next());
    // A signal of 0.0 selects the first icon of the pair below, and 1.0 selects the second.
    lever.AddSignal(0.0);
    lever.AddLevel(1);
    lever.AddRadarIconsBySignal(Ecs::Radar::RadarIconId(std::string("Radar.SwitchOff")),
                                Ecs::Radar::RadarIconId(std::string("Radar.SwitchOn")));
    Run(made);
    ASSERT_EQ(IconsOf(lever.id().Value).size(), 1u);
    RadarEntity& icon = *IconsOf(lever.id().Value)[0];
    EXPECT_EQ(PictureOf(icon), "Radar.SwitchOff");
    EXPECT_EQ(icon.level().Index, 1);
    lever.ReplaceSignal(1.0);
    Run(bySignal);
    // The making system runs again after the signal changed, to prove that it does not add a
    // second icon for a lever that already has one.
    Run(made);
    EXPECT_EQ(IconsOf(lever.id().Value).size(), 1u);
    EXPECT_EQ(PictureOf(icon), "Radar.SwitchOn");
}

TEST_F(Producers, APassageBetweenTwoFloorsMakesAnIconOnEach) {
    CreatePassageIconsToRadarSystem made{{radar, structures, pictures}};
    Platform::Engine::SceneObject& lower = scene.CreateObject("Hall");
    Platform::Engine::SceneObject& upper = scene.CreateObject("Attic");
    // Each room gets an entity carrying its scene object's instance id and its floor. That id is
    // the link from the room references held by the passage to a floor number.
    for (auto [room, floor] : {std::pair{&lower, 0}, std::pair{&upper, 1}}) {
        StructureEntity& entity = *structures.CreateEntity();
        entity.AddInstanceId(room->InstanceId());
        entity.AddLevel(floor);
    }
    Platform::Engine::SceneObject& stairs = scene.CreateObject("Stairs");
    auto& connection = stairs.AddBehaviour<PassageBehaviour>();
    connection.first = lower.GetRef();
    connection.second = upper.GetRef();
    StructureEntity& passage = *structures.CreateEntity();
    passage.AddId(Next());
    passage.AddStructure(Ecs::Structures::EStructureType::Passage);
    passage.AddBehaviour(stairs.GetBehaviourRef(connection));
    passage.AddRadarPassageIcons(Ecs::Radar::RadarIconId(std::string("Radar.Up")),
                                 Ecs::Radar::RadarIconId(std::string("Radar.Down")));
    Run(made);
    const std::vector<RadarEntity*> icons = IconsOf(passage.id().Value);
    ASSERT_EQ(icons.size(), 2u);
    std::map<int, std::string> byFloor;
    // Keyed by floor because the order of the two icons is open. The lower room on floor 0 shows
    // the way up and the upper room on floor 1 the way down.
    for (RadarEntity* icon : icons) byFloor[icon->level().Index] = PictureOf(*icon);
    EXPECT_EQ(byFloor, (std::map<int, std::string>{{0, "Radar.Up"}, {1, "Radar.Down"}}));
}

TEST_F(Producers, AnActionWithoutItsPictureShowsTheHolderAndAnOpenedContainerStaysHalfOpaque) {
    ActionsToRadarSystem made{{radar, pictures}, actions};
    TransparencyIconToRadarSystem opened{{radar}, storekeeper};
    pictures.missing.insert("Radar.Crate");
    // This id plays two parts: it is the target of the action and later the owner of the
    // container. The icon itself belongs to the action's own id, so the container can reach it
    // only through the target.
    const InstanceId crate = Next();
    ActionsEntity& open = *actions.CreateEntity();
    open.AddId(Next());
    open.AddActionTarget(crate);
    open.AddRadarIcon(Ecs::Radar::RadarIconId(std::string("Radar.Crate")));
    ActionsEntity& other = *actions.CreateEntity();
    other.AddId(Next());
    other.AddActionTarget(Next());
    other.AddRadarIcon(Ecs::Radar::RadarIconId(std::string("Radar.Shelf")));
    Run(made);
    RadarEntity& icon = *IconsOf(open.id().Value)[0];
    RadarEntity& otherIcon = *IconsOf(other.id().Value)[0];
    EXPECT_EQ(PictureOf(icon), "Radar.Holder");
    EXPECT_EQ(PictureOf(otherIcon), "Radar.Shelf");
    EXPECT_EQ(icon.actionTarget().Id, crate);
    StorekeeperEntity& container = *storekeeper.CreateEntity();
    container.AddOwner(crate);
    container.isOpened(true);
    Run(opened);
    EXPECT_EQ(icon.transparency().Value, 0.5f);
    // Closing the container does not restore the opacity: the icon stays at 0.5 after the second
    // run. The other icon has a different target and keeps 1.0.
    container.isOpened(false);
    Run(opened);
    EXPECT_EQ(icon.transparency().Value, 0.5f);
    EXPECT_EQ(otherIcon.transparency().Value, 1.0f);
}

TEST_F(Producers, ARunningQuestMarksItsActionsTargetIcons) {
    ActionsToRadarSystem made{{radar, pictures}, actions};
    QuestIconToRadarSystem marks{{radar, actions, quests, pictures}};
    const InstanceId shelf = Next();
    ActionsEntity& search = *actions.CreateEntity();
    search.AddId(Next());
    // The action's name is the same text the quest uses as its address, which is how the quest
    // finds the icons to mark.
    search.AddName("Action.Shelf.Search");
    search.AddActionTarget(shelf);
    search.AddRadarIcon(Ecs::Radar::RadarIconId(std::string("Radar.Shelf")));
    Run(made);
    RadarEntity& icon = *IconsOf(search.id().Value)[0];
    QuestEntity& find = *quest.CreateEntity();
    find.AddCondition(Ecs::Quests::EQuestCondition::Interaction);
    find.AddDestinationAddress(Plan::LocationId(std::string("Location.Base")), "Action.Shelf.Search",
                               Ecs::Shared::EAddressType::Location);
    Run(marks);
    EXPECT_FALSE(icon.isQuestArrow()); // only action addresses take part
    find.ReplaceDestinationAddress(Plan::LocationId(std::string("Location.Base")), "Action.Shelf.Search",
                                   Ecs::Shared::EAddressType::Action);
    // The text of the address is unchanged and only its type differs from the first run, so the
    // type alone decides that the icon is now marked and its shelf picture replaced.
    Run(marks);
    EXPECT_TRUE(icon.isQuestArrow());
    EXPECT_EQ(PictureOf(icon), "Radar.NewQuest");
}

TEST_F(Producers, ThePlayersIconIsLargerInFrontAndTurns) {
    PlayerToRadarSystem made{{radar, pictures}, game};
    Platform::Engine::SceneObject& body = scene.CreateObject("Player");
    // The passage behaviour stands in as some behaviour to refer to; its rooms stay empty here.
    auto& view = body.AddBehaviour<PassageBehaviour>();
    GameEntity& player = *game.CreateEntity();
    player.AddId(Next());
    player.isPlayer(true);
    player.AddBehaviour(body.GetBehaviourRef(view));
    Run(made);
    RadarEntity& icon = *IconsOf(player.id().Value)[0];
    EXPECT_EQ(PictureOf(icon), "Radar.Player");
    EXPECT_EQ(icon.scale().Vector, Platform::Vector2(1.25f, 1.25f));
    EXPECT_EQ(icon.radarLayer().Name, "Foreground");
    EXPECT_TRUE(icon.isRotatable());
    EXPECT_FALSE(icon.isActive()); // not visible yet
}

} // namespace

} // namespace RadarIconProducersTest
