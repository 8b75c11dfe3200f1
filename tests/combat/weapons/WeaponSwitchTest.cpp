// Weapon changes: model loads on first use, the switch through the state machine, which models
// show, the switching service, the equipment listener, the stance and the hand targets.

#include "SwitchWorld.h"

#include "combat/weapons/AgentActivateWeaponSystem.h"
#include "combat/weapons/WeaponAnimations.h"
#include "combat/weapons/WeaponChangeHelper.h"
#include "combat/weapons/WeaponEquippedSyncAnimationListener.h"
#include "combat/weapons/WeaponModels.h"
#include "combat/weapons/WeaponsBehaviour.h"
#include "core/ids/InstanceIdGenerator.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationTable.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/Collector.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneHost.h"
#include "platform/tasks/Scheduler.h"
#include "startup/pools/AssetReferencesDatabase.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace WeaponsTests {
namespace {

using Platform::ELogLevel;

// The lines logged at exception level, without the logger's line end.
std::vector<std::string> Exceptions(const Platform::LogCapture& log) {
    // Keeps the order of the log. Tests compare the whole list, so a second or unexpected
    // exception line fails them as surely as a wrong text.
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
        if (line.level != ELogLevel::Exception) continue;
        std::string text = line.text;
        // The check for an empty text comes first because back() on an empty string is undefined.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        lines.push_back(text);
    }
    return lines;
}

// Activation ---------------------------------------------------------------------------------------

struct Activation : SwitchWorld {
    // Counts the frames in which the agent got a new next weapon.
    std::unique_ptr<Platform::Ecs::Collector<GameEntity>> nexts =
        game.CreateCollector(GameMatcher::WeaponNext(), Platform::Ecs::GroupEvent::Added);
    int nextFrames = 0;

    // Runs whole frames and adds up what the collector caught in each. Clearing after every count
    // matters: an entity left in the collector would be counted again in the next frame.
    void CountedFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
            nextFrames += nexts->count();
            nexts->ClearCollectedEntities();
        }
    }
};

TEST_F(Activation, TwoRequestsForOneNewWeaponInConsecutiveFramesLoadItOnceAndMakeItNextOnce) {
    GameEntity& agent = Armed();
    ItemsEntity& knife = Put(agent, EContainerType::MeleeWeapon, "RustyKnife");
    Request(agent, knife, EWeaponType::Melee);
    // One frame is enough for the system to see the request and start the load, but not for the
    // model to arrive, so the request must still be there.
    CountedFrames(1);
    EXPECT_TRUE(agent.hasActivateWeapon()) << "kept while its model loads";
    Request(agent, knife, EWeaponType::Melee);
    CountedFrames(1);
    EXPECT_FALSE(agent.hasActivateWeapon()) << "the second request is dropped: the model is on its way";
    EXPECT_EQ(activate.PendingLoads(), 1u);

    CountedFrames(LoadFrames + 2);
    // Both requests together gave one addition of the next weapon. A second one would restart a
    // switch to a weapon already on its way.
    EXPECT_EQ(nextFrames, 1);
    EXPECT_EQ(Models(agent).size(), 1u);
    ASSERT_TRUE(agent.hasWeaponActive());
    EXPECT_EQ(agent.weaponActive().Id, knife.itemInstanceId().Value);
    EXPECT_EQ(agent.weaponActive().Type, EWeaponType::Melee);
    EXPECT_EQ(agent.activatedWeapons().List, std::vector{knife.itemInstanceId().Value});
}

