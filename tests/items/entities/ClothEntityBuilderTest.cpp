/*
 * Checks how items are built, destroyed, placed and given icons. A factory runs its builders over
 * a new item, and destroying the item by its instance id undoes what they added, including effects
 * already on a wearer. One fixture supplies the shared world, and two others extend it with a
 * create command and with an icon builder. There is no frame helper here: the test that needs the
 * buff systems steps them by hand.
 */
#include "items/entities/builders/ClothEntityBuilder.h"
#include "items/entities/builders/IconEntityBuilder.h"
#include "items/entities/builders/ItemCreateCommands.h"

#include "ClothWorld.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/BuffSystems.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Store = Zelk::Storekeeper;
using Ecs::Storekeeper::EContainerType;
using Store::ItemId;
using Ui::Organizers::EContainerCellType;

class ClothBuilding : public testing::Test, protected ClothTesting::ClothWorld {
protected:
    // Names come back in list order, so the comparisons check the order of the buffs as well as
    // their presence.
    static std::vector<std::string> BuffNames(const ItemsEntity& item) {
        std::vector<std::string> names;
        for (const auto& buff : *item.buffs().List) names.push_back(buff->Name());
        return names;
    }

    // Makes only a character sheet, without a body, which is enough for buffs and set counts. Its
    // maximum of 100 is the base against which the buffs are measured.
    UmpireEntity& Wearer(std::int32_t id) {
        Ecs::Umpire::Character sheet;
        sheet.HealthMaximum = 100;
        UmpireEntity& entity = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        entity.AddId(InstanceId(id));
        return entity;
    }
};

TEST_F(ClothBuilding, AGarmentGetsItsRowWearSoundBuffsAndOneElementPerTier) {
    ItemsEntity& jacket = Make("Jacket");
    EXPECT_TRUE(jacket.isEquippable());
    EXPECT_EQ(jacket.cloth().Item, clothes.Get(ItemId("Jacket"))) << "the row itself";
    EXPECT_EQ(jacket.durability().Value, 50.0F);
    EXPECT_EQ(jacket.durability().Max, 50.0F);
    // A garment with wear carries this component even at 0 of 0, whereas one without wear lacks
    // both durability components.
    EXPECT_EQ(jacket.additionalDurability().Value, 0.0F);
    EXPECT_EQ(jacket.additionalDurability().Max, 0.0F);
    EXPECT_EQ(jacket.itemSoundType().Type, Ecs::Games::Weapons::EItemSoundType::Cloth);
    EXPECT_TRUE(jacket.isRepairable());
    EXPECT_EQ(BuffNames(jacket), (std::vector<std::string>{"DefenseParameter", "HealthMaximumParameter"}));
    EXPECT_FALSE(jacket.hasBackpackSize()) << "only bags have cells";

    const auto& sets = *jacket.bonusSets().List;
    ASSERT_EQ(sets.size(), 2U) << "both tiers list the jacket";
    EXPECT_EQ(sets[0]->Id, Storekeeper::BonusSetId("Set.Ranger"));
    EXPECT_EQ(sets[0]->CountRequired, 2);
    EXPECT_EQ(sets[1]->CountRequired, 4);
    // The count stays at 0 until the garment is put on, as building it only lists the tiers it can
    // count towards.
    EXPECT_EQ(sets[0]->CountItems, 0);
    ASSERT_EQ(sets[1]->Buffs->size(), 2U);
    EXPECT_EQ((*sets[1]->Buffs)[0]->Name(), "DefenseParameter");
    EXPECT_EQ((*sets[1]->Buffs)[1]->Name(), "AttackParameter");

    // Buffs are compared by object, not by name. Separate objects let a queued removal point at
    // the buff of one particular jacket when two of the same kind exist.
    ItemsEntity& other = Make("Jacket");
    EXPECT_NE((*other.buffs().List)[0], (*jacket.buffs().List)[0]) << "each item its own buff objects";
}

TEST_F(ClothBuilding, ClothesOfNoWearHaveNeitherDurability) {
    ItemsEntity& boots = Make("Boots");
    EXPECT_FALSE(boots.hasDurability());
    EXPECT_FALSE(boots.hasAdditionalDurability());
    EXPECT_FALSE(boots.isRepairable());
    // The list is present but empty, so code that walks an item's buffs needs no special case for
    // plain garments.
    EXPECT_TRUE(boots.buffs().List->empty());
}

