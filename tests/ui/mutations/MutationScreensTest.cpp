// The mutation screens over the mutation rules: the texts of a level's effect, the state of a
// mutation's button, the description's state views over the shipped branch, the upgrade screen's
// redraw after a bought level, the tree's rows, lines, selection and styles, and the way between
// the tree and the upgrade screen, each on test windows of the scene's window stack.

#include "MutationScreenScene.h"

#include "character/rules/mutations/MutationTables.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "support/ui/framework/popups/PricedProduct.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/mutations/MutationButtonBehaviour.h"
#include "ui/mutations/MutationDescriptionListeners.h"
#include "ui/mutations/MutationDescriptionViews.h"
#include "ui/mutations/MutationUpgradePanel.h"
#include "ui/mutations/PlayerMutationPanel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace MutationScreensTest {

using Ecs::Umpire::BranchId;
using Ecs::Umpire::MutationId;
using MutationScreens::MutationScreenScene;
using Ui::Mutations::EMutationState;
using Ui::Mutations::MutationEffectTexts;
using Ui::Styles::ETextType;
using Selection = std::pair<BranchId, MutationId>;

// The behaviour a reference holds; a test fails loudly on one that is gone.
template <typename T>
T& Live(const Platform::Engine::Ref<T>& ref) {
    T* live = ref.Get();
    if (live == nullptr) throw std::runtime_error("a part of the view is gone");
    return *live;
}

// The counterpart of Live for plain pointers, such as a looked-up view, a behaviour or a failed
// cast. It throws, so the test stops with a message instead of reading through null.
template <typename T>
T& Must(T* pointer) {
    if (pointer == nullptr) throw std::runtime_error("a part of the view is missing");
    return *pointer;
}

// Element names start with these paths. A tree button adds ".Icons.", its branch and its mutation,
// as in Root.PlayerMutation.Mutations.Icons.Beast.Claws, and a description's button takes the
// prefix of the screen that shows it.
constexpr const char* Tree = "Root.PlayerMutation.Mutations";
constexpr const char* Upgrade = "Root.MutationUpgrade.UpgradeMutations";

// The tree alone, as its window adds it.
class TreeWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override { AddController<Ui::Mutations::PlayerMutationPanel>(); }

private:
    std::string _name = "PlayerMutation";
};

// The upgrade screen's panel, opened with its pair as its window hands it over.
class UpgradeWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IOpenWindow<Selection> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<Selection>>;
    const std::string& Name() const override { return _name; }
    // The panel pointer is set in AddControllers and is null until then, so the window must have
    // been initialized before it is opened with a pair.
    void Open(const Selection& selection) override { _panel->Open(selection.first, selection.second); }

protected:
    void AddControllers() override { _panel = &AddController<Ui::Mutations::MutationUpgradePanel>(); }

private:
    std::string _name = "MutationUpgrade";
    Ui::Mutations::MutationUpgradePanel* _panel = nullptr;
};

// Adds to the bound scene what a player would meet: mutation names, priced products and the two
// windows, with the HUD opened at the bottom. Tests move between windows with ShowTree,
// ShowUpgrade and Back, each of which finishes the transition and settles before it returns, and
// read the views through the accessors below.
class Screens : public MutationScreenScene {
public:
    Screens(std::string mutationRows, std::string branchRows,
            std::function<void(Ui::Mutations::PlayerMutationPanelView&)> adjustTree = {})
        : MutationScreenScene(std::move(mutationRows), std::move(branchRows), std::move(adjustTree)) {
        // The name is what follows the last dot: "Mutation.Muscles" gives "Name of Muscles". An id
        // without a dot, such as "Claws", is kept whole, because rfind returns npos and adding 1
        // wraps it to 0.
        for (const std::string id :
             {"Mutation.Muscles", "Mutation.Hide", "Mutation.Heart", "Claws", "Hide", "Skin", "Heart"})
            localization.texts[id + ".Name"] = "Name of " + id.substr(id.rfind('.') + 1);
        // One product for each level, with a different price for each level of a mutation, so the
        // price label shows which level is on offer: 40 for the first level of Muscles, 80 for the
        // second.
        for (const auto& [id, price] :
             {std::pair{"Product.Mutation.Muscles.1", 40.0}, std::pair{"Product.Mutation.Muscles.2", 80.0},
              std::pair{"Product.Mutation.Muscles.3", 150.0}, std::pair{"Product.Mutation.Hide.1", 60.0},
              std::pair{"Product.Mutation.Hide.2", 120.0}, std::pair{"Product.Mutation.Heart.1", 300.0}})
            world.products.Add(Trade::ProductId(id), std::make_shared<PopupTests::PricedProduct>(id, price));
        auto& container = scene.container;
        container.Bind<TreeWindow>();
        container.Bind<UpgradeWindow>();
        // The windows are bound first, since they are resolved here to be handed to the
        // initializer. It has to run before any of them is opened.
        Tarvesk::Windows::WindowsInitializer({controller,
                                              {&container.Resolve<TreeWindow>(), &container.Resolve<UpgradeWindow>()},
                                              container,
                                              scene.dudero})
            .Initialize();
        // With the HUD beneath, going back from the tree has a window to return to.
        Open<CommonPanels::HudWindow>();
    }
    // The scene is ended while the world, style and settings in the base class are still alive,
    // since base members are destroyed after this body.
    ~Screens() { scene.EndScene(); }

