// The item layer as the shipped scenes compose it: the gameplay and map installers' item rows, then
// the storekeeper installer, so the item builders and use providers stand in the binding order, the
// scene has its own item tables, and the map creates no items.

// First: the state machines' readers it brings in name the game's Databases, which Ecs::Databases would hide.
#include "support/startup/BootedProject.h"

#include "composition/ManifestReading.h"
#include "composition/StorekeeperEcsInstaller.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Scene/SceneEntity.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/builders/ClothEntityBuilder.h"
#include "items/entities/builders/IconEntityBuilder.h"
#include "items/entities/builders/ItemCreateCommands.h"
#include "items/entities/builders/ItemEntityBuilders.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/consumables/ConsumableUseProvider.h"
#include "items/entities/consumables/IItemUseProvider.h"
#include "items/entities/consumables/ItemUseSoundProvider.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeText.h"
#include "platform/di/TypeName.h"
#include "ui/inventory/repair/RepairKitUse.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Platform::Di::TypeName;

// Gives the concrete class of each object behind an interface pointer, in list order and with
// repeats kept, so a comparison of two results checks order and count as well as membership. T
// needs a virtual function, or typeid would name the interface itself.
template <class T>
std::vector<std::string> Kinds(const std::vector<T*>& list) {
    std::vector<std::string> kinds;
    // Dereferencing inside typeid is what reads the object's runtime type; typeid(item) would give
    // the pointer's type, the same for every element. A null entry would throw std::bad_typeid
    // here.
    for (T* item : list) kinds.push_back(Platform::TypeText(typeid(*item)));
    return kinds;
}

// GoogleTest constructs a new fixture for each TEST_F, so every test here boots its own project
// and starts with the City current; nothing one test loads or creates in it carries over to the
// next.
struct ItemLayerScenes : Support::Startup::BootedProject {
    ItemLayerScenes() {
        // A constructor cannot use the ASSERT macros, because they return from the enclosing
        // function with a value. Throwing keeps the test body from running against a scene that
        // never became current.
        if (!RunUntilCurrent(SceneOf("Location.City"))) throw Platform::Exception("the City did not load");
    }
};

// Whole vectors are compared, so an added, missing or moved binding fails as much as a wrong
// class. Of the seven builders the storekeeper manifest lists just IconEntityBuilder, which
// therefore stands last, after those bound earlier. The closing check compares addresses: it
// proves two separate tables, not different contents.
TEST_F(ItemLayerScenes, TheGameplaySceneHasItsBuildersAndUseProvidersInBindingOrder) {
    Platform::Di::Container* main = ManagerContainer("Main");
    // A fatal check, since the lines below dereference the pointer; a null ends the test here.
    ASSERT_NE(main, nullptr);
    using namespace Ecs::Storekeeper;
    EXPECT_EQ(Kinds(main->ResolveAll<IItemEntityBuilder>()),
              (std::vector<std::string>{
                  std::string(TypeName<ModificationKitEntityBuilder>()),
                  std::string(TypeName<ConsumableEntityBuilder>()), std::string(TypeName<WeaponAmmoEntityBuilder>()),
                  std::string(TypeName<ClothEntityBuilder>()), std::string(TypeName<ToolEntityBuilder>()),
                  std::string(TypeName<WeaponEntityBuilder>()), std::string(TypeName<IconEntityBuilder>())}));
    // The last two follow the storekeeper manifest, where ItemUseSoundProvider comes directly
    // before ConsumableUseProvider. RepairKitUseProvider is not in that manifest and must already
    // be bound when its rows are applied.
    EXPECT_EQ(Kinds(main->ResolveAll<IItemUseProvider>()),
              (std::vector<std::string>{std::string(TypeName<Ui::Repair::RepairKitUseProvider>()),
                                        std::string(TypeName<Ecs::Storekeeper::ItemUseSoundProvider>()),
                                        std::string(TypeName<ConsumableUseProvider>())}));
    // The scene's own item table, over the scene's own data list.
    EXPECT_NE(&main->Resolve<Zelk::Storekeeper::IItemsDatabase>(),
              &containers.Project()->Resolve<Zelk::Storekeeper::IItemsDatabase>());
}

