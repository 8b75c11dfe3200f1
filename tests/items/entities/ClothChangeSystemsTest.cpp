/*
 * Runs garments through whole frames and checks what wearing them changes: owner, buffs, set
 * counts, body models, pet health and analytics calls. Tests move items between containers, run
 * Frame, and read the results from the character sheet and the body that share the wearer's id.
 * The buff systems run before the item systems, so a buff queued in one frame reaches the sheet in
 * the next, while owner and models change at once. That is why some checks follow one frame and
 * others need two.
 */
#include "items/entities/clothes/ClothChangeSystems.h"
#include "items/entities/clothes/ClothChangeListeners.h"

#include "ClothWorld.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/BuffSystems.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/ecs/Systems.h"
#include "services/analytics/AnalyticsController.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Store = Zelk::Storekeeper;
using Ecs::Shared::EBodyMask;
using Ecs::Storekeeper::EContainerType;

constexpr std::int32_t Player = 1;
constexpr std::int32_t Dog = 2;

// The clothes path and the character rules of one gameplay frame, in binding order: the sheet's
// rules first, then the item systems; removals leave the sheet at the frame's end.
class ClothesPath : public testing::Test, protected ClothTesting::ClothWorld {
protected:
    // Members are built before this body runs, so the systems declared further down can be
    // registered by address. A person's model slots start at 0 and a pet's at -1, the same values
    // an emptied slot returns to. The dog needs one more record: its body carries the NpcId "Dog",
    // and the npc entity with that id holds the whereabouts on which the pet's health refill
    // depends.
    ClothesPath() {
        for (Platform::Ecs::ISystem* system : std::initializer_list<Platform::Ecs::ISystem*>{
                 &buffModifications, &buffsApply, &itemChanged, &clothChanged}) {
            systems.Add(*system);
        }
        player = &Character(Player, 100);
        GameEntity& body = Body(Player);
        body.AddClothes(EBodyMask::None, 0, 0, 0, 0, 0, 0, 0);
        pet = &Character(Dog, 100);
        GameEntity& dogBody = Body(Dog);
        dogBody.AddPetClothes(EBodyMask::None, -1, -1, -1);
        dogBody.AddNpc(Ecs::Npc::NpcId("Dog"));
        NpcEntity& dog = *contexts.npc().CreateEntity();
        dog.AddNpcId(Ecs::Npc::NpcId("Dog"));
        dog.AddWhereabouts(Plan::LocationId("Location.Base"), "");
        dogRecord = &dog;
    }

    UmpireEntity& Character(std::int32_t id, float healthMaximum) {
        Ecs::Umpire::Character sheet;
        sheet.HealthMaximum = healthMaximum;
        UmpireEntity& entity = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        entity.AddId(InstanceId(id));
        return entity;
    }
    // Body and character sheet are separate entities tied only by an equal InstanceId, so a full
    // wearer needs both: models land on the body, buffs and health on the sheet's entity.
    GameEntity& Body(std::int32_t id) {
        GameEntity& body = *game.CreateEntity();
        body.AddId(InstanceId(id));
        return body;
    }

    // Cleanup has to follow Execute, as it is the step that takes removed buffs off the sheet.
    // BeginFrame moves the frame count on, which the analytics test waits for.
    void Frame() {
        time.BeginFrame(0.02);
        systems.Execute();
        systems.Cleanup();
    }

    std::vector<std::string> Buffs(const UmpireEntity& character) const {
        std::vector<std::string> names;
        for (const auto& buff : *character.buffs().List) names.push_back(buff->Name());
        return names;
    }
    const Ecs::Shared::ClothesComponent& Looks() { return GetEntityWithId(game, InstanceId(Player))->clothes(); }
    const Ecs::Shared::PetClothesComponent& PetLooks() { return GetEntityWithId(game, InstanceId(Dog))->petClothes(); }

    ::Contexts contexts;
    Ecs::Npc::NpcContextProvider npcProvider{contexts};
    Platform::Engine::EngineTime time;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Zelk::Analytics::AnalyticsController analytics{sent, time};