    void ShowTree() {
        Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<TreeWindow>(), Tarvesk::Windows::EOpenWindowType::Default,
                                       {}));
        Settle();
    }
    void ShowUpgrade(const char* branch, const char* mutation) {
        // The argument is stored as a Selection, the same type that UpgradeWindow takes through
        // IOpenWindow, so the pair reaches its Open.
        Finish(controller.OnOpenWindow(
            Ui::WindowTypeKey::Of<UpgradeWindow>(), Tarvesk::Windows::EOpenWindowType::Default,
            Tarvesk::Windows::WindowArgument::Of<Selection>({BranchId(branch), MutationId(mutation)})));
        Settle();
    }
    void Back() {
        Finish(controller.OnBack());
        Settle();
    }
    Ui::Mutations::PlayerMutationPanel& TreePanel() {
        return scene.container.Resolve<Ui::Mutations::PlayerMutationPanel>();
    }
    Ui::Mutations::PlayerMutationPanelPresenter& TreePresenter() {
        return scene.container.Resolve<Ui::Mutations::PlayerMutationPanelPresenter>();
    }
    Ui::Mutations::MutationIconsPanel& Icons() { return scene.container.Resolve<Ui::Mutations::MutationIconsPanel>(); }
    Ui::Mutations::MutationDescriptionBehaviour& TreeDescription() {
        // Throws when the panel has no such view, so tests show the tree before they ask for its
        // description.
        return Live(Must(TreePanel().GetView<Ui::Mutations::PlayerMutationPanelView>()).Description);
    }
    Ui::Mutations::MutationDescriptionBehaviour& UpgradeDescription() {
        return Live(Must(scene.container.Resolve<Ui::Mutations::MutationUpgradePanel>()
                             .GetView<Ui::Mutations::MutationUpgradePanelView>())
                        .Description);
    }
    // The branch is part of the name because the same mutation may stand in two branches, each
    // with its own button.
    DuderoEntity& Button(const std::string& branch, const std::string& mutation) {
        DuderoEntity* button = Element(std::string(Tree) + ".Icons." + branch + "." + mutation);
        if (button == nullptr) throw std::runtime_error("no button of " + mutation);
        return *button;
    }
    Ui::Mutations::MutationButtonBehaviour& Widget(DuderoEntity& button) {
        return Must(
            Live(button.rectTransform().Reference).Owner().GetBehaviour<Ui::Mutations::MutationButtonBehaviour>());
    }
    // The states whose views are shown.
    static std::vector<EMutationState> Shown(const Ui::Mutations::MutationDescriptionBehaviour& description) {
        // The states come in the order of the Descriptions list. Comparing the whole vector with a
        // single state proves that the view is shown and that the others are hidden.
        std::vector<EMutationState> shown;
        for (const auto& view : description.Descriptions)
            if (Live(view).Owner().ActiveSelf()) shown.push_back(Live(view).State);
        return shown;
    }
    template <typename TView>
    static TView& View(const Ui::Mutations::MutationDescriptionBehaviour& description, EMutationState state) {
        // A state without a view and a view of another class both end as a null pointer here,
        // which Must turns into an exception.
        return Must(dynamic_cast<TView*>(description.FindDescription(state)));
    }
    const Platform::Color& Colour(ETextType type) const { return style.GetColor(type); }
};

std::string Text(const Platform::Engine::Ref<Platform::Ui::Label>& label) { return Live(label).Text(); }
bool Active(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part) { return Live(part).ActiveSelf(); }
// A label is hidden through the object that owns it, so that object is asked.
bool Active(const Platform::Engine::Ref<Platform::Ui::Label>& part) { return Live(part).Owner().ActiveSelf(); }

// --- Effect texts ---

Ecs::Umpire::MutationEntry LevelOf(float add, float multiplier) {
    // The effect takes the multiplier before the added value, the reverse of this helper's own
    // parameters. Swapping them would turn a flat 2 into a percentage.
    Ecs::Umpire::MutationEntry level;
    level.Level = 1;
    level.Effects.emplace_back(Storekeeper::EConsumableParameter::None, multiplier, add);
    return level;
}