TEST_F(Activation, TheLoadedModelHangsFromTheAgentOnItsLayerInactiveUnderEveryNameAndItsKind) {
    GameEntity& agent = Armed();
    // One model for two items: its names are mapped, and its kind as well since no name covers it.
    referencesAsset->Items.push_back({{"Knife.Gold"}, {"Weapons/Shared"}});
    // The fixture's own system is not run in this test. A second database and a second system are
    // built from the extended asset, and the loop below drives just the assets and the scheduler.
    Ecs::RemoteContent::AssetReferencesDatabase shared({*referencesAsset});
    assets.RegisterTemplate("Weapons/Shared", [](Platform::Engine::SceneObject& object) {
        object.CreateChild("Blade");
        // Neither name is Knife.Gold, the kind of the requested item. The table must therefore get
        // three keys, the two names and the kind, or a lookup by the item's kind would not find
        // the model.
        object.AddBehaviour<PistolWeaponBehaviour>()._items = {ItemId("Knife.A"), ItemId("Knife.B")};
    });
    // The item's id is Knife.Gold.1 while the reference stands under Knife.Gold, so the template
    // can only be found by way of the item's definition.
    definitions.Add("Knife.Gold.1", "Knife.Gold");
    AgentActivateWeaponSystem system{{game, items, definitions, shared, assets, scheduler}};
    ItemsEntity& knife = Put(agent, EContainerType::MeleeWeapon, "Knife.Gold.1");
    Request(agent, knife, EWeaponType::Melee);
    system.Execute();
    for (int frame = 0; frame < LoadFrames; ++frame) {
        // The assets go first, then the scheduler, so that work waiting for a finished load is
        // resumed in the same round.
        assets.Advance();
        scheduler.Update();
    }
    ASSERT_EQ(Models(agent).size(), 1u);
    Platform::Engine::SceneObject& model = Models(agent).front()->Owner();
    EXPECT_EQ(model.Parent(), &ObjectOf(agent));
    // A loaded model stays hidden until the switch shows it. Otherwise it would appear beside the
    // weapon still in hand.
    EXPECT_FALSE(model.ActiveSelf());
    EXPECT_EQ(model.Layer(), 7);
    // The layer has to reach the children as well as the root, which the template's Blade child is
    // there to show.
    EXPECT_EQ(model.Child(0).Layer(), 7);
    std::vector<std::string> names;
    for (const auto& [name, ref] : agent.weapons().Database.Entries()) {
        names.push_back(name);
        // The table holds references to the interface, so the model is cast to that same base
        // before the pointers are compared.
        EXPECT_EQ(ref.Get(), static_cast<Ecs::Games::IWeaponBehaviour*>(Models(agent).front()));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Knife.A", "Knife.B", "Knife.Gold"}));
    ASSERT_TRUE(agent.hasWeaponNext());
    EXPECT_EQ(agent.weaponNext().Id, knife.itemInstanceId().Value);
    EXPECT_FALSE(agent.hasActivateWeapon());
}

TEST_F(Activation, AModelHangsFromTheParentItsWeaponPositionGives) {
    GameEntity& agent = Armed();
    Platform::Engine::SceneObject& back = ObjectOf(agent).CreateChild("Back");
    Platform::InsertionOrderedMap<ItemId, WeaponPositionEntry> positions;
    // The position is looked up by item id. Without an entry the model would hang from the agent's
    // own object, as in the test above; here it must hang from Back.
    positions.Insert(ItemId("RustyKnife"), WeaponPositionEntry{{ItemId("RustyKnife")}, back.GetRef()});
    agent.AddWeaponPositions(positions);
    Request(agent, Put(agent, EContainerType::MeleeWeapon, "RustyKnife"), EWeaponType::Melee);
    Frames(LoadFrames + 1);
    ASSERT_EQ(Models(agent).size(), 1u);
    EXPECT_EQ(Models(agent).front()->Owner().Parent(), &back);
}

TEST_F(Activation, ARequestForAnUnusableItemIsDroppedSilently) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas of the table capture nothing.
        void (*spoil)(ItemsEntity&);
    };
    const Case cases[] = {
        {"destroyed", [](ItemsEntity& item) { item.isDestroyed(true); }},
        {"broken", [](ItemsEntity& item) { item.isBroken(true); }},
        {"worn out", [](ItemsEntity& item) { item.AddDurability(0.0f, 80.0f); }},
        {"gone", [](ItemsEntity& item) { item.Destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& agent = Armed();
        ItemsEntity& knife = Put(agent, EContainerType::MeleeWeapon, "RustyKnife");
        Request(agent, knife, EWeaponType::Melee);
        // The item is spoilt after the request and before the first frame, so the system meets a
        // request that was good when it was made. In the last case the item entity itself no
        // longer exists.
        c.spoil(knife);
        Platform::LogCapture log;
        Frames(LoadFrames + 1);
        EXPECT_FALSE(agent.hasActivateWeapon());
        EXPECT_FALSE(agent.hasWeaponActive());
        EXPECT_TRUE(Models(agent).empty());
        EXPECT_TRUE(agent.activatedWeapons().List.empty());
        // Dropping is silent: an item may well break or vanish between request and frame, and that
        // must not count as an error.
        EXPECT_EQ(log.Count(ELogLevel::Error) + log.Count(ELogLevel::Exception), 0u);
    }
}

TEST_F(Activation, ARequestWhileAnotherLoadIsPendingLoadsOnItsOwnAndIsRemovedByTheOlderLoad) {
    GameEntity& agent = Armed();
    ItemsEntity& knife = Put(agent, EContainerType::MeleeWeapon, "RustyKnife");
    ItemsEntity& rifle = Put(agent, EContainerType::RangedWeapon, "Rifle");
    Request(agent, knife, EWeaponType::Melee);
    // The frame between the two requests lets the knife's load start. Without it the rifle's
    // request would replace the knife's before the system had seen it, and there would be one load
    // instead of two.
    Frame();
    Request(agent, rifle, EWeaponType::Ranged);
    Frame();
    EXPECT_EQ(activate.PendingLoads(), 2u);
    ASSERT_TRUE(agent.hasActivateWeapon());
    EXPECT_EQ(agent.activateWeapon().Id, rifle.itemInstanceId().Value);

    // The knife's load completes first: its own request is the next weapon, the rifle's goes.
    assets.Advance();
    scheduler.Update();
    EXPECT_FALSE(agent.hasActivateWeapon());
    ASSERT_TRUE(agent.hasWeaponNext());
    EXPECT_EQ(agent.weaponNext().Id, knife.itemInstanceId().Value);

    // The rifle's load still ends with its own request taken up.
    Frames(LoadFrames + 1);
    EXPECT_EQ(Models(agent).size(), 2u);
    ASSERT_TRUE(agent.hasWeaponActive());
    // Each load carries its own item to the end, so the rifle is taken up although its request was
    // removed from the agent when the knife's load completed.
    EXPECT_EQ(agent.weaponActive().Id, rifle.itemInstanceId().Value);
    EXPECT_EQ(activate.PendingLoads(), 0u);
}

TEST_F(Activation, ALaterModelOfAKindAlreadyLoadedStaysPutAwayAndOutOfTheTable) {
    GameEntity& agent = Armed();
    ItemsEntity& first = Put(agent, EContainerType::MeleeWeapon, "RustyKnife");
    // A second instance of the same kind: its instance id differs from the first, while both would
    // go into the model table under the one key RustyKnife.
    ItemsEntity& second = Item("RustyKnife");
    Request(agent, first, EWeaponType::Melee);
    Frame();
    Request(agent, second, EWeaponType::Melee);
    Frames(LoadFrames + 2);
    ASSERT_EQ(Models(agent).size(), 2u);
    // The table keeps a single model for the kind. The other one exists as an object but can't be
    // reached by name, so nothing would ever hide it later; it has to be inactive from the start.
    AWeaponModelBehaviour* inTable = ModelOf(agent, "RustyKnife");
    ASSERT_NE(inTable, nullptr);
    for (AWeaponModelBehaviour* model : Models(agent)) {
        if (model != inTable) {
            EXPECT_FALSE(model->Owner().ActiveSelf());
        }
    }
    EXPECT_EQ(agent.weapons().Database.Count(), 1u);
    ASSERT_TRUE(agent.hasWeaponActive());
    // The active weapon follows the instance last requested, even though both instances share the
    // model in the table.
    EXPECT_EQ(agent.weaponActive().Id, second.itemInstanceId().Value);
}

TEST_F(Activation, AMissingReferenceIsLoggedExactlyItsRequestStaysAndTheOtherAgentsGoOn) {
    GameEntity& first = Armed();
    GameEntity& second = Armed();
    ItemsEntity& pistol = Put(first, EContainerType::RangedWeapon, "Pistol");
    // The fixture has no asset reference for the Pistol, so this request fails while the second
    // agent's, made in the same frame, must still be served.
    Request(first, pistol, EWeaponType::Ranged);
    Request(second, Put(second, EContainerType::MeleeWeapon, "RustyKnife"), EWeaponType::Melee);
    Platform::LogCapture log;
    Frame();
    EXPECT_EQ(Exceptions(log), std::vector<std::string>{
                                   "Не найден референс оружия, необходимо добавить Pistol в AssetReferencesDatabase"});
    // The failed request stays on the agent and does not start a load, so the one pending load
    // counted below is the knife's.
    ASSERT_TRUE(first.hasActivateWeapon());
    EXPECT_EQ(first.activateWeapon().Id, pistol.itemInstanceId().Value);
    EXPECT_EQ(activate.PendingLoads(), 1u) << "the second agent's model is on its way";
    Frames(LoadFrames + 1);
    EXPECT_TRUE(second.hasWeaponActive());
    EXPECT_FALSE(first.hasWeaponActive());
}

TEST_F(Activation, AModelArrivingAfterItsAgentWentIsDestroyedAndTouchesNoEntity) {
    GameEntity& agent = Armed();
    // Taken before the agent is destroyed, because afterwards the entity can't be asked for its
    // object.
    Platform::Engine::SceneObject& object = ObjectOf(agent);
    Request(agent, Put(agent, EContainerType::MeleeWeapon, "RustyKnife"), EWeaponType::Melee);
    Frame();
    // Counted while the load is under way. One entity fewer at the end means that only the agent
    // went and that the late model neither made nor revived one.
    const std::size_t entities = game.GetEntities().size();
    agent.Destroy();
    Frames(LoadFrames + 1);
    EXPECT_EQ(activate.PendingLoads(), 0u);
    EXPECT_TRUE(object.GetBehavioursInChildren<AWeaponModelBehaviour>(true).empty());
    EXPECT_EQ(game.GetEntities().size(), entities - 1);
}

TEST_F(Activation, ALoadStillPendingWhenItsContainerEndsIsCancelled) {
    GameEntity& agent = Armed();
    Request(agent, Put(agent, EContainerType::MeleeWeapon, "RustyKnife"), EWeaponType::Melee);
    Frame();
    // Ends the system with a load in flight. From here on just the assets and the scheduler are
    // driven, so whatever still arrived would come from the old load.
    activate.Dispose();
    EXPECT_EQ(activate.PendingLoads(), 0u);
    for (int frame = 0; frame < LoadFrames + 1; ++frame) {
        assets.Advance();
        scheduler.Update();
    }
    EXPECT_TRUE(Models(agent).empty());
    EXPECT_FALSE(agent.hasWeaponNext());
    // Cancelling must reach the asset system too: nothing may be left waiting there after the
    // frames have run.
    EXPECT_EQ(assets.PendingCount(), 0u);
}

TEST_F(Activation, AFailedLoadIsLoggedAndLetsALaterRequestTryAgain) {
    GameEntity& agent = Armed();
    ItemsEntity& knife = Put(agent, EContainerType::MeleeWeapon, "RustyKnife");
    Request(agent, knife, EWeaponType::Melee);
    Frame();
    ObjectOf(agent).Destroy(); // the parent goes: the instance can't be made
    Platform::LogCapture log;
    Frames(LoadFrames + 1);
    EXPECT_EQ(log.Count(ELogLevel::Exception), 1u);
    EXPECT_FALSE(agent.hasActivateWeapon());
    EXPECT_FALSE(agent.hasWeaponNext());
    // A successful load leaves the item's id in this list. After a failed one neither the id nor
    // the request may remain, or the weapon would look as if it were already taken up and a new
    // request for it could be passed over.
    EXPECT_TRUE(agent.activatedWeapons().List.empty());
}

// Switching ----------------------------------------------------------------------------------------

TEST_F(Activation, SwitchingBackToALoadedWeaponIsNextAtOnceThenInHandShownAndTheOthersHidden) {
    GameEntity& agent = Armed();
    agent.isPlayer(true);
    ItemsEntity& bare = Put(agent, EContainerType::Fists, "Weapon.Fists");
    ItemsEntity& knife = Put(agent, EContainerType::MeleeWeapon, "RustyKnife");
    // Both weapons are taken up once, so both models are loaded and the switch below has no load
    // to wait for. The knife comes second and is the one shown.
    TakeUp(agent, bare, EWeaponType::Fists);
    TakeUp(agent, knife, EWeaponType::Melee);
    AWeaponModelBehaviour* fistsModel = ModelOf(agent, "Weapon.Fists");
    AWeaponModelBehaviour* knifeModel = ModelOf(agent, "RustyKnife");
    ASSERT_NE(fistsModel, nullptr);
    ASSERT_NE(knifeModel, nullptr);
    EXPECT_TRUE(knifeModel->Owner().ActiveSelf());
    EXPECT_FALSE(fistsModel->Owner().ActiveSelf());
    // Forgets what was heard while the weapons were first taken up, so the single id expected
    // below belongs to the switch back.
    listener.heard.clear();

    Request(agent, bare, EWeaponType::Fists);
    Frame();
    ASSERT_TRUE(agent.hasWeaponNext()) << "the model is in: next in the frame of the request";
    EXPECT_EQ(agent.weaponNext().Id, bare.itemInstanceId().Value);
    // The switch takes two frames. In the first the fists become the next weapon and the knife is
    // still the active one; in the second the state machine makes the change, and the models and
    // the listener follow.
    EXPECT_EQ(agent.weaponActive().Id, knife.itemInstanceId().Value);
    EXPECT_FALSE(agent.hasActivateWeapon());

    Frame();
    EXPECT_EQ(agent.weaponActive().Id, bare.itemInstanceId().Value);
    EXPECT_EQ(agent.animationWeaponState().Current, EWeaponType::Fists);
    EXPECT_EQ(agent.animationWeapon().Current, Ecs::Games::EWeaponAnimationType::Fists);
    EXPECT_TRUE(fistsModel->Owner().ActiveSelf());
    EXPECT_FALSE(knifeModel->Owner().ActiveSelf());
    EXPECT_EQ(listener.heard, std::vector{bare.itemInstanceId().Value});
    EXPECT_EQ(Models(agent).size(), 2u) << "nothing loaded again";
}

TEST_F(Activation, AModelUnderSeveralNamesIsPutAwayForEachOtherNameAndShownLast) {
    GameEntity& agent = Armed();
    ItemsEntity& knife = Put(agent, EContainerType::MeleeWeapon, "RustyKnife");
    TakeUp(agent, knife, EWeaponType::Melee);
    auto* model = dynamic_cast<BladeWeaponBehaviour*>(ModelOf(agent, "RustyKnife"));
    ASSERT_NE(model, nullptr) << "a knife is a blade";
    // This is a copy. The new names are added to it and reach the agent only with ReplaceWeapons.
    auto table = agent.weapons().Database;
    const Ecs::Games::WeaponBehaviourRef knifeRef = *table.Values().begin();
    // Three keys now lead to one model. Hiding the models of all names not in hand therefore hides
    // the very model that is in hand, so showing it has to be the last step.
    table.Set("Knife.Spare", knifeRef);
    table.Set("Knife.Old", knifeRef);
    agent.ReplaceWeapons(table);
    agent.isWeaponChangingState(true);
    // Put away, the blade's frame work stops; shown again, it starts once more.
    Platform::Engine::SceneObject& object = model->Owner();
    // ActiveSelf alone can't tell a model that was hidden and shown again from one never touched,
    // so the object's version is compared as well.
    const std::uint64_t before = object.Version();
    // The flag goes on and then off because the end of a change is what the system reacts to. It
    // is executed on its own here, without the rest of the frame.
    agent.isWeaponChangingState(false);
    after.Execute();
    EXPECT_TRUE(object.ActiveSelf()) << "the name in hand is shown last";
    EXPECT_GT(object.Version(), before) << "it was put away on the way";
}

TEST_F(Activation, AMissingItemOrAnimationSetAtTheSwitchIsLoggedExactlyAndTheWeaponStays) {
    GameEntity& agent = Armed();
    ItemsEntity& bare = Put(agent, EContainerType::Fists, "Weapon.Fists");
    TakeUp(agent, bare, EWeaponType::Fists);
    // A weapon of a set the animations lack.
    auto row = std::make_shared<::Storekeeper::Weapons::WeaponItem>();
    row->ParentId = ItemId("Claw");
    row->TypeId = EWeaponType::Melee;
    // The row itself is valid; what is missing is an animation set for this type. The switch thus
    // finds the item and fails one step later than in the first case.
    row->AnimationType = Ecs::Games::EWeaponAnimationType::Liquidator;
    weapons.Add(row);
    ItemsEntity& claw = Item("Claw");
    struct Case {
        const char* name;
        ItemInstanceId next;
        const char* message;
    };
    const Case cases[] = {
        {"no item", ItemInstanceId(ItemId("Ghost"), 9999), "Итем с айди: InstanceOf(Ghost)[9999] не существует"},
        {"no animation set", claw.itemInstanceId().Value, "Анимация с типом: Liquidator не существует"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::LogCapture log;
        // Sets the next weapon directly and so skips activation and loading, which leaves the
        // switch as the only place where the case can fail.
        agent.ReplaceWeaponNext(c.next.Id, c.next.Target, EWeaponType::Melee);
        Frame();
        EXPECT_EQ(Exceptions(log), std::vector<std::string>{c.message});
        // The weapon, the animation state and the state request must all be as before: a failed
        // switch may not leave the agent half changed.
        EXPECT_EQ(agent.weaponActive().Id, bare.itemInstanceId().Value);
        EXPECT_EQ(agent.animationWeaponState().Current, EWeaponType::Fists);
        EXPECT_FALSE(agent.hasNextAnimationWeaponState());
        // The failed next weapon stays on the agent, so it is taken off here before the next case
        // gives its own.
        agent.RemoveWeaponNext();
    }
}

TEST_F(Activation, ThePlayersNextWeaponIsRequestedForTheInventoryDoubleWhichAsksForItsStateAgain) {
    GameEntity& hero = Armed();
    hero.isPlayer(true);
    GameEntity& model = Armed();
    model.isInventoryPlayer(true);
    ItemsEntity& bare = Put(hero, EContainerType::Fists, "Weapon.Fists");
    TakeUp(hero, bare, EWeaponType::Fists);
    // The double starts its load later than the hero, since it only gets its request from the
    // hero's next weapon. These extra frames let it finish.
    Frames(LoadFrames + 1);
    // The double took the same weapon up through its own load.
    ASSERT_TRUE(model.hasWeaponActive());
    EXPECT_EQ(model.weaponActive().Id, bare.itemInstanceId().Value);
    EXPECT_EQ(Models(model).size(), 1u);

    // Its state request, set in the frame its next weapon came, is given again.
    auto requests = game.CreateCollector(GameMatcher::NextAnimationWeaponState(), Platform::Ecs::GroupEvent::Added);
    // The request is set first and the collector cleared after it, so the count of 1 below can
    // only come from inventoryState giving the same value again.
    model.ReplaceNextAnimationWeaponState(EWeaponType::Fists);
    requests->ClearCollectedEntities();
    model.ReplaceWeaponNext(bare.itemInstanceId().Value.Id, bare.itemInstanceId().Value.Target, EWeaponType::Fists);
    inventoryState.Execute();
    EXPECT_EQ(requests->count(), 1);
    EXPECT_EQ(model.nextAnimationWeaponState().Value, EWeaponType::Fists);
}

// The switching service --------------------------------------------------------------------------

struct Helper : SwitchWorld {
    GameEntity& agent = Armed();

    // Puts an item into the agent's cell with each kind of damage set separately: broken,
    // destroyed, and worn out when the durability is 0. The service's methods don't all look at
    // the same ones.
    ItemsEntity& Spoilt(EContainerType type, const std::string& id, bool broken, bool destroyed, float durability) {
        ItemsEntity& item = Put(agent, type, id);
        item.isBroken(broken);
        item.isDestroyed(destroyed);
        item.AddDurability(durability, 100.0f);
        return item;
    }
};

TEST_F(Helper, SwitchToAnyTakesTheFirstUsableWeaponOfAnotherKindThenTheFists) {
    struct Case {
        const char* name;
        EWeaponType holding;
        bool rifleBroken;
        EWeaponType requested;
    };
    // The search goes melee, then ranged, and passes over the kind in hand; the fists are the last
    // resort. With a knife in hand and a sound rifle the answer is Ranged, with the rifle broken
    // it is Fists, and with anything but melee in hand the knife comes first.
    const Case cases[] = {
        {"melee in hand, a sound rifle", EWeaponType::Melee, false, EWeaponType::Ranged},
        {"melee in hand, a broken rifle", EWeaponType::Melee, true, EWeaponType::Fists},
        {"fists in hand: melee first", EWeaponType::Fists, false, EWeaponType::Melee},
        {"ranged in hand: melee first", EWeaponType::Ranged, false, EWeaponType::Melee},
    };
    ItemsEntity& bare = Put(agent, EContainerType::Fists, "Weapon.Fists");
    ItemsEntity& knife = Put(agent, EContainerType::MeleeWeapon, "RustyKnife");
    ItemsEntity& rifle = Put(agent, EContainerType::RangedWeapon, "Rifle");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three items serve all the cases, so the flag is set each time, to false as well as
        // to true.
        rifle.isBroken(c.rifleBroken);
        const ItemsEntity& held = c.holding == EWeaponType::Melee    ? knife
                                  : c.holding == EWeaponType::Ranged ? rifle
                                                                     : bare;
        Hold(agent, held, c.holding);
        // Removes the request of the previous case. Left in place, it could satisfy the checks
        // below even if SwitchToAny did nothing.
        if (agent.hasActivateWeapon()) agent.RemoveActivateWeapon();
        helper.SwitchToAny(agent);
        ASSERT_TRUE(agent.hasActivateWeapon());
        EXPECT_EQ(agent.activateWeapon().Type, c.requested);
        const ItemsEntity& expected = c.requested == EWeaponType::Melee    ? knife
                                      : c.requested == EWeaponType::Ranged ? rifle
                                                                           : bare;
        EXPECT_EQ(agent.activateWeapon().Id, expected.itemInstanceId().Value);
    }
}

TEST_F(Helper, TrySwitchToRefusesAnEmptyCellAndUnusableItemsWhileHasLooksOnlyAtBreakage) {
    struct Case {
        const char* name;
        bool broken;
        bool destroyed;
        float durability;
        bool switches;
        bool has;
    };
    // The last two rows show the difference between the two questions: a destroyed or worn-out
    // weapon can't be switched to, but Has still says yes.
    const Case cases[] = {
        {"sound", false, false, 10.0f, true, true},
        {"broken", true, false, 10.0f, false, false},
        {"destroyed", false, true, 10.0f, false, true},
        {"worn out", false, false, 0.0f, false, true},
    };
    EXPECT_FALSE(helper.TrySwitchTo(agent, EWeaponType::Melee)) << "empty cell";
    EXPECT_FALSE(helper.Has(agent, EWeaponType::Melee));
    EXPECT_EQ(helper.GetWeaponItem(agent, EWeaponType::Melee), Trade::ItemIdKeys::None);
    EXPECT_FALSE(agent.hasActivateWeapon());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new agent for each case, so a request left by the sound knife can't be taken for one
        // made by a later case.
        GameEntity& owner = Armed();
        ItemsEntity& knife = Put(owner, EContainerType::MeleeWeapon, "RustyKnife");
        knife.isBroken(c.broken);
        knife.isDestroyed(c.destroyed);
        knife.AddDurability(c.durability, 100.0f);
        EXPECT_EQ(helper.TrySwitchTo(owner, EWeaponType::Melee), c.switches);
        EXPECT_EQ(owner.hasActivateWeapon(), c.switches);
        EXPECT_EQ(helper.Has(owner, EWeaponType::Melee), c.has);
        // The id is given whatever the state of the item; only an empty cell yields None.
        EXPECT_EQ(helper.GetWeaponItem(owner, EWeaponType::Melee), ItemId("RustyKnife"));
    }
}

