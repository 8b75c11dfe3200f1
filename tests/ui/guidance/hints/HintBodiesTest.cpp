// The label, aura and task bodies drawn from their shipped templates in a hints window: what each
// writes, that it shows last among its siblings, and what a click on the aura body opens.

#include "QuestHintsWorld.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/guidance/hints/HintDrawers.h"
#include "ui/guidance/hints/elements/HintElements.h"
#include "ui/hud/auras/AuraPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tests::Hints {
namespace {

using Ecs::Duderos::EUiType;
using Ui::Styles::ETextType;

// Answers with the key itself behind "text of ", so a label shows which key was asked for. The
// two-part form joins domain and key with a dot and so gives the same text as the one-part form.
// The results are marked as missing, yet the bodies still write their text.
class Texts final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view domainKey) const override {
        return Zelk::Localization::LocalizedText::Missing("text of " + std::string(domainKey));
    }
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }
};

// The prefix "rich " differs from the "text of " of the other stub, so a label's text also tells
// which of the two services wrote it.
class Formatter final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view key) override { return "rich " + std::string(key); }
    std::string Localize(std::string_view domain, std::string_view key) override {
        return "rich " + std::string(domain) + "." + std::string(key);
    }
};

// Records the ids in the order of the clicks and opens nothing.
class Popups final : public Ui::Hud::IAuraInfoPopup {
public:
    void Show(const Ecs::Umpire::AuraId& id) override { shown.push_back(id.Value()); }
    std::vector<std::string> shown;
};

// Loads all three bodies into one window. Each body has one view that is drawn anew for the
// element asked about, so the tests can keep a reference to the view from one drawing to the next.
class HintBodies : public ::testing::Test {
protected:
    HintBodies() {
        // All the types get the same white, so a colour could not tell them apart. The task test
        // compares the component's Type for that reason.
        for (ETextType type :
             {ETextType::White, ETextType::Orange, ETextType::GrayDBDBDB, ETextType::Lightblue, ETextType::LightGreen})
            style->WindowStyle.LabelStyles.push_back({type, Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}});
        // Registers the templates with the scene's assets. This has to come before LoadPanel,
        // which fetches them by the addresses bound below.
        Ui::Hints::RegisterHintDrawers(scene.engine.assets, scene.tweens, scene.scheduler, style);
        Platform::Di::Container& container = scene.container;
        // The type is spelled out so that the stub is bound as the interface and not as its own
        // class. These bindings have to be in place before the bodies are resolved.
        container.BindInstance<Zelk::Localization::ILocalization>(texts);
        container.BindInstance<Zelk::BbCode::IBbCodeFormatter>(formatter);
        container.BindInstance<Ui::Hud::IAuraInfoPopup>(popups);
        container.BindInstance<Ui::Hints::IHintDrawerProcessor>(processor);
        container.BindInstance<QuestContext>(world.quests);
        scene.BindPanel<Ui::Hints::LabelHintDrawer>(std::string(Ui::Hints::LabelHintDrawerAddress));
        scene.BindPanel<Ui::Hints::AuraHintDrawer>(std::string(Ui::Hints::AuraHintDrawerAddress));
        scene.BindPanel<Ui::Hints::TaskHintDrawer>(std::string(Ui::Hints::TaskHintDrawerAddress));
        window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "Hints",
                                                               EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        label = &container.Resolve<Ui::Hints::LabelHintDrawer>();
        aura = &container.Resolve<Ui::Hints::AuraHintDrawer>();
        task = &container.Resolve<Ui::Hints::TaskHintDrawer>();
        // The casts are needed because the elements of a braced list must share one type, and the
        // three pointers are of different classes.
        for (Tarvesk::Windows::APanelBuilder* panel :
             {static_cast<Tarvesk::Windows::APanelBuilder*>(label), static_cast<Tarvesk::Windows::APanelBuilder*>(aura),
              static_cast<Tarvesk::Windows::APanelBuilder*>(task)}) {
            scene.Run(panel->LoadPanel());
            panel->BuildHierarchy(scene.dudero, window);
        }
    }
    ~HintBodies() override { scene.EndScene(); }

    std::shared_ptr<Ui::Styles::StyleConfig> style = std::make_shared<Ui::Styles::StyleConfig>();
    Texts texts;
    Formatter formatter;
    Popups popups;
    QuestHintsWorld world;
    Ui::Hints::MapHintDrawerProcessor processor{{world.quests, {}}};
    // Declared after the stubs, the world and the processor, so it is destroyed before them and
    // its container never outlives the objects bound into it.
    Support::Windows::PanelScene scene;
    DuderoEntity* window = nullptr;
    Ui::Hints::LabelHintDrawer* label = nullptr;
    Ui::Hints::AuraHintDrawer* aura = nullptr;
    Ui::Hints::TaskHintDrawer* task = nullptr;
};