TEST(MutationEffectTexts, TheFirstEffectPositiveAndTruncatedTheMultiplierWinning) {
    struct Case {
        float add;
        float multiplier;
        const char* zero;
        const char* listener;
        const char* base;
    };
    // A multiplier other than 0 wins and brings the percent sign: 3 with 0.1 reads "10%". A
    // negative one loses its sign, so -0.3 reads "30%". The listener's text truncates a flat
    // value, 7.9 to "7" and 0.5 to "0", while the base text gives "50" for 0.5. For a multiplier
    // of 1.5 the two differ again, "150%" against "1%".
    for (const Case& c :
         {Case{2.0f, 0.0f, "0", "2", "2"}, Case{0.5f, 0.0f, "0", "0", "50"}, Case{0.0f, 0.25f, "0%", "25%", "25%"},
          Case{7.9f, 0.0f, "0", "7", "7"}, Case{3.0f, 0.1f, "0%", "10%", "10%"}, Case{0.0f, -0.3f, "0%", "30%", "30%"},
          Case{0.0f, 1.5f, "0%", "150%", "1%"}, Case{0.0f, 0.0f, "", "", ""}}) {
        const Ecs::Umpire::MutationEntry level = LevelOf(c.add, c.multiplier);
        EXPECT_EQ(MutationEffectTexts::Zero(&level), c.zero) << c.add << " " << c.multiplier;
        EXPECT_EQ(MutationEffectTexts::Listener(&level), c.listener) << c.add << " " << c.multiplier;
        EXPECT_EQ(MutationEffectTexts::Base(&level), c.base) << c.add << " " << c.multiplier;
    }
    // Only the first effect is told.
    Ecs::Umpire::MutationEntry two = LevelOf(6.0f, 0.0f);
    // The second effect has a multiplier and would read "50%". The multiplier wins only inside one
    // effect, so the answer stays at the first effect's 6.
    two.Effects.emplace_back(Storekeeper::EConsumableParameter::None, 0.5f, 0.0f);
    EXPECT_EQ(MutationEffectTexts::Listener(&two), "6");
    // A level the row lacks, or one without effects, tells nothing.
    const Ecs::Umpire::MutationEntry none;
    // The null needs a typed variable: in the braced list below, a bare nullptr beside &none would
    // leave the compiler without one common element type.
    const Ecs::Umpire::MutationEntry* const missing = nullptr;
    for (const Ecs::Umpire::MutationEntry* level : {missing, &none}) {
        EXPECT_EQ(MutationEffectTexts::Zero(level), "");
        EXPECT_EQ(MutationEffectTexts::Listener(level), "");
        EXPECT_EQ(MutationEffectTexts::Base(level), "");
    }
}

// --- Styles ---

TEST(MutationSettingsDatabase, TheStateComesFromWhetherItIsOpenAndTheLevelsHeld) {
    struct Case {
        bool available;
        std::int32_t held;
        std::int32_t max;
        EMutationState state;
    };
    // Holding every level gives Full whether or not the mutation is open, as 3 of 3 does while
    // closed. Below the maximum a closed mutation is Lock even with 2 of 3 held; an open one is
    // Available at 0 and Upgraded from 1 on.
    for (const Case& c : {Case{true, 0, 3, EMutationState::Available}, Case{true, 2, 3, EMutationState::Upgraded},
                          Case{false, 3, 3, EMutationState::Full}, Case{false, 2, 3, EMutationState::Lock},
                          Case{false, 0, 1, EMutationState::Lock}, Case{true, 1, 1, EMutationState::Full}})
        EXPECT_EQ(Ui::Mutations::MutationSettingsDatabase::SelectMutationState(c.available, c.held, c.max), c.state)
            << c.available << " " << c.held << "/" << c.max;
}

TEST(MutationSettingsDatabase, AMissingStyleIsLoggedWithBothTextsAndReadsAsNone) {
    // The capture starts before the data is read, so the empty check further down covers both the
    // reading and the successful lookups.
    Platform::LogCapture capture;
    const auto database = Ui::Mutations::MutationSettingsDatabase::Read(
        nlohmann::json::parse(R"({"Branches": [{"Id": "Branch.Body", "BackgroundColor": "Orange"}],
            "Mutations": [{"State": "Full", "IconColor": "White", "BorderColor": "Orange", "LevelColor": "Orange",
                           "LabelColor": "Orange"}]})"),
        "mutation_settings.json");
    ASSERT_NE(database->GetBranchSettings(BranchId("Branch.Body")), nullptr);
    EXPECT_EQ(database->GetBranchSettings(BranchId("Branch.Body"))->BackgroundColor, ETextType::Orange);
    // With 2 of 2 held the state works out as Full although the mutation is closed, which finds
    // the one style in the data.
    EXPECT_EQ(database->GetMutationSettings(false, 2, 2)->BorderColor, ETextType::Orange);
    EXPECT_TRUE(capture.Lines().empty());

    // A lookup that fails logs one error and returns null, so whoever asks for a style has to
    // allow for null.
    EXPECT_EQ(database->GetMutationSettings(EMutationState::Lock), nullptr);
    EXPECT_EQ(database->GetBranchSettings(BranchId("Branch.Mind")), nullptr);
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 2u);
    EXPECT_NE(capture.Lines()[0].text.find("[MutationSettingsDatabase] Не найден стиль для [Lock]"), std::string::npos)
        << capture.Lines()[0].text;
    EXPECT_NE(capture.Lines()[1].text.find("[MutationSettingsDatabase] Не найден стиль для [Branch.Mind]"),
              std::string::npos)
        << capture.Lines()[1].text;

    // The row has all its colours and just the state's name is unknown, so the exception can be
    // put down to the name. Reading stops there and does not skip the row.
    EXPECT_THROW(Ui::Mutations::MutationSettingsDatabase::Read(
                     nlohmann::json::parse(R"({"Mutations": [{"State": "Gone", "IconColor": "White",
                         "BorderColor": "White", "LevelColor": "White", "LabelColor": "White"}]})"),
                     "mutation_settings.json"),
                 Platform::DataException);
}

// --- The description over the shipped branch ---

