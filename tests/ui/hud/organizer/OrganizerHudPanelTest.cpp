// The HUD organizer in a gameplay scene's HUD: the buttons in binding order, a tap through the
// window opener, the marks from the Shared context to the "{kind}Mark" elements, and the building
// button outside and at the base.

#include "ui/hud/organizer/OrganizerHudPanel.h"
#include "economy/store/OnlyShopWindow.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/core/Exception.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/keys/AnimationData.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/guidance/quests/QuestOpener.h"
#include "ui/guidance/quests/QuestsWindow.h"
#include "ui/hud/HudScene.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/organizer/OrganizerSystems.h"
#include "ui/hud/organizer/buttons/OrganizerButtons.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OrganizerHudPanelTest {

namespace {

using Ecs::Shared::EHudOrganizerButton;
using HudTests::HudScene;
using Ui::Hud::HudWindow;
namespace Buttons = Ui::Hud::OrganizersButtons;

const std::string Panel = "Root.Hud.OrganizersPanel.";

// The gameplay scene's buttons in its binding order, with the screens they open; the base adds the
// building button. The inventory and mutation windows stand on panels this scene does not hold:
// those buttons' window types are checked with the other buttons' (OrganizerButtonsTest), their
// windows in the game.
void BindGameplay(Platform::Di::Container& container, bool atBase) {
    container.Bind<Ui::Store::OnlyShopWindow>();
    container.Bind<Ui::Guidance::QuestsWindow>();
    container.Bind<Ui::Guidance::QuestOpener>();
    container.Bind<Buttons::StorageOrganizerButton>();
    container.Bind<Buttons::QuestOrganizerButton>();
    container.Bind<Buttons::MutationsOrganizerButton>();
    container.Bind<Buttons::InventoryOrganizerButton>();
    container.Bind<Buttons::BlueprintsOrganizerButton>();
    if (atBase) container.Bind<Buttons::BuildingOrganizerButton>();
}

// A button that only tells what it saw when tapped.
class RecordingButton final : public Ui::Hud::IOrganizerButton {
public:
    using Injection = Platform::Di::Interfaces<Ui::Hud::IOrganizerButton>;

    EHudOrganizerButton Type() const override { return type; }
    void OnClick() override {
        if (onClick) onClick();
        ++clicks;
    }

    EHudOrganizerButton type = EHudOrganizerButton::Inventory;
    std::function<void()> onClick;
    int clicks = 0;
};

// What the quest book's opener reads: no incident runs where the player stands (the scene's own
// Map context, which the HUD's map button reads too, holds no location).
struct QuestBookContexts {
    ::Contexts contexts;
    Shared::IncidentContextProvider incidents{Platform::Di::byHand, contexts.incident()};

    void Bind(Platform::Di::Container& container) { container.BindInstance(incidents); }
};

class OrganizerScene {
public:
    explicit OrganizerScene(bool atBase)
        : hud([this, atBase](Platform::Di::Container& c) {
              book.Bind(c);
              BindGameplay(c, atBase);
          }) {}

    std::vector<EHudOrganizerButton> Kinds() {
        std::vector<EHudOrganizerButton> kinds;
        for (const auto& [kind, element] : Presenter().Buttons.Value().Entries()) kinds.push_back(kind);
        return kinds;
    }
    Ui::Hud::OrganizerHudPanelPresenter& Presenter() { return hud.Get<Ui::Hud::OrganizerHudPanelPresenter>(); }
    bool Visible(const std::string& child) {
        DuderoEntity* element = hud.Find(Panel + child);
        if (element == nullptr) throw std::runtime_error("no element " + child);
        return element->isVisible();
    }
    // The window a tap on the kind's button leaves on top, after going back to the HUD.
    std::string Tap(const std::string& kind) {
        hud.Finish(hud.controller.OnRoot());
        hud.Click(Panel + kind);
        hud.scene.Frames(20);
        return hud.controller.Stack().empty() ? std::string() : hud.controller.Stack().back()->Name();
    }
    void Mark(EHudOrganizerButton kind, bool value) {
        Ecs::Shared::SharedContextExtensions::SetHudMark(hud.contexts.shared(), kind, value);
        marks.Execute();
    }

