// The HUD organizer as a new game composes it in the City: its buttons in the gameplay scene's
// binding order, each tap opening its screen through the window opener, the new-item marks saved
// under "NewItemsMarks" and back after a restart, and the base's building button.

#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "persistence/dataservice/IDataService.h"
#include "support/engine/TempFolder.h"
#include "support/startup/CityScene.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/keys/IWindow.h"
#include "ui/hud/organizer/IOrganizerButton.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Ecs::Shared::EHudOrganizerButton;

constexpr const char* InventoryAndStorageText =
    R"({"Entries":[{"Type":0,"IsMarked":true,"HasCounter":false,"Counter":0},)"
    R"({"Type":4,"IsMarked":false,"HasCounter":false,"Counter":0},)"
    R"({"Type":1,"IsMarked":false,"HasCounter":false,"Counter":0},)"
    R"({"Type":3,"IsMarked":true,"HasCounter":false,"Counter":0},)"
    R"({"Type":2,"IsMarked":false,"HasCounter":false,"Counter":0},)"
    R"({"Type":6,"IsMarked":false,"HasCounter":false,"Counter":0},)"
    R"({"Type":5,"IsMarked":false,"HasCounter":false,"Counter":0}]})";

struct OrganizerCity final : Support::Startup::CityScene {
    explicit OrganizerCity(const std::filesystem::path& folder) : CityScene(folder) {
        gameplay = EnterCity();
        if (gameplay == nullptr) return;
        engine.loop.RunFrames(3);
    }
    void TestBody() override {}

    SharedContext& Shared() { return Project().Resolve<SharedContext>(); }
    std::vector<EHudOrganizerButton> Marks() {
        std::vector<EHudOrganizerButton> marks;
        if (Shared().hasHudMarks())
            for (const EHudOrganizerButton kind : Shared().hudMarks().HashSet) marks.push_back(kind);
        return marks;
    }

    Platform::Di::Container* gameplay = nullptr;
};

struct OrganizerCityTest : ::testing::Test {
    Support::Engine::TempFolder data;
};

TEST_F(OrganizerCityTest, TheButtonsOpenTheirScreensAndTheMarksSurviveARestart) {
    {
        OrganizerCity first(data.Path());
        ASSERT_NE(first.gameplay, nullptr);
        std::vector<EHudOrganizerButton> kinds;
        for (Ui::Hud::IOrganizerButton* button : first.gameplay->ResolveAll<Ui::Hud::IOrganizerButton>())
            kinds.push_back(button->Type());
        EXPECT_EQ(kinds, (std::vector<EHudOrganizerButton>{
                             EHudOrganizerButton::Storage, EHudOrganizerButton::Quests, EHudOrganizerButton::Mutations,
                             EHudOrganizerButton::Inventory, EHudOrganizerButton::Blueprints}))
            << "the building button is the base's";

        // A fresh game starts without marks; the features set theirs.
        EXPECT_TRUE(first.Marks().empty());
        for (const EHudOrganizerButton kind : {EHudOrganizerButton::Inventory, EHudOrganizerButton::Storage,
                                               EHudOrganizerButton::Quests, EHudOrganizerButton::Building})
            Ecs::Shared::SharedContextExtensions::SetHudMark(first.Shared(), kind, true);
        first.engine.loop.RunFrames(2);
        // The scene's mark system hands them to the organizer in the same pass.
        const auto& marks = first.gameplay->Resolve<Ui::Hud::OrganizerHudPanelPresenter>().Marks.Value();
        EXPECT_TRUE(marks.Contains(EHudOrganizerButton::Quests));
        EXPECT_EQ(marks.Count(), 4u);

        // Each tap opens its screen through the window opener, over the one before; the quest book
        // clears its mark.
        auto& model = first.gameplay->Resolve<Ui::Hud::OrganizerHudPanelModel>();
        auto& windows = first.gameplay->Resolve<Tarvesk::Windows::WindowsController>();
        std::vector<std::string> opened;
        for (const EHudOrganizerButton kind :
             {EHudOrganizerButton::Quests, EHudOrganizerButton::Mutations, EHudOrganizerButton::Storage}) {
            model.OnClick(kind);
            first.engine.loop.RunFrames(20);
            opened.push_back(windows.Stack().empty() ? std::string() : windows.Stack().back()->Name());
        }
        EXPECT_EQ(opened, (std::vector<std::string>{"Quests", "PlayerMutation", "OnlyShop"}));
        EXPECT_EQ(first.Marks(),
                  (std::vector<EHudOrganizerButton>{EHudOrganizerButton::Inventory, EHudOrganizerButton::Storage,
                                                    EHudOrganizerButton::Building}));
        first.SaveAndQuit();
        EXPECT_EQ(first.engine.loop.UnhandledErrorCount(), 0);
    }

    OrganizerCity second(data.Path());
    ASSERT_NE(second.gameplay, nullptr);
    EXPECT_EQ(second.Project().Resolve<Zelk::DataService::IDataService>().GetString("NewItemsMarks"),
              InventoryAndStorageText);
    // The building mark lived for the first run only.
    EXPECT_EQ(second.Marks(),
              (std::vector<EHudOrganizerButton>{EHudOrganizerButton::Inventory, EHudOrganizerButton::Storage}));

    // A mark cleared in the City stays cleared at the base, whose organizer also has the building
    // button; its tap gives the player the building command.
    Ecs::Shared::SharedContextExtensions::SetHudMark(second.Shared(), EHudOrganizerButton::Inventory, false);
    SceneEntity& base = second.SceneOf("Location.Base");
    base.isMarkToLoad(true);
    ASSERT_TRUE(second.RunUntilCurrent(base));
    Platform::Di::Container* atBase = second.ManagerContainer();
    ASSERT_NE(atBase, nullptr);
    EXPECT_EQ(second.Marks(), std::vector<EHudOrganizerButton>{EHudOrganizerButton::Storage});
    std::vector<EHudOrganizerButton> kinds;
    for (Ui::Hud::IOrganizerButton* button : atBase->ResolveAll<Ui::Hud::IOrganizerButton>())
        kinds.push_back(button->Type());
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), EHudOrganizerButton::Building);
    EXPECT_EQ(kinds.size(), 6u);
    GameEntity* player = atBase->Resolve<GameContext>().playerEntity();
    ASSERT_NE(player, nullptr);
    atBase->Resolve<Ui::Hud::OrganizerHudPanelModel>().OnClick(EHudOrganizerButton::Building);
    std::size_t building = 0;
    for (CommandEntity* command : atBase->Resolve<CommandContext>().GetEntities()) {
        if (command->hasInteractAction() && command->interactAction().Type == Plan::EActionType::Building &&
            command->owner().Id == player->id().Value)
            ++building;
    }
    EXPECT_EQ(building, 1u);
    EXPECT_EQ(second.engine.loop.UnhandledErrorCount(), 0);
}

} // namespace