TEST(MutationDescription, EachStateOfTheShippedBranchDrawsItsOwnView) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::int32_t>> held;
        bool point;
        const char* mutation;
        EMutationState state;
    };
    // Muscles has three levels and Hide two. In the second row Muscles is therefore complete and
    // Hide, at 1 of 2, is the parent still blocking Heart. In the fourth row a partly held
    // mutation is expected as Available: the description has no Upgraded case here, although the
    // tree's button uses that state for its style.
    const std::vector<Case> cases{
        {"nothing held", {}, false, "Mutation.Heart", EMutationState::Lock},
        {"one parent left",
         {{"Mutation.Muscles", 3}, {"Mutation.Hide", 1}},
         false,
         "Mutation.Heart",
         EMutationState::Lock},
        {"first level bought", {}, false, "Mutation.Muscles", EMutationState::Available},
        {"next level free", {{"Mutation.Muscles", 1}}, true, "Mutation.Muscles", EMutationState::Available},
        {"every level held",
         {{"Mutation.Muscles", 2}, {"Mutation.Hide", 2}},
         false,
         "Mutation.Hide",
         EMutationState::Full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screens screens(MutationScreens::ShippedMutations(), MutationScreens::ShippedBranches());
        UmpireEntity& player = screens.Player();
        for (const auto& [id, level] : c.held) screens.Hold(player, id, level);
        // The point is added after the levels are held and before the tree is drawn, so it is
        // there when the description chooses between the free and the paid text.
        if (c.point) screens.inventory.counts["Mutation.Point"] = 1;
        screens.ShowTree();
        // The selection is made on the panel directly, without a click. Before it the tree shows
        // no description, so the view must already be open.
        screens.TreePanel().OnSelect(BranchId("Branch.Body"), MutationId(c.mutation));
        const auto& description = screens.TreeDescription();
        ASSERT_EQ(Screens::Shown(description), std::vector<EMutationState>{c.state});
        EXPECT_TRUE(Live(description.Containers.front()).ActiveSelf());
        // The first 9 characters are "Mutation.", so "Mutation.Heart" becomes "Heart" and the
        // expected name is "Name of Heart".
        EXPECT_EQ(Text(description.MutationName), "Name of " + std::string(c.mutation).substr(9));
        const auto& view = Must(description.FindDescription(c.state));
        // No text is registered for the effect descriptions, so the key itself is expected in the
        // label.
        EXPECT_EQ(Text(view.Description), std::string(c.mutation) + ".Effect");

        if (c.state == EMutationState::Lock) {
            const auto& locked = Screens::View<Ui::Mutations::MutationUnavailableBehaviour>(description, c.state);
            EXPECT_FALSE(Active(locked.LevelValue));
            EXPECT_TRUE(Active(locked.LockIcon));
            EXPECT_EQ(Live(locked.MutationNameColor).GetColor(), screens.Colour(ETextType::GrayB7B7B7));
            std::vector<std::string> parents;
            // Only visible slots are read. The view may have more of them than there are blocking
            // parents, and a spare one is expected to be hidden, not emptied.
            for (const auto& slot : locked.Mutations)
                if (Active(slot)) parents.push_back(Text(slot));
            // With nothing held both parents are named, in the order Muscles, Hide. Once Muscles
            // is complete, Hide alone is left.
            EXPECT_EQ(parents, c.held.empty() ? (std::vector<std::string>{"Name of Muscles", "Name of Hide"})
                                              : (std::vector<std::string>{"Name of Hide"}));
            EXPECT_EQ(Text(locked.CurrentLevel), "0 Lvl");
            EXPECT_EQ(Text(locked.NextLevel), "1 Lvl");
            EXPECT_EQ(Text(locked.CurrentEffect), "0");
            EXPECT_EQ(Text(locked.NextEffect), "20");
        } else if (c.state == EMutationState::Available) {
            const auto& open = Screens::View<Ui::Mutations::MutationAvailableBehaviour>(description, c.state);
            // The rows that end here hold either nothing or Muscles at level 1. With 1 held, the
            // view is expected to read "1/3", "1 Lvl" to "2 Lvl", price "80" and effect "2" to
            // "4".
            const std::int32_t held = c.held.empty() ? 0 : 1;
            EXPECT_TRUE(Active(open.LevelValue));
            EXPECT_FALSE(Active(open.LockIcon));
            EXPECT_EQ(Text(open.LevelValue), std::to_string(held) + "/3");
            EXPECT_EQ(Live(open.LevelColor).GetColor(), screens.Colour(ETextType::GrayC3C3C3));
            EXPECT_EQ(Live(open.MutationNameColor).GetColor(), screens.Colour(ETextType::GrayB7B7B7));
            EXPECT_EQ(Text(open.MutationDescription), "Mutation.Muscles.Description");
            EXPECT_EQ(Text(open.CurrentLevel), std::to_string(held) + " Lvl");
            EXPECT_EQ(Text(open.NextLevel), std::to_string(held + 1) + " Lvl");
            EXPECT_EQ(Text(open.PriceLabel), held == 0 ? "40" : "80");
            // The two labels exclude each other, and the point decides between them. The price
            // label is filled in either way.
            EXPECT_EQ(Active(open.FreeImproveText), c.point);
            EXPECT_EQ(Active(open.BuyImproveText), !c.point);
            EXPECT_EQ(Text(open.CurrentEffect), held == 0 ? "0" : "2");
            EXPECT_EQ(Text(open.NextEffect), held == 0 ? "2" : "4");
        } else {
            const auto& full = Screens::View<Ui::Mutations::MutationFullUpgradeBehaviour>(description, c.state);
            // There is no next level to compare with, so this view has the full counter and one
            // effect value, the 4 of Hide's last level.
            EXPECT_EQ(Text(full.LevelValue), "2/2");
            EXPECT_TRUE(Active(full.LevelValue));
            EXPECT_FALSE(Active(full.LockIcon));
            EXPECT_EQ(Live(full.LevelColor).GetColor(), screens.Colour(ETextType::Orange));
            EXPECT_EQ(Live(full.MutationNameColor).GetColor(), screens.Colour(ETextType::Orange));
            EXPECT_EQ(Text(full.UpgradeValue), "4");
        }
    }
}