    QuestBookContexts book;
    HudScene hud;
    Ui::Hud::HudOrganizersNewMarkChangedSystem marks{{Presenter()}, hud.sharedProvider};
};

TEST(OrganizerHudPanel, TheGameplayButtonsStandInBindingOrderAndEachTapOpensItsScreen) {
    OrganizerScene scene(false);
    EXPECT_EQ(scene.Kinds(),
              (std::vector<EHudOrganizerButton>{EHudOrganizerButton::Storage, EHudOrganizerButton::Quests,
                                                EHudOrganizerButton::Mutations, EHudOrganizerButton::Inventory,
                                                EHudOrganizerButton::Blueprints}));
    scene.hud.Open<HudWindow>();
    EXPECT_EQ(scene.Tap("Quests"), "Quests");
    EXPECT_FALSE(scene.hud.Get<Ui::Guidance::QuestsWindow>().OpenedQuest.has_value());
    EXPECT_EQ(scene.Tap("Storage"), "OnlyShop");
    EXPECT_EQ(scene.hud.Get<Ui::Store::OnlyShopWindow>().OpenedCategory, Trade::EProductCategory::Mail);
    // Each tap springs the button it was made on.
    EXPECT_TRUE(scene.hud.Find(Panel + "Storage")->hasButtonAnimation());
    EXPECT_TRUE(scene.hud.Find(Panel + "Quests")->hasButtonAnimation());
    EXPECT_FALSE(scene.hud.Find(Panel + "Mutations")->hasButtonAnimation());
}

// Outside the base no entry stands for the building button, so its element keeps what the
// template gives it; at the base it is shown and a tap asks for the building mode.
TEST(OrganizerHudPanel, TheBuildingButtonShowsAndWorksOnlyAtTheBase) {
    for (const bool atBase : {false, true}) {
        SCOPED_TRACE(atBase ? "at the base" : "outside");
        OrganizerScene scene(atBase);
        scene.hud.Prebuild();
        scene.hud.Find(Panel + "Building")->isVisible(false);
        scene.hud.Find(Panel + "Inventory")->isVisible(false);
        GameEntity& player = *scene.hud.contexts.game().CreateEntity();
        player.AddId(InstanceId(7));
        player.isPlayer(true);
        scene.hud.Open<HudWindow>();
        EXPECT_TRUE(scene.Visible("Inventory"));
        EXPECT_EQ(scene.Visible("Building"), atBase);
        EXPECT_EQ(scene.Kinds().size(), atBase ? 6u : 5u);

        scene.hud.Click(Panel + "Building");
        std::size_t commands = 0;
        for (CommandEntity* command : scene.hud.contexts.command().GetEntities()) {
            ++commands;
            EXPECT_EQ(command->owner().Id, InstanceId(7));
            EXPECT_EQ(command->interactAction().Type, Plan::EActionType::Building);
        }
        EXPECT_EQ(commands, atBase ? 1u : 0u);
    }
}

TEST(OrganizerHudPanel, ATapRunsTheButtonBeforeItsSpring) {
    auto button = std::make_shared<RecordingButton>();
    HudScene hud([&button](Platform::Di::Container& c) { c.BindInstance<Ui::Hud::IOrganizerButton>(*button); });
    std::vector<bool> springingAtClick;
    button->onClick = [&] { springingAtClick.push_back(hud.Find(Panel + "Inventory")->hasButtonAnimation()); };
    hud.Open<HudWindow>();
    hud.Click(Panel + "Inventory");
    EXPECT_EQ(springingAtClick, std::vector<bool>{false});
    DuderoEntity& inventory = *hud.Find(Panel + "Inventory");
    ASSERT_TRUE(inventory.hasButtonAnimation());
    EXPECT_EQ(inventory.buttonAnimation().Animation->Animation.Type, Ui::Styles::EButtonAnimationType::Spring);
    EXPECT_EQ(inventory.buttonAnimation().Animation->Delay, 0.0f);
    EXPECT_EQ(inventory.buttonAnimation().Animation->Duration, 0.5f);
    // A button the scene did not bind takes no taps.
    hud.Click(Panel + "Quests");
    EXPECT_EQ(button->clicks, 1);
    EXPECT_FALSE(hud.Find(Panel + "Quests")->hasButtonAnimation());
}

TEST(OrganizerHudPanel, AMarkShowsOnItsMarkElementAndGoesWhenCleared) {
    OrganizerScene scene(false);
    scene.hud.Prebuild();
    // A kind without a button keeps its template's look.
    scene.hud.Find(Panel + "ShopMark")->isVisible(true);
    scene.hud.Open<HudWindow>();
    scene.Mark(EHudOrganizerButton::Quests, true);
    scene.Mark(EHudOrganizerButton::Shop, false);
    struct Case {
        const char* mark;
        bool visible;
    };
    for (const Case& c :
         {Case{"QuestsMark", true}, Case{"StorageMark", false}, Case{"InventoryMark", false}, Case{"ShopMark", true}}) {
        EXPECT_EQ(scene.Visible(c.mark), c.visible) << c.mark;
    }
    scene.Mark(EHudOrganizerButton::Quests, false);
    EXPECT_FALSE(scene.Visible("QuestsMark"));
}

TEST(OrganizerHudPanel, AMarkSetWhileTheHudIsHiddenShowsOnTheNextShow) {
    OrganizerScene scene(false);
    scene.hud.Open<HudWindow>();
    scene.hud.Open<Ui::Guidance::QuestsWindow>();
    ASSERT_FALSE(scene.hud.Hud().Builders().empty());
    scene.Mark(EHudOrganizerButton::Blueprints, true);
    // Whatever the element shows while the HUD is away, the next show writes the entries again.
    scene.hud.Find(Panel + "BlueprintsMark")->isVisible(false);
    scene.hud.Finish(scene.hud.controller.OnRoot());
    EXPECT_TRUE(scene.Visible("BlueprintsMark"));
}

TEST(OrganizerHudPanel, MarksSetBeforeThePanelIsBuiltShowOnceItIs) {
    OrganizerScene scene(false);
    scene.Mark(EHudOrganizerButton::Storage, true);
    scene.hud.Open<HudWindow>();
    EXPECT_TRUE(scene.Visible("StorageMark"));
    EXPECT_FALSE(scene.Visible("QuestsMark"));
}

TEST(OrganizerHudPanel, ALoadedLocationTakesTheWholeSetOfMarks) {
    OrganizerScene scene(false);
    scene.hud.Open<HudWindow>();
    // Set without a system pass, as the marks of an earlier location stand.
    Ecs::Shared::SharedContextExtensions::SetHudMark(scene.hud.contexts.shared(), EHudOrganizerButton::Inventory, true);
    Ecs::Shared::SharedContextExtensions::SetHudMark(scene.hud.contexts.shared(), EHudOrganizerButton::Mutations, true);
    EXPECT_FALSE(scene.Visible("InventoryMark"));
    scene.hud.Get<Ui::Hud::OrganizerHudPanel>().OnLocationLoaded();
    EXPECT_TRUE(scene.Visible("InventoryMark"));
    EXPECT_TRUE(scene.Visible("MutationsMark"));
    EXPECT_FALSE(scene.Visible("StorageMark"));
}

TEST(OrganizerHudPanel, TwoButtonsOfOneKindAreRefused) {
    RecordingButton first;
    RecordingButton second;
    second.type = EHudOrganizerButton::Inventory;
    Ui::Hud::OrganizerHudPanelPresenter presenter;
    EXPECT_THROW(Ui::Hud::OrganizerHudPanelModel({presenter, {&first, &second}}), Platform::Exception);
    second.type = EHudOrganizerButton::Shop;
    Ui::Hud::OrganizerHudPanelModel model({presenter, {&first, &second}});
    EXPECT_THROW(model.OnClick(EHudOrganizerButton::Quests), Platform::Exception);
    model.OnClick(EHudOrganizerButton::Shop);
    EXPECT_EQ(second.clicks, 1);
}

} // namespace

} // namespace OrganizerHudPanelTest