    // The processor takes pointers to these handlers and clothChanged takes the processor, so each
    // member is declared after what it uses and destroyed before it.
    Ecs::Storekeeper::PetClothModelChange petModel{game};
    Ecs::Storekeeper::PetClothHealthChange petHealth{umpire, game, npcProvider};
    Ecs::Storekeeper::PetClothAnalyticsChange petAnalytics{{analytics, time}};
    Ecs::Storekeeper::ClothModelChange model{game};
    Ecs::Storekeeper::ClothBuffsChange buffs{umpire};
    // Here buffs stands before bonusSetsChange, and the tests expect the same order on the sheet:
    // a garment's own buffs, then those of its set.
    Ecs::Storekeeper::BuffChangeProcessor processor{
        {{&petModel, &petHealth, &petAnalytics, &model, &buffs, &bonusSetsChange}}};

    Ecs::Umpire::BuffModificationSystem buffModifications{{umpire}};
    Ecs::Umpire::BuffsApplySystem buffsApply{umpire};
    Ecs::Storekeeper::ItemChangedContainerSystem itemChanged{{storekeeper}, items};
    Ecs::Storekeeper::ClothChangedContainerSystem clothChanged{{storekeeper, processor}, items};
    Platform::Ecs::Systems systems;

    UmpireEntity* player = nullptr;
    UmpireEntity* pet = nullptr;
    NpcEntity* dogRecord = nullptr;
    // Pockets belong to the same player as the clothes, yet an item moved there loses its owner.
    // Owner in these tests means who has the item on, not who carries it.
    StorekeeperEntity& clothes = Container(Player, EContainerType::Cloth, 4);
    StorekeeperEntity& pockets = Container(Player, EContainerType::Pockets, 4);
    StorekeeperEntity& belt = Container(Player, EContainerType::Belt, 1);
    StorekeeperEntity& dogClothes = Container(Dog, EContainerType::PetCloth, 3);
};

TEST_F(ClothesPath, AJacketTakenOffAndPutBackLeavesAndRestoresItsBuffsSetAndModel) {
    ItemsEntity& cap = Put(clothes, 1, "Cap");
    ItemsEntity& jacket = Put(clothes, 0, "Jacket");
    Frame();
    EXPECT_EQ(jacket.owner().Id, InstanceId(Player));
    EXPECT_TRUE(Buffs(*player).empty()) << "the rules add what was queued in the next frame";
    Frame();
    EXPECT_EQ(Buffs(*player),
              (std::vector<std::string>{"DefenseParameter", "HealthMaximumParameter", "HealthMaximumParameter"}))
        << "the jacket's two, then the two-item tier";
    // The two HealthMaximumParameter buffs, one from the jacket and one from the tier, together
    // lift the maximum from 100 to 120.
    EXPECT_EQ(player->character().Reference->HealthMaximum, 120.0F);
    EXPECT_EQ(Looks().Jacket, 4);
    EXPECT_EQ(Looks().Straps, 4);
    EXPECT_EQ(Looks().Hat, 2);
    // The mask is the union of both garments: torso and arm bits from the jacket, the hair bit
    // from the cap. Only the hair bit is left once the jacket is off.
    EXPECT_EQ(Looks().BodyMask, EBodyMask::TorsoDisabled | EBodyMask::ArmDisabled | EBodyMask::HairDisabled);

    Move(jacket, pockets, 0);
    // The buffs leave in this frame's Cleanup, after Execute has already worked out the maximum,
    // so the sheet is back at 100 only after one more frame.
    Frame();
    EXPECT_FALSE(jacket.hasOwner());
    EXPECT_TRUE(Buffs(*player).empty()) << "taken off by the frame's end";
    EXPECT_EQ(player->bonusSets().List->size(), 2U) << "the cap still counts";
    // Both tier entries remain while the cap is worn. The count at index 0 falls from 2 to 1 here
    // and returns to 2 when the jacket is back.
    EXPECT_EQ((*player->bonusSets().List)[0]->CountItems, 1);
    EXPECT_EQ(Looks().Jacket, 0) << "an emptied slot is model 0";
    EXPECT_EQ(Looks().BodyMask, EBodyMask::HairDisabled);
    Frame();
    EXPECT_EQ(player->character().Reference->HealthMaximum, 100.0F);

    Move(jacket, clothes, 0);
    Frame();
    Frame();
    EXPECT_EQ(player->character().Reference->HealthMaximum, 120.0F);
    EXPECT_EQ(Looks().Jacket, 4);
    EXPECT_EQ((*player->bonusSets().List)[0]->CountItems, 2);
    EXPECT_EQ(cap.owner().Id, InstanceId(Player));
}