TEST(MutationDescription, AMutationHeldButBlockedForItsNextLevelStaysLocked) {
    Screens screens(MutationTests::DefaultMutations, MutationTests::DefaultBranches);
    // Hide is held at 2 of 3 while its parent Claws is at 2. The third level is not open to it, so
    // the state is Lock although most of the mutation is held.
    UmpireEntity& player = screens.Player({{"Claws", 2}, {"Hide", 2}});
    screens.ShowTree();
    screens.TreePanel().OnSelect(BranchId("Beast"), MutationId("Hide"));
    const auto& description = screens.TreeDescription();
    ASSERT_EQ(Screens::Shown(description), std::vector<EMutationState>{EMutationState::Lock});
    const auto& locked = Screens::View<Ui::Mutations::MutationUnavailableBehaviour>(description, EMutationState::Lock);
    // The locked view is expected to start from level 0 even though 2 levels are held. The button
    // further down does keep the real numbers, with a range of 2 to 3.
    EXPECT_EQ(Text(locked.CurrentLevel), "0 Lvl");
    EXPECT_EQ(Text(locked.NextLevel), "1 Lvl");
    // The level-1 effects, whatever is held.
    EXPECT_EQ(Text(locked.CurrentEffect), "0");
    EXPECT_EQ(Text(locked.NextEffect), "1");
    // The button shows the lock and the Lock colours, not its counter.
    DuderoEntity& button = screens.Button("Beast", "Hide");
    // This value drives the lock on the button: false shows the lock, true the counter.
    EXPECT_FALSE(button.boolean().Value);
    EXPECT_EQ(button.genericObject().Value.As<Ui::Mutations::MutationSettingsEntry>()->State, EMutationState::Lock);
    EXPECT_EQ(button.intRange().Minimum, 2);
    EXPECT_EQ(button.intRange().Maximum, 3);
    (void)player;
}

TEST(MutationDescription, ALevelTheRowLacksGivesEmptyEffects) {
    // Levels start at 2: the locked view tells level 1, which the row lacks.
    Screens screens(R"([{"Id": "Late", "Levels": [
        {"Level": 2, "ProductId": "Product.Late.2", "Effects": [{"Parameter": "Attack", "Add": 5}]}]},
        {"Id": "Root", "Levels": [{"Level": 1, "ProductId": "Product.Root.1", "Effects": [{"Parameter": "Attack", "Add": 1}]}]}])",
                    R"([{"Id": "Beast", "Mutations": [{"Id": "Root", "Tier": 0},
        {"Id": "Late", "Tier": 1, "Parents": [{"Id": "Root", "Requirement": "FullUpgrade"}]}]}])");
    // The player holds nothing, so Root is not fully upgraded and Late stays locked. That leads to
    // the one view that asks for level 1.
    screens.Player();
    screens.ShowTree();
    screens.TreePanel().OnSelect(BranchId("Beast"), MutationId("Late"));
    const auto& description = screens.TreeDescription();
    ASSERT_EQ(Screens::Shown(description), std::vector<EMutationState>{EMutationState::Lock});
    const auto& locked = Screens::View<Ui::Mutations::MutationUnavailableBehaviour>(description, EMutationState::Lock);
    // The lookup of level 1 finds no entry, and the effect texts answer a missing level with an
    // empty string, so the view draws without failing.
    EXPECT_EQ(Text(locked.CurrentEffect), "");
    EXPECT_EQ(Text(locked.NextEffect), "");
}

// --- The upgrade screen ---

TEST(MutationUpgradeScreen, ABoughtLevelRedrawsTheScreenForTheNextOne) {
    Screens screens(MutationScreens::ShippedMutations(), MutationScreens::ShippedBranches());
    UmpireEntity& player = screens.Player();
    // Set before the press, so that the store answers the purchase by itself and the test has no
    // pending request to complete.
    screens.world.store.instant = Trade::EPurchaseResult::Success;
    screens.ShowUpgrade("Branch.Body", "Mutation.Muscles");
    const auto& description = screens.UpgradeDescription();
    ASSERT_EQ(Screens::Shown(description), std::vector<EMutationState>{EMutationState::Available});
    // This reference is kept across the purchase. The later checks read the same view, which shows
    // that it is filled again and not replaced.
    const auto& open = Screens::View<Ui::Mutations::MutationAvailableBehaviour>(description, EMutationState::Available);
    EXPECT_EQ(Text(open.LevelValue), "0/3");

    // The press buys the product of level 1, the player comes to hold that level, and the screen
    // draws itself for level 2. Hence the bought id ends in .1 while the price shown afterwards is
    // 80, that of the second level.
    screens.Press(std::string(Upgrade) + ".ImproveMutationButton");
    screens.Settle();
    EXPECT_EQ(Ecs::Umpire::MutationUpgradeProcessor::HeldLevel(player, MutationId("Mutation.Muscles")), 1);
    EXPECT_EQ(screens.world.store.bought, (std::vector<std::string>{"Product.Mutation.Muscles.1"}));
    EXPECT_EQ(Screens::Shown(description), std::vector<EMutationState>{EMutationState::Available});
    EXPECT_EQ(Text(open.LevelValue), "1/3");
    EXPECT_EQ(Text(open.CurrentLevel), "1 Lvl");
    EXPECT_EQ(Text(open.NextLevel), "2 Lvl");
    EXPECT_EQ(Text(open.PriceLabel), "80");
    // Buying a level leaves the upgrade window on top; going back is left to the player.
    EXPECT_EQ(screens.Top(), "MutationUpgrade");
}