// One Create call has to leave both components on the same entity. If building ended with the
// first builder that accepts the item, the tool builder, which is bound ahead of the weapon
// builder, would leave hasWeapon() false.
TEST_F(ItemLayerScenes, AToolThatIsAWeaponIsBuiltByBothBuilders) {
    Platform::Di::Container* main = ManagerContainer("Main");
    ASSERT_NE(main, nullptr);
    auto& factory = main->Resolve<Ecs::Storekeeper::IStorekeeperItemsFactory>();
    ItemsEntity& axe = factory.Create(Zelk::Storekeeper::ItemId("Axe"));
    EXPECT_TRUE(axe.hasTool());
    EXPECT_TRUE(axe.hasWeapon());
}

// Shows that the map refuses to create items even though item builders are bound in its container:
// the creates come back as None, while the list at the end still holds all seven builders.
TEST_F(ItemLayerScenes, TheWorldMapCreatesNoItems) {
    SceneEntity& map = SceneOf("Location.MapWorld");
    // The mark only requests the load; the frames run by RunUntilCurrent carry it out. The City is
    // already current from the fixture, so this is a move from one scene to another.
    map.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(map));
    // The map's container goes by another name than the "Main" one used for the gameplay scene.
    Platform::Di::Container* manager = ManagerContainer("MapManager");
    ASSERT_NE(manager, nullptr);
    auto& create = manager->Resolve<Ecs::Storekeeper::ItemCreateProvider>();
    // "Axe" is the telling case: the gameplay scene builds it in the test above, so None here
    // comes from the map and not from an unknown item. The checks are non-fatal, so all three
    // kinds are tried, and the streamed kind tells which one failed.
    for (const char* kind : {"Axe", "RustyKnife", "Nothing"}) {
        EXPECT_EQ(
            create.Create(Zelk::Storekeeper::ItemId(kind), InstanceId(1), Ecs::Storekeeper::EContainerType::Pockets),
            Zelk::Storekeeper::ItemInstanceId::None())
            << kind;
    }
    using namespace Ecs::Storekeeper;
    // The same seven builders as in the gameplay scene, but in the map's own order: cloth leads
    // and the modification kit is third, where in "Main" the kit leads and cloth is fourth. The
    // last three places agree.
    EXPECT_EQ(Kinds(manager->ResolveAll<IItemEntityBuilder>()),
              (std::vector<std::string>{
                  std::string(TypeName<ClothEntityBuilder>()), std::string(TypeName<ConsumableEntityBuilder>()),
                  std::string(TypeName<ModificationKitEntityBuilder>()),
                  std::string(TypeName<WeaponAmmoEntityBuilder>()), std::string(TypeName<ToolEntityBuilder>()),
                  std::string(TypeName<WeaponEntityBuilder>()), std::string(TypeName<IconEntityBuilder>())}));
}