TEST_F(HintBodies, ALabelsBodyIsItsHeaderAndDescriptionInItsOwnDomain) {
    Platform::Engine::SceneObject& object = scene.mainCanvas->CreateChild("Strength");
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& element = object.AddBehaviour<Ui::Hints::UiLabelElement>();
    // The domain is set before the element is built. The body then adds the two endings, giving
    // "Ui.Hud.Strength.Header" and "Ui.Hud.Strength.Description".
    element.LocalizationKeyDomain = "Ui.Hud.Strength";
    DuderoEntity& entity = *element.BuildHierarchy(scene.dudero, window);
    ASSERT_TRUE(label->Accepts(entity));
    Platform::Ui::RectTransform* drawn = label->GetDrawer(entity);
    auto& view = *label->GetView<Ui::Hints::LabelHintDrawerView>();
    // The drawer hands out the view's own transform, not a copy made for the caller.
    EXPECT_EQ(drawn, view.Transform.Get());
    EXPECT_EQ(view.Header.Get()->Text(), "text of Ui.Hud.Strength.Header");
    EXPECT_EQ(view.Description.Get()->Text(), "text of Ui.Hud.Strength.Description");
    EXPECT_TRUE(view.Owner().ActiveSelf());
    // An element a label did not build has no body here.
    EXPECT_EQ(
        label->GetDrawer(*Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *window, "Bare", EUiType::Label)),
        nullptr);
}

TEST_F(HintBodies, AnAurasBodyIsItsRichTextsAndItsButtonOpensThatAurasPopupOnly) {
    Ui::Styles::StyleConfig iconStyle;
    NamedIcons icons;
    // Builds an aura icon whose name serves both as the object's name and as the aura's id, so the
    // keys can be told from the name: "Thirst" leads to "Thirst.Header".
    const auto aurIcon = [&](const char* name) -> DuderoEntity& {
        Platform::Engine::SceneObject& object = scene.mainCanvas->CreateChild(name);
        object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& view = object.AddBehaviour<Ui::Hud::AuraIconView>(scene.tweens);
        auto& icon = object.AddBehaviour<Ui::Hud::AuraIcon>(Ui::Hud::AuraIconNeeds{icons, iconStyle, popups}, view,
                                                            scene.mainCanvas);
        // Set before BuildHierarchy, since the drawer sees only the entity that call returns.
        icon.AuraId = Ecs::Umpire::AuraId(name);
        return *icon.BuildHierarchy(scene.dudero, window);
    };
    DuderoEntity& thirst = aurIcon("Thirst");
    DuderoEntity& fear = aurIcon("Fear");
    ASSERT_TRUE(aura->Accepts(thirst));
    auto& view = *aura->GetView<Ui::Hints::AuraHintDrawerView>();
    EXPECT_EQ(aura->GetDrawer(thirst), view.Transform.Get());
    EXPECT_EQ(view.Header.Get()->Text(), "rich Thirst.Header");
    EXPECT_EQ(view.Description.Get()->Text(), "rich Thirst.Description");
    // Draws the second aura on the same view without a click in between. The click then has to
    // report Fear alone, so the handler for Thirst must have been replaced and not joined by
    // another.
    aura->GetDrawer(fear);
    view.Button.Get()->OnClick().Fire();
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"Fear"}));
    aura->Dispose();
    // The button itself still works after Dispose, but the click no longer reaches the popup, so
    // the count stays at 1.
    view.Button.Get()->OnClick().Fire();
    EXPECT_EQ(popups.shown.size(), 1u);
}

TEST_F(HintBodies, ATasksBodyIsColouredByItsQuestAndNoneWithoutOne) {
    // One quest is complete and the other viewed, so each leads to a different text type below.
    world.Quest("A").isComplete(true);
    world.Quest("B").isViewed(true);
    DuderoEntity& element =
        *Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *window, "Task.A", EUiType::Task);
    auto& view = *task->GetView<Ui::Hints::TaskHintDrawerView>();
    // The element was created without a quest id, and the drawer answers null instead of drawing
    // an empty body.
    EXPECT_EQ(task->GetDrawer(element), nullptr);
    element.AddQuestIdValue(Ecs::Quests::QuestId("A"));
    EXPECT_EQ(task->GetDrawer(element), view.Transform.Get());
    // A complete quest gives Orange. The viewed one further down gives GrayDBDBDB.
    EXPECT_EQ(view.Colored.Get()->Type, ETextType::Orange);
    element.ReplaceQuestIdValue(Ecs::Quests::QuestId("B"));
    // Changing the id is followed by a new request, which recolours the body. The returned
    // transform is not needed here.
    task->GetDrawer(element);
    EXPECT_EQ(view.Colored.Get()->Type, ETextType::GrayDBDBDB);
}

} // namespace
} // namespace Tests::Hints