TEST(MutationUpgradeScreen, AFullyHeldMutationsButtonGoesBack) {
    Screens screens(MutationScreens::ShippedMutations(), MutationScreens::ShippedBranches());
    screens.Player({{"Mutation.Muscles", 2}, {"Mutation.Hide", 2}});
    // The tree is opened first so that it lies under the upgrade screen. The button then returns
    // to it and not to the HUD.
    screens.ShowTree();
    screens.ShowUpgrade("Branch.Body", "Mutation.Hide");
    ASSERT_EQ(Screens::Shown(screens.UpgradeDescription()), std::vector<EMutationState>{EMutationState::Full});
    screens.Press(std::string(Upgrade) + ".FullUpgradeButton");
    screens.Settle();
    EXPECT_EQ(screens.Top(), "PlayerMutation");
}

TEST(MutationScreens, TheTreeAndTheUpgradeScreenHandTheDescriptionOverAndItsButtonsKeepWorking) {
    Screens screens(MutationScreens::ShippedMutations(), MutationScreens::ShippedBranches());
    screens.Player();
    screens.ShowTree();
    // Opened without a selection: no description.
    EXPECT_FALSE(Live(screens.TreeDescription().Containers.front()).ActiveSelf());

    // The second round repeats the steps after the description has gone to the upgrade screen and
    // back. It would fail if the buttons lost their subscribers on the way.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // Going back keeps Muscles selected, so each round selects Heart again to reach the locked
        // view.
        Screens::Tap(screens.Button("Branch.Body", "Mutation.Heart"));
        screens.Settle();
        ASSERT_EQ(Screens::Shown(screens.TreeDescription()), std::vector<EMutationState>{EMutationState::Lock});
        // The locked view's button selects the first blocking parent.
        screens.Press(std::string(Tree) + ".LockButton");
        screens.Settle();
        // Neither Muscles nor Hide is held, so both block Heart, and the button picks the first of
        // them.
        EXPECT_EQ(screens.TreePresenter().CurrentMutation.Value(), MutationId("Mutation.Muscles"));
        ASSERT_EQ(Screens::Shown(screens.TreeDescription()), std::vector<EMutationState>{EMutationState::Available});
        screens.Press(std::string(Tree) + ".ImproveMutationButton");
        screens.Settle();
        ASSERT_EQ(screens.Top(), "MutationUpgrade");
        EXPECT_EQ(Screens::Shown(screens.UpgradeDescription()), std::vector<EMutationState>{EMutationState::Available});
        screens.Back();
        ASSERT_EQ(screens.Top(), "PlayerMutation");
        // The selection is kept.
        EXPECT_EQ(Screens::Shown(screens.TreeDescription()), std::vector<EMutationState>{EMutationState::Available});
    }
}

// --- The tree ---

TEST(MutationTree, ANewRowStartsWhereTheTierChanges) {
    Screens screens(MutationTests::DefaultMutations, R"([{"Id": "Beast", "Mutations": [
        {"Id": "Claws", "Tier": 1}, {"Id": "Hide", "Tier": 1}, {"Id": "Skin", "Tier": 2}, {"Id": "Heart", "Tier": 1}]},
        {"Id": "Below", "Mutations": [{"Id": "Claws", "Tier": -1}, {"Id": "Hide", "Tier": -1}]}])");
    screens.Player();
    screens.ShowTree();
    const auto& branches = screens.Icons().BranchViews();
    ASSERT_EQ(branches.size(), 2u);
    // The container has one child for each row and each row one child for each button, so the
    // counts give the shape of the tree: {2, 1, 1} means three rows.
    const auto rows = [](const Ui::Mutations::MutationBranchBehaviour& branch) {
        std::vector<std::size_t> counts;
        Platform::Engine::SceneObject& container = Live(branch.Container);
        for (std::size_t i = 0; i < container.ChildCount(); ++i) counts.push_back(container.Child(i).ChildCount());
        return counts;
    };
    // The tiers run 1, 1, 2, 1. Each change starts a row, even a return to an earlier tier, so
    // Heart gets a third row and does not join Claws and Hide. The list's order therefore matters,
    // not just the tiers.
    EXPECT_EQ(rows(Live(branches[0].second)), (std::vector<std::size_t>{2, 1, 1}));
    // A tier below 0 still starts the first row.
    EXPECT_EQ(rows(Live(branches[1].second)), (std::vector<std::size_t>{2}));
    EXPECT_EQ(screens.Button("Beast", "Heart").index().Value, 1);
    EXPECT_EQ(screens.Button("Beast", "Claws").index().Value, 0);
}