TEST_F(Helper, GetNextWeaponItemSkipsTheKindInHandAndWhatTheAgentHasNot) {
    ItemsEntity& bare = Put(agent, EContainerType::Fists, "Weapon.Fists");
    EXPECT_EQ(helper.GetNextWeaponItem(agent), Trade::ItemIdKeys::None) << "nothing in hand";
    Hold(agent, bare, EWeaponType::Fists);
    ItemsEntity& knife = Spoilt(EContainerType::MeleeWeapon, "RustyKnife", true, false, 10.0f);
    // The fists are in hand and so passed over, which leaves no candidate. None must come back
    // here, not the fists again.
    EXPECT_EQ(helper.GetNextWeaponItem(agent), Trade::ItemIdKeys::None)
        << "fists in hand, a broken melee weapon, an empty ranged cell";
    knife.isBroken(false);
    // Sets the durability to 0 with the item no longer broken. GetNextWeaponItem looks at breakage
    // as Has does, so it may name a weapon that TrySwitchTo would refuse.
    knife.ReplaceDurability(0.0f, 100.0f);
    EXPECT_EQ(helper.GetNextWeaponItem(agent), ItemId("RustyKnife")) << "worn out counts";
    Hold(agent, knife, EWeaponType::Melee);
    // With melee in hand and nothing in the ranged cell, the search ends at the fists.
    EXPECT_EQ(helper.GetNextWeaponItem(agent), ItemId("Weapon.Fists"));
}