TEST_F(ClothBuilding, ABagSumsItsPlainCellsAndKeepsTheSpecialOnesInOrder) {
    ItemsEntity& pack = Make("Pack");
    EXPECT_EQ(pack.backpackSize().Value, 15);
    // Special cells stay out of the plain total of 15 and keep their type and count, here one Ads5
    // and one Coins.
    const std::vector<Ecs::ContainerCell> special{{EContainerCellType::Ads5, 1}, {EContainerCellType::Coins, 1}};
    EXPECT_EQ(*pack.cellSettings().List, special);
    EXPECT_TRUE(pack.brokenCells().List->empty());
    EXPECT_EQ(Ecs::Storekeeper::ItemsContextExtension::HasIntactCell(pack), std::make_pair(true, true));

    // Indexes 0 to 14 cover all 15 plain cells. Marking them broken turns the first half of the
    // pair false and leaves the second half true.
    for (std::int32_t cell = 0; cell < 15; ++cell) pack.brokenCells().List->push_back(cell);
    EXPECT_EQ(Ecs::Storekeeper::ItemsContextExtension::HasIntactCell(pack), std::make_pair(false, true));

    ItemsEntity& dogBag = Make("DogBag");
    EXPECT_EQ(dogBag.backpackSize().Value, 4) << "pet bags too";
    EXPECT_TRUE(dogBag.cellSettings().List->empty());
}

TEST_F(ClothBuilding, ABagWithoutSettingsHasNoCellsAfterTheSettingsErrorLine) {
    Platform::LogCapture log;
    ItemsEntity& sack = Make("Sack");
    // Missing settings are logged but do not stop the build. The bag still gets its size, cell and
    // broken-cell components, with 0 and empty lists, so later readers find them in place.
    EXPECT_EQ(sack.backpackSize().Value, 0);
    EXPECT_TRUE(sack.cellSettings().List->empty());
    EXPECT_TRUE(sack.brokenCells().List->empty());
    EXPECT_TRUE(ClothTesting::Logged(log, "The \"Sack\" was not found in db Ecs.Databases.ContainerSettings!"));
}

TEST_F(ClothBuilding, AClothWithoutItsRowFailsAndLeavesNoEntity) {
    Platform::LogCapture log;
    // Only the cloth table is empty. The factory below keeps the full item database, so the id
    // itself is known and it is the cloth builder that fails.
    Storekeeper::Clothes::ClothDatabase noClothes{Storekeeper::ClothData(ItemTables::Read({})->_cloth)};
    Ecs::Storekeeper::ClothEntityBuilder rowless{noClothes,    buffProvider, umpire,
                                                 cellSettings, bonusSets,    bonusSetsChange};
    Ecs::Storekeeper::ItemsContextFactory lacking{{{&rowless}, database, ids, items}};
    Ecs::Storekeeper::IStorekeeperItemsFactory& entities = lacking;
    const int before = items.count();
    EXPECT_THROW(entities.Create(ItemId("Jacket")), Platform::Exception);
    // The failed build must leave neither a counted entity nor an entry in the item id index, or a
    // half-made jacket could still be found by its id.
    EXPECT_EQ(items.count(), before);
    EXPECT_TRUE(GetEntitiesWithItemId(items, ItemId("Jacket")).Empty());
}

TEST_F(ClothBuilding, DestroyOfAWornGarmentWithdrawsItsBuffsAndItsSetCounts) {
    UmpireEntity& wearer = Wearer(7);
    Ecs::Umpire::BuffModificationSystem modifications{{umpire}};
    Ecs::Umpire::BuffsApplySystem apply{umpire};
    ItemsEntity& jacket = Make("Jacket");
    ItemsEntity& cap = Make("Cap");
    // Does by hand what putting the garments on involves: owner, own buffs, then set counts. The
    // jacket brings the count to 1 and the cap to 2, which meets the two-item tier and queues its
    // buff as the third.
    for (ItemsEntity* item : {&jacket, &cap}) {
        item->AddOwner(InstanceId(7));
        for (const auto& buff : *item->buffs().List)
            Ecs::Umpire::UmpireContextExtension::AddBuff(wearer, InstanceId(7), buff);
        bonusSetsChange.Add(*item, InstanceId(7));
    }
    modifications.Execute();
    modifications.Cleanup();
    apply.Execute();
    ASSERT_EQ(wearer.buffs().List->size(), 3U) << "two jacket buffs and the two-item tier";
    EXPECT_EQ(wearer.character().Reference->HealthMaximum, 120.0F);

    // Copied before Destroy, which strips the item's components. The copy keeps the buff objects
    // at hand for comparison with the queue.
    const auto jacketBuffs = *jacket.buffs().List;
    Store::IItemsFactory& library = factory;
    library.Destroy(jacket.itemInstanceId().Value);
    // The reference can still be read because Destroy strips and flags the entity instead of
    // freeing it on the spot.
    EXPECT_FALSE(jacket.hasOwner());
    EXPECT_FALSE(jacket.hasCloth());
    EXPECT_TRUE(jacket.isDestroyed());

    // Queued: the jacket's own buffs without applicator, then the tier it broke, by the wearer.
    const auto& queue = *wearer.buffModifications().List;
    ASSERT_EQ(queue.size(), 3U);
    EXPECT_EQ(queue[0].Value, jacketBuffs[0]);
    EXPECT_EQ(queue[0].Applicator, InstanceId::None());
    EXPECT_EQ(queue[1].Value, jacketBuffs[1]);
    EXPECT_EQ(queue[2].Kind, Ecs::Umpire::EModification::Remove);
    EXPECT_EQ(queue[2].Applicator, InstanceId(7));
    const auto& counts = *wearer.bonusSets().List;
    ASSERT_EQ(counts.size(), 2U) << "the cap still counts for both tiers";
    // The jacket's withdrawal lowers the count from 2 to 1, below the 2 required, which is why the
    // tier's buff is queued for removal too.
    EXPECT_EQ(counts[0]->CountItems, 1);

    // The character rules take them off the sheet at the frame's end.
    modifications.Execute();
    modifications.Cleanup();
    // The maximum is worked out from the buffs still on the sheet, so this has to run after
    // Cleanup has removed them. It then falls from 120 back to 100.
    apply.Execute();
    EXPECT_TRUE(wearer.buffs().List->empty());
    EXPECT_EQ(wearer.character().Reference->HealthMaximum, 100.0F);
}