TEST(MutationTree, AMutationOfThreeParentsTakesTheThirdLineWhichTurnsOrangeOnceUnblocked) {
    const char* branches = R"([{"Id": "Beast", "Mutations": [{"Id": "Claws", "Tier": 0}, {"Id": "Hide", "Tier": 0},
        {"Id": "Skin", "Tier": 0}, {"Id": "Heart", "Tier": 1, "Parents": [
            {"Id": "Claws", "Requirement": "Level", "RequireLevel": 1}, {"Id": "Hide", "Requirement": "Level", "RequireLevel": 1},
            {"Id": "Skin", "Requirement": "Level", "RequireLevel": 1}]}]}])";
    Screens screens(MutationTests::DefaultMutations, branches, [](Ui::Mutations::PlayerMutationPanelView& view) {
        // One sample is added behind those the view already has, and the line for three parents
        // uses it. The return type is written out because a plain lambda would return a copy of
        // the line instead of a reference to it.
        view.LineSimpleSample.push_back([](Platform::Engine::SceneObject& point) -> Ui::Mutations::MutationLineView& {
            Platform::Engine::SceneObject& object = point.CreateChild("Line3");
            auto& line = object.AddBehaviour<Ui::Mutations::MutationLineView>();
            for (const char* segment : {"A", "B", "C"}) {
                auto& image = object.CreateChild(segment).AddBehaviour<Platform::Ui::Image>();
                // The line keeps references to its images, and these are what it recolours; an
                // image left out of the list would keep its old colour.
                line.Graphics.push_back(image.Owner().GetBehaviourRefTo<Platform::Ui::AGraphic>(image));
            }
            return line;
        });
    });
    UmpireEntity& player = screens.Player();
    screens.ShowTree();
    const auto& lines = screens.scene.container.Resolve<Ui::Mutations::MutationLinesController>().Lines();
    // Heart is the one mutation here with parents, and its three parents share a single line.
    ASSERT_EQ(lines.size(), 1u);
    Ui::Mutations::MutationLineView& line = Live(lines.front().View);
    EXPECT_EQ(line.Owner().Name(), "Line3");
    EXPECT_EQ(line.Graphics.size(), 3u);
    ASSERT_NE(line.LastColor(), nullptr);
    EXPECT_EQ(*line.LastColor(), screens.Colour(ETextType::GrayC3C3C3));

    // Each parent asks for level 1, so one level of each is just enough to unblock Heart.
    for (const char* id : {"Claws", "Hide", "Skin"}) screens.Hold(player, id, 1);
    // Leaving and showing the tree again makes it draw with the new levels. The line reference
    // from the first showing is still used below, so the same line must have been recoloured.
    screens.Back();
    screens.ShowTree();
    EXPECT_EQ(*line.LastColor(), screens.Colour(ETextType::Orange));
    // LastColor is just the line's own record. Reading the last image as well proves that the
    // colour reached the graphics.
    EXPECT_EQ(Live(line.Graphics.back()).GetColor(), screens.Colour(ETextType::Orange));
}

TEST(MutationTree, AMutationOfMoreParentsThanSamplesGetsNoLineAndOneError) {
    const char* branches = R"([{"Id": "Beast", "Mutations": [{"Id": "Claws", "Tier": 0}, {"Id": "Hide", "Tier": 0},
        {"Id": "Skin", "Tier": 0}, {"Id": "Heart", "Tier": 1, "Parents": [
            {"Id": "Claws", "Requirement": "Level", "RequireLevel": 1}, {"Id": "Hide", "Requirement": "Level", "RequireLevel": 1},
            {"Id": "Skin", "Requirement": "Level", "RequireLevel": 1}]}]}])";
    Screens screens(MutationTests::DefaultMutations, branches);
    screens.Player();
    // Cleared just before the showing, so the count below covers this showing and nothing logged
    // while the scene was set up.
    screens.scene.capture.Clear();
    screens.ShowTree();
    EXPECT_TRUE(screens.scene.container.Resolve<Ui::Mutations::MutationLinesController>().Lines().empty());
    std::vector<std::string> errors;
    for (const auto& line : screens.scene.capture.Lines())
        if (line.level == Platform::ELogLevel::Error) errors.push_back(line.text);
    ASSERT_EQ(errors.size(), 1u);
    // The message has to name the mutation, since that is how the row at fault is found in the
    // data.
    EXPECT_NE(errors.front().find("\"Heart\""), std::string::npos) << errors.front();
    // The button is there all the same.
    EXPECT_NO_THROW(screens.Button("Beast", "Heart"));
}