TEST_F(ClothesPath, ASwapInOneFrameTakesOffFirstSoASharedMaskBitStays) {
    ItemsEntity& jacket = Put(clothes, 0, "Jacket");
    ItemsEntity& coat = Put(pockets, 0, "Coat");
    Frame();
    // The coat moves in before the jacket moves out, both in one frame.
    Move(coat, clothes, 1);
    Move(jacket, pockets, 1);
    // Removals must be handled before additions, whatever order the moves came in. Jacket off
    // first: torso and arm bits are cleared, then the coat sets torso again and model 5. The other
    // way round, the coat's torso bit would merge with the jacket's and be cleared along with it,
    // leaving None.
    Frame();
    EXPECT_EQ(Looks().BodyMask, EBodyMask::TorsoDisabled) << "the jacket's arm bit goes, the shared torso bit stays";
    EXPECT_EQ(Looks().Jacket, 5);
    EXPECT_EQ(coat.owner().Id, InstanceId(Player));
    EXPECT_FALSE(jacket.hasOwner());
    Frame();
    EXPECT_EQ(Buffs(*player), (std::vector<std::string>{"DefenseParameter", "AttackParameter"}))
        << "the coat and its set";
}

TEST_F(ClothesPath, ABagInTheClothesIsLeftToTheSpine) {
    ItemsEntity& pack = Put(clothes, 0, "Pack");
    Frame();
    // A second frame gives a queued buff time to appear, so the empty list below means none was
    // queued.
    Frame();
    EXPECT_FALSE(pack.hasOwner());
    EXPECT_TRUE(Buffs(*player).empty());
    EXPECT_EQ(Looks().Bag, 0);
}

TEST_F(ClothesPath, AnItemAlreadyOnSomeoneStaysOnThem) {
    ItemsEntity& jacket = Make("Jacket");
    // The owner is set by hand before the jacket enters the player's clothes. A garment that
    // already has an owner is passed over, so the player gets neither its buffs nor its model.
    jacket.AddOwner(InstanceId(Dog));
    Move(jacket, clothes, 0);
    Frame();
    Frame();
    EXPECT_EQ(jacket.owner().Id, InstanceId(Dog));
    EXPECT_TRUE(Buffs(*player).empty());
    EXPECT_EQ(Looks().Jacket, 0);
}

TEST_F(ClothesPath, APetMaskFillsHealthOnlyAtTheBase) {
    pet->ReplaceHealth(100);
    ItemsEntity& mask = Put(dogClothes, 0, "DogMask");
    Frame();
    // The refill comes in the frame the mask goes on, before its buff has raised the sheet's
    // maximum, so the new value is worked out as 100 + 50.
    EXPECT_EQ(pet->health().Value, 150.0F) << "the flat +50 over the sheet's maximum";
    EXPECT_EQ(PetLooks().Head, 3);
    EXPECT_EQ(PetLooks().BodyMask, EBodyMask::HeadDisabled);
    Move(mask, pockets, 0);
    Frame();
    EXPECT_EQ(PetLooks().Head, -1) << "the pet's emptied slot is -1";
    EXPECT_EQ(PetLooks().BodyMask, EBodyMask::None);

    // Changing the npc record alone is enough to switch the refill off. Health is put back to 100
    // so that a refill to 150 would show.
    dogRecord->ReplaceWhereabouts(Plan::LocationId("Location.Forest"), "");
    pet->ReplaceHealth(100);
    Frame();
    Move(mask, dogClothes, 0);
    Frame();
    EXPECT_EQ(pet->health().Value, 100.0F) << "elsewhere health stays";
}