// With no sheet for id 99 there is nothing to take buffs from. Destroy must pass over that and
// still finish, or the item would keep an owner after its end.
TEST_F(ClothBuilding, DestroyOfAGarmentWhoseWearerHasNoCharacterStillDropsOwner) {
    ItemsEntity& jacket = Make("Jacket");
    jacket.AddOwner(InstanceId(99));
    Store::IItemsFactory& library = factory;
    library.Destroy(jacket.itemInstanceId().Value);
    EXPECT_FALSE(jacket.hasOwner());
    EXPECT_TRUE(jacket.isDestroyed());
}

// The provider holds a pointer to the command, so the command is declared first. Items are made
// through the shared factory and end up in the same context that the tests search.
class CreateCommands : public ClothBuilding {
protected:
    Ecs::Storekeeper::VirtualItemCreateCommand command{game, factory, storekeeper};
    Ecs::Storekeeper::ItemCreateProvider provider{{{&command}}};
};

TEST_F(CreateCommands, OnlyTheVirtualContainerTypeIsAccepted) {
    // The owner does have a backpack container, so the refusal below comes from the container type
    // and not from a missing container. A provider without commands answers with None in the same
    // way.
    Container(5, EContainerType::Backpack, 2);
    const int before = items.count();
    EXPECT_EQ(provider.Create(ItemId("Soup"), InstanceId(5), EContainerType::Backpack), Store::ItemInstanceId::None());
    EXPECT_EQ(items.count(), before) << "nothing is made";

    Ecs::Storekeeper::ItemCreateProvider empty{{}};
    EXPECT_EQ(empty.Create(ItemId("Soup"), InstanceId(5), EContainerType::Virtual), Store::ItemInstanceId::None());
}

TEST_F(CreateCommands, TheItemGoesIntoTheFirstEmptyCellOfTheOwnersVirtualContainer) {
    StorekeeperEntity& virtualContainer = Container(5, EContainerType::Virtual, 3);
    Put(virtualContainer, 0, "Soup");
    // Cells are tried from index 0. The soup holds cell 0, so the jacket lands in cell 1 and cell
    // 2 stays empty.
    const Store::ItemInstanceId made = provider.Create(ItemId("Jacket"), InstanceId(5), EContainerType::Virtual);
    ItemsEntity* jacket = GetEntityWithItemInstanceId(items, made);
    ASSERT_NE(jacket, nullptr);
    EXPECT_EQ(jacket->cellId().Id, (*virtualContainer.cells().Array)[1]->Id());
    EXPECT_EQ(jacket->quantity().Value, 1);
    EXPECT_TRUE((*virtualContainer.cells().Array)[2]->IsEmpty()) << "no further";
}

// A full container is not a failure: the item is made and its id returned, only without a cell. A
// caller that must know whether the item was placed has to look at hasCellId, as a valid id does
// not tell.
TEST_F(CreateCommands, AFullVirtualContainerLeavesTheItemInNoCellButReturnsIt) {
    StorekeeperEntity& virtualContainer = Container(5, EContainerType::Virtual, 1);
    Put(virtualContainer, 0, "Soup");
    const Store::ItemInstanceId made = provider.Create(ItemId("Cap"), InstanceId(5), EContainerType::Virtual);
    ItemsEntity* cap = GetEntityWithItemInstanceId(items, made);
    ASSERT_NE(cap, nullptr);
    EXPECT_FALSE(cap->hasCellId());

    // Such an item can still be ended.
    Store::IItemsFactory& library = factory;
    library.Destroy(made);
    EXPECT_TRUE(cap->isDestroyed());
}