TEST(MutationTree, AClickSelectsOneButtonAloneAndAFullMutationCountsItsMaximumTwice) {
    Screens screens(MutationTests::DefaultMutations, MutationTests::DefaultBranches);
    screens.Player({{"Claws", 3}});
    screens.ShowTree();
    DuderoEntity& claws = screens.Button("Beast", "Claws");
    DuderoEntity& hide = screens.Button("Beast", "Hide");
    // At 3 of 3 there is no next level to count towards, so both ends of the range are the maximum
    // and the counter is expected to read "3/3".
    EXPECT_EQ(claws.intRange().Minimum, 3);
    EXPECT_EQ(claws.intRange().Maximum, 3);
    EXPECT_TRUE(claws.boolean().Value);
    EXPECT_EQ(claws.genericObject().Value.As<Ui::Mutations::MutationSettingsEntry>()->State, EMutationState::Full);
    Ui::Mutations::MutationButtonBehaviour& widget = screens.Widget(claws);
    // The widget's handlers are called by hand, so the label and the lock are filled from the
    // element's values without waiting for listener systems.
    widget.OnIntRangeChanged(claws);
    widget.OnBooleanChanged(claws);
    // Both start with values that the checks below reject, so a missing CurrentLevel or Lock child
    // fails the test instead of passing unseen.
    std::string counter;
    bool lockShown = true;
    for (std::size_t i = 0; i < widget.Owner().ChildCount(); ++i) {
        Platform::Engine::SceneObject& part = widget.Owner().Child(i);
        if (part.Name() == "CurrentLevel") counter = Must(part.GetBehaviour<Platform::Ui::Label>()).Text();
        if (part.Name() == "Lock") lockShown = part.ActiveSelf();
    }
    EXPECT_EQ(counter, "3/3");
    EXPECT_FALSE(lockShown);

    // The second click is the one that matters: selecting Hide must also clear Claws, which the
    // list of exactly one name shows.
    for (DuderoEntity* clicked : {&claws, &hide}) {
        Screens::Tap(*clicked);
        screens.Settle();
        std::vector<std::string> selected;
        // Other elements can carry a mutation id too, so the names are narrowed to those with
        // ".Icons.", the tree's own buttons.
        for (DuderoEntity* element : screens.scene.dudero.GetGroup(DuderoMatcher::MutationId()).GetEntities())
            if (element->isSelected() && element->name().Value.find(".Icons.") != std::string::npos)
                selected.push_back(element->name().Value);
        EXPECT_EQ(selected, std::vector<std::string>{clicked->name().Value});
        EXPECT_EQ(screens.TreePresenter().CurrentMutation.Value(), clicked->mutationId().Id);
    }
    for (DuderoEntity* button : {&claws, &hide}) {
        Ui::Mutations::MutationButtonBehaviour& shown = screens.Widget(*button);
        shown.OnSelectedChanged(*button);
        // Hide was clicked last and is fully opaque, while Claws, no longer selected, is drawn at
        // half.
        const float alpha = button == &hide ? 1.0f : 0.5f;
        for (const auto& type : shown.Types()) EXPECT_FLOAT_EQ(Live(Live(type).Group).Alpha(), alpha);
    }
}

TEST(MutationTree, ASecondShowingOnlySetsValues) {
    Screens screens(MutationTests::DefaultMutations, MutationTests::DefaultBranches);
    UmpireEntity& player = screens.Player();
    screens.ShowTree();
    // The upgrade screen is visited once before counting, because a first showing may create
    // elements. From then on the number has to stay the same.
    screens.ShowUpgrade("Beast", "Claws");
    screens.Back();
    const int elements = screens.scene.dudero.count();
    DuderoEntity* claws = &screens.Button("Beast", "Claws");
    EXPECT_EQ(claws->genericObject().Value.As<Ui::Mutations::MutationSettingsEntry>()->State,
              EMutationState::Available);
    screens.Hold(player, "Claws", 1);
    screens.ShowUpgrade("Beast", "Claws");
    screens.Back();
    EXPECT_EQ(screens.scene.dudero.count(), elements);
    // The addresses are compared, not just the names: a button destroyed and made again would have
    // the right name but could sit elsewhere, and anything holding the old one would be left with
    // a dead pointer.
    EXPECT_EQ(&screens.Button("Beast", "Claws"), claws);
    // One level of three is held and the next is open, so the style moves from Available to
    // Upgraded on the same element.
    EXPECT_EQ(claws->genericObject().Value.As<Ui::Mutations::MutationSettingsEntry>()->State, EMutationState::Upgraded);
    EXPECT_EQ(claws->intRange().Minimum, 1);
}

TEST(MutationTree, AButtonWithoutAStyleKeepsItsColoursAfterTheLoggedError) {
    Screens screens(MutationTests::DefaultMutations, MutationTests::DefaultBranches);
    // The first entry is the Lock style. It is removed before the tree is shown, since the styles
    // are looked up during the showing.
    screens.settings.Mutations.erase(screens.settings.Mutations.begin());
    screens.Player();
    screens.scene.capture.Clear();
    screens.ShowTree();
    DuderoEntity& skin = screens.Button("Beast", "Skin");
    // Skin is locked, so its lookup gives null. The button then gets no settings object at all,
    // and code reading it has to check for that first.
    EXPECT_FALSE(skin.hasGenericObject());
    bool logged = false;
    for (const auto& line : screens.scene.capture.Lines())
        logged = logged || line.text.find("[MutationSettingsDatabase] Не найден стиль для [Lock]") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST(MutationTree, TheDefaultMutationIsTheFirstBranchsFirst) {
    {
        Screens screens(MutationScreens::ShippedMutations(), MutationScreens::ShippedBranches());
        // The icons are asked without the tree being shown, so the default comes from the branch
        // data and needs no buttons.
        EXPECT_EQ(screens.Icons().GetDefaultMutation(),
                  Selection(BranchId("Branch.Body"), MutationId("Mutation.Muscles")));
    }
    // The second list has Claws in its second branch, yet an exception is expected: an empty first
    // branch ends the search and the next one is not tried.
    for (const char* branches : {R"([])", R"([{"Id": "Empty", "Mutations": []}, {"Id": "Beast", "Mutations": [
                                     {"Id": "Claws", "Tier": 0}]}])"}) {
        Screens screens(MutationTests::DefaultMutations, branches);
        // The exception is caught by hand so that its message can be compared. One of another type
        // would pass this handler and fail the test by itself.
        try {
            (void)screens.Icons().GetDefaultMutation();
            ADD_FAILURE() << "a default was found in " << branches;
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), "No default mutation!");
        }
    }
}

} // namespace MutationScreensTest