// The equipment listener ---------------------------------------------------------------------------

TEST_F(Helper, AWeaponEnteringACellIsRequestedAndOneLeavingMakesWayForTheFistsUnlessAWeaponIsPending) {
    ItemsEntity& bare = Put(agent, EContainerType::Fists, "Weapon.Fists");
    ItemsEntity& knife = Put(agent, EContainerType::MeleeWeapon, "RustyKnife");
    ItemsEntity& bread = Item("Bread");
    // The bread goes through the same two calls as the knife, here and at the end of the test, to
    // show that an item that is no weapon changes nothing on entering or leaving.
    equipped.Add(bread, agent.id().Value);
    EXPECT_FALSE(agent.hasActivateWeapon()) << "no weapon";
    equipped.Add(knife, agent.id().Value);
    ASSERT_TRUE(agent.hasActivateWeapon());
    EXPECT_EQ(agent.activateWeapon().Id, knife.itemInstanceId().Value);
    EXPECT_EQ(agent.activateWeapon().Type, EWeaponType::Melee);

    struct Case {
        const char* name;
        bool pending;
        EWeaponType pendingType;
        EWeaponType after;
    };
    // What protects a pending request is its type. One of type None counts as no request and gives
    // way to the fists; one of type Ranged is left alone.
    const Case cases[] = {
        {"nothing pending", false, EWeaponType::None, EWeaponType::Fists},
        {"a request of no type", true, EWeaponType::None, EWeaponType::Fists},
        {"a real weapon pending", true, EWeaponType::Ranged, EWeaponType::Ranged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (agent.hasActivateWeapon()) agent.RemoveActivateWeapon();
        // The id is the knife's whichever type is pending, so the outcome of the cases can depend
        // on the type alone.
        if (c.pending) Request(agent, knife, c.pendingType);
        equipped.Remove(knife, agent.id().Value);
        ASSERT_TRUE(agent.hasActivateWeapon());
        EXPECT_EQ(agent.activateWeapon().Type, c.after);
        if (c.after == EWeaponType::Fists) {
            EXPECT_EQ(agent.activateWeapon().Id, bare.itemInstanceId().Value);
        }
    }
    // Without this the last pending request would still be there and the check for none would fail
    // for a reason that has nothing to do with the bread.
    agent.RemoveActivateWeapon();
    equipped.Remove(bread, agent.id().Value);
    EXPECT_FALSE(agent.hasActivateWeapon()) << "no weapon left";
}

// Stance and hands ---------------------------------------------------------------------------------

TEST(WeaponStance, EnemiesNearGiveTheStanceMixerNoneTheIdleOneOnlyOnceTheClipIsOverAndNeverTwice) {
    Contexts contexts;
    GameContext& game = contexts.game();
    Ecs::Games::AnimationsDatabase asset = Ecs::Games::AnimationsDatabase::LoadFile(
        std::string(VARNHOLT_CONTENT_DIR) + "/animation/animations.json", ShippedClips());
    auto record = std::find_if(asset.Records.begin(), asset.Records.end(),
                               [](const auto& r) { return r.Type == Ecs::Games::EWeaponAnimationType::Fists; });
    ASSERT_NE(record, asset.Records.end());
    // Gives the fists' set two different mixers, so that the two stances can be told apart by
    // pointer. The assertion below guards against the two names leading to the same one, which
    // would make the later checks pass for nothing.
    record->Idle = ShippedClips().Mixer("CrouchMixer");
    record->Stance = ShippedClips().Mixer("WalkMixer");
    ASSERT_NE(record->Idle, record->Stance);
    auto empty = std::find_if(asset.Records.begin(), asset.Records.end(),
                              [](const auto& r) { return r.Type == Ecs::Games::EWeaponAnimationType::Blade; });
    ASSERT_NE(empty, asset.Records.end());
    // A mixer that exists but has no children, as opposed to a null one. The last part of the test
    // needs just this case.
    empty->Idle = std::make_shared<const Platform::Anim::LinearMixerTransition>(
        "Nothing", std::vector<Platform::Anim::MixerChild>{});
    // Built after the records were changed, so that it starts out with the edited sets.
    WeaponAnimations animations({asset});
    AgentChangeStanceSystem stance({animations}, game);
    auto stances = game.CreateCollector(GameMatcher::CharacterStance(), Platform::Ecs::GroupEvent::Added);

    GameEntity& player = *game.CreateEntity();
    player.isPlayer(true);
    player.AddAnimationWeapon(Ecs::Games::EWeaponAnimationType::Fists);
    player.AddAnimationWeaponState(EWeaponType::Fists, EWeaponType::None);
    // Enemies are near from the start, so the running clip is the only thing that holds the stance
    // back in the first check.
    player.AddAnimationState(Ecs::Humans::Enums::EStateStatus::Running);
    player.AddNearestEnemies({Gaming::InstanceIdGenerator::GetNext(), Gaming::InstanceIdGenerator::GetNext()});
    stance.Execute();
    EXPECT_FALSE(player.hasCharacterStance()) << "the action clip is still running";

    player.ReplaceAnimationState(Ecs::Humans::Enums::EStateStatus::Success);
    stance.Execute();
    ASSERT_TRUE(player.hasCharacterStance());
    EXPECT_EQ(player.characterStance().Value, record->Stance);
    EXPECT_EQ(player.characterStance().Type, Ecs::Games::ECharacterStanceType::Stance);

    stances->ClearCollectedEntities();
    // Two new ids replace the old ones. The list has changed but the answer is still the stance
    // mixer, and giving it again would count as a new stance for whatever listens to the
    // component.
    player.ReplaceNearestEnemies({Gaming::InstanceIdGenerator::GetNext(), Gaming::InstanceIdGenerator::GetNext()});
    stance.Execute();
    EXPECT_EQ(stances->count(), 0) << "the same stance is not given again";

    player.ReplaceNearestEnemies({});
    stance.Execute();
    EXPECT_EQ(player.characterStance().Value, record->Idle);
    // An empty list and no list at all must both lead to the idle mixer, so the system can't
    // assume that the component is there.
    player.RemoveNearestEnemies();
    stance.Execute();
    EXPECT_EQ(player.characterStance().Value, record->Idle);

    // A set whose idle mixer holds nothing gives no stance.
    player.ReplaceAnimationWeapon(Ecs::Games::EWeaponAnimationType::Blade);
    // The state is given again along with the new weapon set, because a finished clip is the
    // condition for a change of stance.
    player.ReplaceAnimationState(Ecs::Humans::Enums::EStateStatus::Success);
    stance.Execute();
    // The component remains and its value becomes null. Code that reads a stance must therefore
    // test the value and not just the presence of the component.
    ASSERT_TRUE(player.hasCharacterStance());
    EXPECT_EQ(player.characterStance().Value, nullptr);
}

// Stands in for the body's rig and records the calls. It implements both interfaces, so one object
// can serve as the target of the hand system and of the fist system; the weight is ignored because
// the test doesn't look at it.
class RecordingHands final : public Platform::Engine::ABehaviour,
                             public Ecs::Games::IIKHandsBehaviour,
                             public Ecs::Games::IIKFistsBehaviour {
public:
    void SetRigHandsWeight(float) override {}
    void SetIkHands(const Platform::Engine::Ref<Platform::Engine::SceneObject>& left,
                    const Platform::Engine::Ref<Platform::Engine::SceneObject>& right) override {
        // Keeps plain pointers, so an empty reference is recorded as null and can be compared
        // directly.
        calls.push_back({left.Get(), right.Get()});
    }
    void SetActiveFists(Ecs::Games::EIKFists value) override { clenched.push_back(value); }
    std::vector<std::pair<Platform::Engine::SceneObject*, Platform::Engine::SceneObject*>> calls;
    std::vector<Ecs::Games::EIKFists> clenched;
};

TEST_F(WeaponsWorld, TheHandTargetsAndTheClenchedFistReachTheBodyAndNoTargetsOnceTheyGo) {
    AgentSetHandIkSystem hands{game};
    AgentSetFistsIkSystem clench{game};
    Platform::Engine::SceneObject& body = host.CreateObject("Body");
    RecordingHands& rig = body.AddBehaviour<RecordingHands>();
    Platform::Engine::SceneObject& left = host.CreateObject("Left");
    Platform::Engine::SceneObject& right = host.CreateObject("Right");
    GameEntity& agent = Agent();
    // Both components refer to the same behaviour, each through its own interface.
    agent.AddIkHands(body.GetBehaviourRef<Ecs::Games::IIKHandsBehaviour>());
    agent.AddIkFists(body.GetBehaviourRef<Ecs::Games::IIKFistsBehaviour>());

    agent.ReplaceIkHandTargets(left.GetRef(), right.GetRef());
    agent.ReplaceIkActiveFists(Ecs::Games::EIKFists::Right);
    hands.Execute();
    clench.Execute();
    // Taking the targets away has to cause a call of its own with two empty references. Without it
    // the hands would stay fixed to the last weapon's points.
    agent.RemoveIkHandTargets();
    hands.Execute();
    ASSERT_EQ(rig.calls.size(), 2u);
    EXPECT_EQ(rig.calls[0], std::pair(&left, &right));
    EXPECT_EQ(rig.calls[1],
              (std::pair<Platform::Engine::SceneObject*, Platform::Engine::SceneObject*>(nullptr, nullptr)));
    // The fist system ran once and nothing changed for it afterwards, so a single value is
    // recorded.
    EXPECT_EQ(rig.clenched, std::vector{Ecs::Games::EIKFists::Right});
}

// The weapons view ---------------------------------------------------------------------------------

TEST_F(WeaponsWorld, TheWeaponsViewMapsEveryNameAndPositionIdAndRefusesOneGivenTwice) {
    Platform::Engine::SceneObject& hunter = host.CreateObject("Hunter");
    auto& view = hunter.AddBehaviour<WeaponsBehaviour>();
    for (const auto& names : {std::vector{ItemId("Axe"), ItemId("Axe.Old")}, std::vector{ItemId("Pistol")}}) {
        Platform::Engine::SceneObject& child = hunter.CreateChild(names.front().Value());
        child.AddBehaviour<PistolWeaponBehaviour>()._items = names;
        view.Children.push_back(child.GetRef());
    }
    Platform::Engine::SceneObject& hip = hunter.CreateChild("Hip");
    // One position for two ids. It becomes two entries in the agent's map, which is why the count
    // below is 2 for a single element here.
    view.Positions.push_back({{ItemId("Axe"), ItemId("Pistol")}, hip.GetRef()});
    GameEntity& agent = Agent();
    view.Link(agent);
    std::vector<std::string> names;
    for (const auto& [name, model] : agent.weapons().Database.Entries()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Axe", "Axe.Old", "Pistol"}));
    // Both names of the axe must lead to the same model and not to two copies of it.
    EXPECT_EQ(agent.weapons().Database.Find("Axe")->Get(), agent.weapons().Database.Find("Axe.Old")->Get());
    ASSERT_EQ(agent.weaponPositions().Values.Count(), 2u);
    const auto* pistolPosition = agent.weaponPositions().Values.Find(ItemId("Pistol"));
    ASSERT_NE(pistolPosition, nullptr);
    EXPECT_EQ(pistolPosition->Parent.Get(), &hip);
    // Linking also gives the agent its list of activated weapons, empty but present, so that later
    // code can read it without asking first.
    EXPECT_TRUE(agent.activatedWeapons().List.empty());

    struct Case {
        const char* name;
        void (*twice)(WeaponsBehaviour&, Platform::Engine::SceneObject&);
    };
    const Case cases[] = {
        {"a name",
         [](WeaponsBehaviour& behaviour, Platform::Engine::SceneObject& owner) {
             Platform::Engine::SceneObject& child = owner.CreateChild("Second");
             child.AddBehaviour<PistolWeaponBehaviour>()._items = {ItemId("Pistol")};
             behaviour.Children.push_back(child.GetRef());
         }},
        {"a position id",
         [](WeaponsBehaviour& behaviour, Platform::Engine::SceneObject& owner) {
             behaviour.Positions.push_back({{ItemId("Axe")}, owner.GetRef()});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Engine::SceneObject& other = host.CreateObject("Other");
        auto& twice = other.AddBehaviour<WeaponsBehaviour>();
        // The second view begins with the lists that linked without trouble above. The one
        // duplicate each case adds is then the only possible cause of the exception.
        twice.Children = view.Children;
        twice.Positions = view.Positions;
        c.twice(twice, other);
        GameEntity& fresh = Agent();
        EXPECT_THROW(twice.Link(fresh), Platform::Exception);
        // Neither component may be there after a refusal. In the position case the names are all
        // in order, yet the weapons must be missing too, so both maps have to be complete before
        // either is given to the agent.
        EXPECT_FALSE(fresh.hasWeapons());
        EXPECT_FALSE(fresh.hasWeaponPositions());
    }
}

// The asset references -----------------------------------------------------------------------------

TEST(AssetReferences, ItemsAndNamedEntriesMapToTheirTemplatesAndANameGivenTwiceFails) {
    const auto asset = Ecs::RemoteContent::AssetReferencesDatabaseAsset::Read(
        R"({"All": [{"Id": "ChestVip", "Reference": "Art/ChestVip"}],
            "Items": [{"Ids": ["Axe", "Axe.Old"], "Reference": "Weapons/Axe"}]})",
        "references.json");
    const Ecs::RemoteContent::AssetReferencesDatabase database({*asset});
    Platform::Engine::AssetReference reference;
    // The second id of an entry finds the template as well as the first, so every id in the list
    // is a key of its own.
    ASSERT_TRUE(database.TryGet("Axe.Old", reference));
    EXPECT_EQ(reference.Key, "Weapons/Axe");
    // Named entries and items share one set of keys, which is why an id that stands in both is
    // refused below.
    EXPECT_EQ(database.Get("ChestVip").Key, "Art/ChestVip");
    EXPECT_FALSE(database.TryGet("Pistol", reference));

    struct Case {
        const char* name;
        const char* json;
    };
    // These texts are well formed and Read accepts them; it is the database that refuses them when
    // it merges the entries. That is why Read stands outside EXPECT_THROW in the loop.
    const Case refused[] = {
        {"an item id also named",
         R"({"All": [{"Id": "Axe", "Reference": "A"}], "Items": [{"Ids": ["Axe"], "Reference": "B"}]})"},
        {"an item id twice", R"({"Items": [{"Ids": ["Axe"], "Reference": "A"}, {"Ids": ["Axe"], "Reference": "B"}]})"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        const auto twice = Ecs::RemoteContent::AssetReferencesDatabaseAsset::Read(c.json, "references.json");
        EXPECT_THROW(Ecs::RemoteContent::AssetReferencesDatabase{{*twice}}, Platform::Exception);
    }
    // These fail earlier, in Read itself and with a DataException. A named id given twice belongs
    // here, while an item id given twice is found only when the database is built.
    const Case bad[] = {
        {"an empty reference", R"({"Items": [{"Ids": ["Axe"], "Reference": ""}]})"},
        {"an unknown field", R"({"Items": [{"Ids": ["Axe"], "Reference": "A", "Prefab": "B"}]})"},
        {"a named id twice", R"({"All": [{"Id": "A", "Reference": "A"}, {"Id": "A", "Reference": "B"}]})"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Ecs::RemoteContent::AssetReferencesDatabaseAsset::Read(c.json, "references.json"),
                     Platform::DataException);
    }
}

} // namespace
} // namespace WeaponsTests