// With None as owner, the game entity flagged as virtual container stands in, and its id, 900,
// selects the container. The soup's container id confirms the choice.
TEST_F(CreateCommands, NoOwnerMeansTheScenesOwnVirtualContainer) {
    GameEntity& scene = *game.CreateEntity();
    scene.AddId(InstanceId(900));
    scene.isVirtualContainer(true);
    StorekeeperEntity& shared = Container(900, EContainerType::Virtual, 1);
    const Store::ItemInstanceId made = provider.Create(ItemId("Soup"), InstanceId::None(), EContainerType::Virtual);
    EXPECT_EQ(GetEntityWithItemInstanceId(items, made)->containerId().Id, shared.container().Id);
}

// Unlike a refused container type, which returns None, a missing container throws. The container
// is looked up before the factory is called, so the item count stays the same in both cases.
TEST_F(CreateCommands, AnOwnerWithoutAVirtualContainerFailsBeforeAnythingIsMade) {
    const int before = items.count();
    EXPECT_THROW(provider.Create(ItemId("Soup"), InstanceId(77), EContainerType::Virtual), Platform::Exception);
    EXPECT_THROW(provider.Create(ItemId("Soup"), InstanceId::None(), EContainerType::Virtual), Platform::Exception)
        << "a scene without its virtual container";
    EXPECT_EQ(items.count(), before);
}

} // namespace

namespace {

class IconBuilding : public ClothBuilding {
protected:
    Ecs::Storekeeper::IconEntityBuilder iconBuilder{icons};
    // Shares the database, id source and item context with the base fixture's factory, so items
    // from either one live side by side. The icon builder joins the cloth and consumable builders.
    Ecs::Storekeeper::ItemsContextFactory withIcons{
        {{&iconBuilder, &clothBuilder, &consumableBuilder}, database, ids, items}};

    ItemsEntity& MakeWithIcon(const std::string& id) {
        Ecs::Storekeeper::IStorekeeperItemsFactory& entities = withIcons;
        return entities.Create(ItemId(id));
    }
};

// The lookup tries the item's id, following an alias, then the placeholder, and otherwise leaves
// the value empty. The first cap is made before the placeholder exists and the second after it, so
// the same id shows both outcomes. The sprite is held weakly and has to be locked to be read.
TEST_F(IconBuilding, AnItemShowsItsIconElseThePlaceholderElseNothing) {
    const auto jacketIcon = icons.Add("Jacket");
    const auto coatIcon = icons.Add("Coat");
    icons.aliases["Scarf"] = "Coat";
    EXPECT_EQ(MakeWithIcon("Jacket").iconSprite().Value.lock(), jacketIcon);
    EXPECT_EQ(MakeWithIcon("Scarf").iconSprite().Value.lock(), coatIcon) << "an aliased id shows its target's";

    EXPECT_EQ(MakeWithIcon("Cap").iconSprite().Value.lock(), nullptr) << "no placeholder either";
    const auto placeholder = icons.Add("ItemIcon.Placeholder");
    ItemsEntity& cap = MakeWithIcon("Cap");
    EXPECT_EQ(cap.iconSprite().Value.lock(), placeholder);
    EXPECT_TRUE(cap.hasCloth()) << "the other builders run too";

    Store::IItemsFactory& library = withIcons;
    library.Destroy(cap.itemInstanceId().Value);
    EXPECT_FALSE(cap.hasIconSprite());
}

// An icon can be asked for by tier or by name. The first tier yields its first icon, while a tier
// without icons and an unknown name both give null, so callers have to allow for that.
TEST_F(IconBuilding, ABonusSetsIconIsItsFirst) {
    const auto ranger = icons.Add("Ranger");
    const auto& tiers = bonusSets.GetBonusSets(Storekeeper::BonusSetId("Set.Ranger"));
    EXPECT_EQ(bonusSets.GetBonusIcon(*tiers[0]), ranger);
    EXPECT_EQ(bonusSets.GetBonusIcon(*tiers[1]), nullptr) << "a tier without icons";
    EXPECT_EQ(bonusSets.GetBonusIcon("Ranger"), ranger);
    EXPECT_EQ(bonusSets.GetBonusIcon("Nope"), nullptr);
}

} // namespace