TEST_F(ClothesPath, TakingThePetMaskOffLowersHealthOnlyWhenItStoodClose) {
    struct Case {
        float health;
        float after;
    };
    const Case cases[] = {{40, 100}, {140, 140}};
    for (std::int32_t i = 0; i < 2; ++i) {
        ItemsEntity& mask = Put(dogClothes, 0, "DogMask");
        Frame();
        Frame();
        ASSERT_EQ(pet->character().Reference->HealthMaximum, 150.0F);
        pet->ReplaceHealth(cases[i].health);
        // The mask of the first pass still lies in pocket 0, so the second one goes to pocket 1.
        // The frame at the end of each pass lets the maximum settle before the next mask goes on.
        Move(mask, pockets, i);
        Frame();
        EXPECT_EQ(pet->health().Value, cases[i].after) << "from " << cases[i].health << " as the maximum falls to 100";
        Frame();
    }
}

TEST_F(ClothesPath, PetGarmentsAreReportedOnlyAfterTheFirst120Frames) {
    ItemsEntity& vest = Put(dogClothes, 1, "DogVest");
    Frame();
    EXPECT_TRUE(sent.calls.empty()) << "the saved outfit going on at the start";
    // The vest has to come off so that it can go on again later. The loop stops with the frame
    // count at 120, and the next frame is the first in which putting it on is reported.
    Move(vest, pockets, 0);
    while (time.FrameCount() < 120) Frame();
    Move(vest, dogClothes, 1);
    Frame();
    ASSERT_EQ(sent.calls.size(), 1U);
    EXPECT_NE(sent.calls[0].find("Log(Dog"), std::string::npos) << sent.calls[0];
    EXPECT_NE(sent.calls[0].find("\"Equipment\": {\"OnEquip\": \"DogVest\"}"), std::string::npos) << sent.calls[0];
    Put(clothes, 0, "Jacket");
    Frame();
    EXPECT_EQ(sent.calls.size(), 1U) << "people's clothes are not the pet's";
}

TEST_F(ClothesPath, AConsumableOnTheBeltCarriesItsOwnerAndLosesItOff) {
    ItemsEntity& soup = Put(belt, 0, "Soup");
    Frame();
    EXPECT_EQ(soup.owner().Id, InstanceId(Player));
    Move(soup, pockets, 0);
    Frame();
    EXPECT_FALSE(soup.hasOwner());
}

TEST_F(ClothesPath, MissingWearersAndContainersAreSkippedWithAnErrorLine) {
    Platform::LogCapture log;
    StorekeeperEntity& strangerClothes = Container(77, EContainerType::Cloth, 1);
    ItemsEntity& jacket = Put(strangerClothes, 0, "Jacket");
    Frame();
    // Ownership is given without looking up the wearer. The missing body and the missing character
    // each produce their own error line, and the frame carries on.
    EXPECT_EQ(jacket.owner().Id, InstanceId(77)) << "on, though nobody is there to wear it";
    EXPECT_TRUE(ClothTesting::Logged(log, "No creature #77"));
    EXPECT_TRUE(ClothTesting::Logged(log, "No character #77"));

    ItemsEntity& cap = Make("Cap");
    // The container id is set directly, since it must name a container that does not exist.
    cap.AddContainerId(Store::ContainerId(4242));
    Frame();
    EXPECT_FALSE(cap.hasOwner());
    EXPECT_TRUE(ClothTesting::Logged(log, "No container"));
}

TEST_F(ClothesPath, TheBackpackContainerRecordsTheBagOnTheSpine) {
    // The handler is called directly, without frames. It stores the bag's instance id as the
    // container's item parent, and each later check starts from the cleared state that Remove
    // left.
    Ecs::Storekeeper::BackpackItemOnContainerChange backpackItem{storekeeper};
    StorekeeperEntity& backpack = Container(Player, EContainerType::Backpack, 2);
    ItemsEntity& pack = Make("Pack");
    backpackItem.Add(pack, InstanceId(Player));
    EXPECT_EQ(backpack.itemParent().Id, pack.itemInstanceId().Value);
    backpackItem.Remove(pack, InstanceId(Player));
    EXPECT_FALSE(backpack.hasItemParent());
    backpackItem.Add(Make("Jacket"), InstanceId(Player));
    EXPECT_FALSE(backpack.hasItemParent()) << "only bags";
    backpackItem.Add(pack, InstanceId(Dog));
    EXPECT_FALSE(backpack.hasItemParent()) << "a wearer without a backpack";
}

} // namespace