// A plain TEST that boots no project: it reads the installer's manifest as data. The expected 61
// rows are 4 tables followed by 57 registrations.
TEST(StorekeeperEcsInstallerTest, TheItemTablesStepThenTheRegistrationsInOrderWithTheirModes) {
    const auto& rows = Ecs::StorekeeperEcsInstallerManifest().rows;
    std::vector<std::string> names;
    for (const auto& row : rows) names.emplace_back(row.className);
    // These take rows 0 to 3. Their names and order are checked, but the loop over the modes
    // starts after them.
    const std::vector<std::string> tables{"InventoryDatabase", "ItemsDatabase", "ClothDatabase", "WeaponDatabase"};
    // Positions matter here as well as names: the loop below picks the non-lazy rows by index, so
    // an entry added or removed before OnContainerRefreshSystem (index 31) means moving that range
    // too.
    const std::vector<std::string> listed{"StorekeeperContainerFactory",
                                          "ItemInstanceIdGenerator",
                                          "ItemsContextFactory",
                                          "EntityContainersDatabase",
                                          "ContainerIdGenerator",
                                          "CellsDatabase",
                                          "CellEntityFactory",
                                          "CellIdGenerator",
                                          "CellFiltersSelect",
                                          "CellFiltersPut",
                                          "ContainerManipulator",
                                          "CellsManipulator",
                                          "StackManipulator",
                                          "StackCellsManipulator",
                                          "ContainerFilterBlocked",
                                          "ItemUseFacade",
                                          "ItemUseSoundProvider",
                                          "ConsumableUseProvider",
                                          "UseItemsAnalytics",
                                          "ConsumableEffectsEvaluator",
                                          "ConsumableParametersEvaluator",
                                          "DropItemToEarthHandler",
                                          "CellSelectHandler",
                                          "CellDoubleClickHandler",
                                          "CellSplitHandler",
                                          "CellRemoveHandler",
                                          "CellSwapHandler",
                                          "CellBeginDragHandler",
                                          "CellDragHandler",
                                          "CellDropHandler",
                                          "ContainerRefreshSignalHandler",
                                          "OnContainerRefreshSystem",
                                          "EntitySwapCellProcessor",
                                          "EntityDropCellProcessor",
                                          "EntitySplitCellProcessor",
                                          "SelectCellProcessor",
                                          "EntityDoubleClickCellProcessor",
                                          "ItemEquipProvider",
                                          "ItemDestructionProvider",
                                          "DefaultItemDestructableCheck",
                                          "PetBagDestructableCheck",
                                          "SwapCellsProcessor",
                                          "EntityRemoveCellProcessor",
                                          "TakeAllEntityContainer",
                                          "ItemTransferProcessor",
                                          "ClothStorekeeperPutFilter",
                                          "PetClothStorekeeperPutFilter",
                                          "StorekeeperFilterProcessor",
                                          "BlockedStorekeeperPutFilter",
                                          "MeleeWeaponStorekeeperPutFilter",
                                          "RangedWeaponStorekeeperPutFilter",
                                          "BackpackStorekeeperPutFilter",
                                          "PetBackpackStorekeeperPutFilter",
                                          "BeltStorekeeperPutFilter",
                                          "IconEntityBuilder",
                                          "BlueprintDatabase",
                                          "ItemsCleanerSystem"};
    // Guards the list written above, not the installer, so a slip while editing it shows up before
    // the comparison.
    ASSERT_EQ(listed.size(), 57u);
    std::vector<std::string> expected = tables;
    expected.insert(expected.end(), listed.begin(), listed.end());
    EXPECT_EQ(names, expected);

    // Interfaces and self bind plainly; interfaces only is an option; at once is non-lazy.
    const std::vector<std::string> plain{"StorekeeperContainerFactory",
                                         "CellEntityFactory",
                                         "CellFiltersSelect",
                                         "CellFiltersPut",
                                         "ContainerFilterBlocked",
                                         "UseItemsAnalytics",
                                         "SwapCellsProcessor",
                                         "BlueprintDatabase",
                                         "ClothStorekeeperPutFilter",
                                         "PetClothStorekeeperPutFilter",
                                         "StorekeeperFilterProcessor",
                                         "BlockedStorekeeperPutFilter",
                                         "MeleeWeaponStorekeeperPutFilter",
                                         "RangedWeaponStorekeeperPutFilter",
                                         "BackpackStorekeeperPutFilter",
                                         "PetBackpackStorekeeperPutFilter",
                                         "BeltStorekeeperPutFilter"};
    // Each registration falls into one of three modes: 10 non-lazy by index, 17 plain by name, and
    // the other 30 interfaces-only. A new plain row must therefore be named in both lists, or it
    // is expected to be interfaces-only.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // Skips the table rows: i = 0 reads rows[4], and i = 22 reads rows[26].
        const auto& row = rows[tables.size() + i];
        // Adds the class name to any failure in this pass, as the compared details alone would not
        // tell which row is wrong.
        SCOPED_TRACE(row.className);
        const std::string detail(row.detail);
        // Both ends count: CellSelectHandler (22) through OnContainerRefreshSystem (31).
        const bool atOnce = i >= 22 && i <= 31;
        const bool self = std::find(plain.begin(), plain.end(), listed[i]) != plain.end();
        // No name in the plain list lies within 22 to 31, so the order of these tests does not
        // change the outcome.
        if (atOnce)
            EXPECT_EQ(detail, "non-lazy");
        else if (self)
            EXPECT_EQ(detail, "");
        else
            EXPECT_EQ(detail, "interfaces-only");
    }
}

} // namespace
