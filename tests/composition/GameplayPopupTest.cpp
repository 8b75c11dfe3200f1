// Popups built from blocks in a gameplay scene bound through the gameplay installer's own rows, with
// the scene's settings assets as the game ships them: a popup of each block kind shows its widget,
// made from the shipped template, in the shipped panel's place for the block.

#include "composition/GameplayInstaller.h"
#include "composition/ProjectContent.h"
#include "composition/TalmisInstaller.h"
#include "core/views/ParentProvider.h"
#include "creatures/IOnCreatePlayerListener.h"
#include "ecs/Contexts.h"
#include "ecs/ContextsInstaller.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/di/ProjectTemplate.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Input.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "startup/pools/PoolFactoryProcessor.h"
#include "support/startup/ProjectFixture.h"
#include "support/startup/SceneAssets.h"
#include "support/startup/StartupEngine.h"
#include "support/ui/framework/windows/FakeElementWindows.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/elements/WindowActivationSystem.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/widgets/AdvertiseWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/ItemWidgets.h"
#include "ui/framework/popups/APopupPositionBehaviour.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/ItemPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/popups/widgets/PopupButtonWidgets.h"
#include "ui/framework/popups/widgets/PopupWidgets.h"
#include "ui/framework/simpleui/EWindowLayer.h"
#include "ui/framework/simpleui/SignalActiveWindow.h"
#include "ui/framework/windows/WindowChangeControllerSystem.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/auras/AuraInfoPopupProcessor.h"
#include "ui/hud/auras/AuraPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace GameplayPopupTest {
namespace {

using namespace Ui::Popup;
using Platform::Engine::SceneObject;
using Support::Windows::CallLog;
using Support::Windows::HudElementWindow;

// The entity reaches its scene object through its rect transform's reference. Neither step is
// checked for null, so call this for a widget whose rect transform is already set.
SceneObject& WidgetObject(DuderoEntity& widget) { return widget.rectTransform().Reference.Get()->Owner(); }

// Each test gets a project container, a child scene container and an opened main window of its
// own. The members are initialised in declaration order and destroyed in reverse, and both orders
// matter here, so don't reorder them.
class GameplayPopups : public ::testing::Test {
protected:
    // The order of the steps counts. The contexts are bound before the HUD window is made from one
    // of them, the rows and settings are installed before anything of theirs is resolved, and the
    // start-up calls come last. A binding added after the first resolves may come too late for
    // what they have already built.
    GameplayPopups() {
        engine.host.AddScene("Ui");
        input = &engine.host.CreateObject("EventSystem").AddBehaviour<Platform::Ui::PointerInputModule>(device);
        Ecs::Bootstrap::ContextsInstaller::InstallBindings(scene, "Gameplay");
        scene.Bind<Ecs::Views::ParentProvider>();
        // What the scene's interface installer binds for the copies of the widget templates.
        scene.Bind<Zelk::PoolFactoryProcessor>();
        // Made here and not in the member's initialiser, because it needs the scene's
        // DuderoContext, which can't be resolved until InstallBindings has run.
        hud = std::make_unique<HudElementWindow>(log, engine.scheduler, scene.Resolve<DuderoContext>());
        scene.Bus()
            .DeclareSignal<Imra::SimpleUi::SignalActiveWindow>(Imra::SimpleUi::EWindowLayer::Local)
            .OptionalSubscriber();
        Ecs::GameplayInstaller::Install(scene);
        Ecs::TalmisInstaller::Install(scene);
        Support::Startup::RegisterGameAssets(engine, content);
        for (const auto& installer : settings.Of("Main")) scene.Install(installer);
        // One object is bound under both interfaces, so the window registered in the stack and the
        // main window are the same. The fixture's unique_ptr still owns it.
        scene.BindInstance(*hud).As<Tarvesk::Windows::IWindow>().As<Tarvesk::Windows::IMainWindow>();
        (void)scene.Resolve<Contexts>();
        (void)scene.Resolve<Ecs::Duderos::UiHierarchyBuilder>();
        scene.Resolve<Tarvesk::Windows::WindowsInitializer>().Initialize();
        scene.Resolve<Tarvesk::Windows::WindowChangeControllerSystem>().Initialize();
        scene.Resolve<Tarvesk::Windows::PrebuildWindowsInitializer>().Initialize();
        // Creating the player is what opens the main window, so the popups of the tests open over
        // a HUD that is already there.
        for (Ecs::Games::IOnCreatePlayerListener* listener : scene.ResolveAll<Ecs::Games::IOnCreatePlayerListener>())
            listener->OnCreatePlayer();
        // Opening takes several frames. Running them here keeps the HUD's opening apart from the
        // first popup of a test.
        Frames();
        // What the popups log is checked; the scene's start is other tests' matter.
        startLog.Clear();
    }

    // One turn runs the engine loop first and the two systems after it, so a change made by a task
    // in the loop reaches the elements in the same turn. These systems are driven by hand, and a
    // test that skips this call sees stale visible and active states.
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            engine.loop.RunFrame();
            static_cast<Platform::Ecs::IExecuteSystem&>(scene.Resolve<Ecs::Duderos::WindowActivationSystem>())
                .Execute();
            // A pooled widget shown again switches its object on through its element's Visible.
            static_cast<Platform::Ecs::IExecuteSystem&>(scene.Resolve<Ecs::Duderos::OnVisibleChangedDuderoSystem>())
                .Execute();
        }
    }

    // Resolved anew at each call. A test may call Create and Flush through separate calls, which
    // relies on the scene handing out the same builder both times.
    IPopupBuilder& Builder() { return scene.Resolve<IPopupBuilder>(); }

    // Widgets are found by element name, numbered from zero in block order: index 2 looks for
    // "Root.Popup.PopupPanel.2". The result is null when no such element exists, and the tests use
    // that to prove that a popup has no further widget.
    DuderoEntity* Widget(int index) {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.Resolve<DuderoContext>(),
                                                           "Root.Popup.PopupPanel." + std::to_string(index));
    }

    static SceneObject& Object(DuderoEntity& widget) { return WidgetObject(widget); }

    // Declared first, so it is already capturing while the other members and the scene are built.
    // It goes on capturing after the constructor clears it, and the tests read their own log lines
    // from it despite its name.
    Platform::LogCapture startLog;
    Support::Startup::StartupEngine engine;
    Behaviours::HeadlessInput device;
    Platform::Ui::PointerInputModule* input = nullptr;
    const Ecs::Bootstrap::ProjectContent content = Support::Startup::ProjectFromContent();
    // Built from the engine and the content, so it has to stay below both.
    const Support::Startup::SceneSettingsFromContent settings{engine, content};
    CallLog log;
    // Declared above the containers, so it is destroyed after them: the scene holds a binding to
    // this window until it goes.
    std::unique_ptr<HudElementWindow> hud;
    // Owns the project container, while the two members below are plain references. It must come
    // after the engine it is built from and before the scene created from it.
    std::unique_ptr<Platform::Di::Container> projectContainer = Support::Startup::ProjectTemplate(engine)->Build();
    Platform::Di::Container& project = *projectContainer;
    Platform::Di::Container& scene = project.CreateChild("Gameplay");
};

// A template gives each widget class a plain function of the same signature, whose address fits
// the shownBy pointer of the table.
template <typename TWidget>
bool Is(SceneObject& object) {
    return object.GetBehaviour<TWidget>() != nullptr;
}

// One block of a kind, added to the popup being built, and the widget class that shows it; a close
// button brings its background, a second block.
struct BlockKind {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything and take all
    // they need from the builder.
    void (*add)(IPopupBuilder& builder);
    // Asked about the widget at index 0 alone. Further widgets of the kind are checked for being
    // shown, not for their class.
    bool (*shownBy)(SceneObject& object);
    // How many widgets in a row the popup must have, at least 1. With 2, indices 0 and 1 must be
    // shown and index 2 must not exist.
    int blocks = 1;
};

// The type is a template argument so that each button kind becomes a function without state for
// the table. Label and position are the same for all of them, which leaves the type as the one
// thing that can pick the widget class.
template <EPopupButtonType TYPE>
void AddButtonOf(IPopupBuilder& builder) {
    ButtonPopupBlockBuilderExtension::AddButton(builder, TYPE, EButtonBlockPosition::Bottom)
        .SetLabel("OK", true)
        .Apply();
}

const std::vector<BlockKind>& Kinds() {
    using namespace Ui::Popup::View;
    // Built at the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const std::vector<BlockKind> kinds{
        {"Text",
         [](IPopupBuilder& b) {
             LabelPopupBlockBuilderExtension::AddLabel(b, ETextBlockPosition::MiddleCenterCaption).Apply();
         },
         &Is<TextPopupWidget>},
        {"Timer",
         [](IPopupBuilder& b) {
             // No time is set: this row checks which widget is chosen and that it shows, not how
             // it counts.
             TimerPopupBlockBuilderExtension::AddTimer(b, ETimerBlockPosition::MiddleCenter).Apply();
         },
         &Is<TimerPopupWidget>},
        {"Icon",
         [](IPopupBuilder& b) { IconPopupBlockBuilderExtension::AddIcon(b, EIconBlockPosition::TopCenter).Apply(); },
         &Is<IconPopupWidget>},
        {"ColorizableIcon",
         [](IPopupBuilder& b) {
             // The non-square icon has a widget class of its own, so this row would fail if the
             // plain icon's widget were used for it.
             IconNonSquarePopupBuilderExtension::AddIconNonSquare(b, EIconBlockPosition::MiddleLeft).Apply();
         },
         &Is<Ecs::Duderos::IconPopupColorizableWidget>},
        {"CloseButton",
         [](IPopupBuilder& b) {
             // The close button takes index 0 and its background index 1, so the class check sees
             // the button.
             ClosePopupBlockBuilderExtension::AddCloseButton(b, true, ECloseButtonBlockPosition::TopRight).Apply();
         },
         &Is<CloseButtonPopupWidget>, 2},
        {"Background", [](IPopupBuilder& b) { BackgroundBlockBuilderExtension::AddBackground(b).Apply(); },
         &Is<CloseBackgroundPopupWidget>},
        {"Item",
         [](IPopupBuilder& b) { ItemPopupBlockBuilderExtension::AddItem(b, EItemBlockPosition::BottomMiddle).Apply(); },
         &Is<ItemPopupWidget>},
        {"CountItem",
         [](IPopupBuilder& b) {
             CountItemPopupBlockBuilderExtension::AddCountItem(b, ECountItemBlockPosition::BottomHalfRight).Apply();
         },
         &Is<CountItemPopupWidget>},
        {"LimitedItem",
         [](IPopupBuilder& b) {
             LimitedItemPopupBlockBuilderExtension::AddLimitedItem(b, ELimitedItemBlockPosition::BottomCenter).Apply();
         },
         &Is<LimitedItemPopupWidget>},
        {"RadioCard",
         [](IPopupBuilder& b) {
             RadioCardPopupBlockBuilderExtension::AddRadioCard(b, ERadioCardBlockPosition::MiddleCenter).Apply();
         },
         &Is<RadioCardPopupWidget>},
        {"NamedCaption",
         [](IPopupBuilder& b) {
             NamedCaptionBlockBuilderExtension::AddNamedCaption(b, ENamedCaptionBlockPosition::BottomCenter).Apply();
         },
         &Is<NamedCaptionPopupWidget>},
        {"IconBackground",
         [](IPopupBuilder& b) {
             // This row and the next call functions of the same name. The extension class and the
             // position enum tell them apart, and each must lead to its own widget class.
             IconBackgroundPopupBlockBuilderExtension::AddBackgroundIcon(b, EIconBackgroundBlockPosition::TopCenter)
                 .Apply();
         },
         &Is<IconBackgroundPopupWidget>},
        {"ImageBackground",
         [](IPopupBuilder& b) {
             ImageBackgroundPopupBlockBuilderExtension::AddBackgroundIcon(b, EImageBackgroundBlockPosition::TopCenter)
                 .Apply();
         },
         &Is<ImageBackgroundPopupWidget>},
        {"Stars",
         [](IPopupBuilder& b) { StarsBlockBuilderExtension::AddStars(b, EStarsBlockPosition::BehindIcon).Apply(); },
         &Is<Dudero::StarsPopupWidget>},
        {"IconUpgrade",
         [](IPopupBuilder& b) {
             IconUpgradePopupBlockBuilderExtension::AddIconUpgrades(b, EIconUpgradeBlockPosition::Top).Apply();
         },
         &Is<Ecs::Duderos::IconUpgradePopupWidget>},
        {"Button", &AddButtonOf<EPopupButtonType::Button>, &Is<ButtonPopupWidget>},
        {"PriceButton", &AddButtonOf<EPopupButtonType::PriceButton>, &Is<PriceButtonPopupWidget>},
        {"IconButton", &AddButtonOf<EPopupButtonType::IconButton>, &Is<IconButtonPopupWidget>},
        {"DiscountButton", &AddButtonOf<EPopupButtonType::DiscountButton>, &Is<DiscountButtonPopupWidget>},
        {"LastBigButton", &AddButtonOf<EPopupButtonType::LastBigButton>, &Is<BigPriceButtonPopupWidget>},
        {"AdvertiseButtonWithIcon", &AddButtonOf<EPopupButtonType::AdvertiseButtonWithIcon>,
         &Is<Ecs::Duderos::AdvertiseButtonWithIconWidget>},
    };
    return kinds;
}

// Shown: its element visible and active, its object on, under a place of the panel that is on.
std::string NotShown(DuderoEntity& widget) {
    // The checks run from the element to the object to the panel, and the first one that fails
    // gives the reason, so a failing test names the nearest cause.
    SceneObject& object = WidgetObject(widget);
    if (!widget.isVisible() || !widget.isActive()) return "its element is hidden";
    // Takes the parents into account too. A widget that is on under a place that is off fails
    // here, which is why the place found below needs no check of its own.
    if (!object.ActiveInHierarchy()) return "its object is off";
    // The search starts at the parent, so the widget can't count as its own place, and climbs as
    // far as needed, because a widget may sit in a row inside the place.
    const SceneObject* place = object.Parent();
    while (place != nullptr && place->GetBehaviour<APopupPositionBehaviour>() == nullptr) place = place->Parent();
    // The climb passed the topmost object without meeting a position behaviour.
    if (place == nullptr) return "it is under no place of the panel";
    return "";
}

// All kinds run in one scene, one after another, so widgets and panel places are used again. That
// also tests that a closed popup leaves nothing behind for the next.
TEST_F(GameplayPopups, APopupOfEachBlockKindShowsItsWidgetInItsPlace) {
    for (const BlockKind& kind : Kinds()) {
        // Adds the kind's name to each failure inside this turn of the loop, since the line number
        // alone would not tell the kinds apart.
        SCOPED_TRACE(kind.name);
        kind.add(Builder().Create());
        Builder().Flush(true, false);
        // The widgets are looked up after these frames, once the window has opened and the
        // visibility changes have been carried out.
        Frames();
        for (int i = 0; i < kind.blocks; ++i) {
            DuderoEntity* widget = Widget(i);
            // An assertion, because the next line dereferences the widget. It ends the whole test,
            // so the kinds after a missing widget are not tried.
            ASSERT_NE(widget, nullptr) << "no widget shows block " << i;
            EXPECT_EQ(NotShown(*widget), "") << i;
        }
        // Widget 0 is known to exist here, as the loop above has run at least once and asserted
        // it.
        EXPECT_TRUE(kind.shownBy(Object(*Widget(0))))
            << "another widget shows the block: " << Object(*Widget(0)).Name();
        // Looks one past the last expected widget. The background row, with 1 block, runs right
        // after the close button row, with 2, so a leftover at index 1 would be caught here.
        EXPECT_EQ(Widget(kind.blocks), nullptr);
        // The popup has to be closed, and the frames below run, before the next Create. Otherwise
        // the next kind would be built while this popup is still in the stack.
        scene.Resolve<Tarvesk::Windows::IWindowOpener>().BackWindow();
        Frames();
    }
    // Covers all kinds together, and warnings pass. It stands outside the trace, so a failure
    // shows the logged text without naming the kind.
    for (const Platform::LogCapture::Line& line : startLog.Lines())
        EXPECT_TRUE(line.level < Platform::ELogLevel::Error) << line.text;
}

// The blocks of one popup each take a widget of their own, in block order; buttons share their row.
TEST_F(GameplayPopups, APopupShowsEveryBlockItHolds) {
    IPopupBuilder& builder = Builder().Create();
    LabelPopupBlockBuilderExtension::AddLabel(builder, ETextBlockPosition::MiddleCenterCaption).Apply();
    IconPopupBlockBuilderExtension::AddIcon(builder, EIconBlockPosition::TopCenter).Apply();
    // Takes two indices, 2 for the button and 3 for its background, which moves the two buttons
    // below to 4 and 5.
    ClosePopupBlockBuilderExtension::AddCloseButton(builder, true, ECloseButtonBlockPosition::TopRight).Apply();
    AddButtonOf<EPopupButtonType::Button>(builder);
    AddButtonOf<EPopupButtonType::Button>(builder);
    builder.Flush(true, false);
    Frames();
    // Five calls add six blocks: text, icon, close button, background and two buttons. All are
    // checked for null here, so the lines below may dereference them.
    for (int i = 0; i < 6; ++i) {
        DuderoEntity* widget = Widget(i);
        ASSERT_NE(widget, nullptr) << i;
        EXPECT_EQ(NotShown(*widget), "") << i;
    }
    // The classes are checked by index, so the right widgets in a wrong order fail as well.
    EXPECT_TRUE(Is<View::TextPopupWidget>(Object(*Widget(0))));
    EXPECT_TRUE(Is<View::IconPopupWidget>(Object(*Widget(1))));
    EXPECT_TRUE(Is<View::CloseButtonPopupWidget>(Object(*Widget(2))));
    EXPECT_TRUE(Is<View::CloseBackgroundPopupWidget>(Object(*Widget(3))));
    // The same parent object means the same row. Being under the same kind of place would not be
    // enough.
    EXPECT_EQ(Object(*Widget(4)).Parent(), Object(*Widget(5)).Parent());
    // Two buttons share the row's narrow width.
    EXPECT_FLOAT_EQ(Object(*Widget(4)).GetBehaviour<Platform::Ui::RectTransform>()->Size().x, 310.0f);
}

// The aura popup and its offer as the scene binds them, over the shipped penalties and products: an
// aura without a penalty row explains itself with an OK button, and thirst's heal product offers its
// bottle of water for an advert and for coins.
TEST_F(GameplayPopups, ATappedAuraExplainsItselfAndThirstOffersItsHealProduct) {
    // Goes through the scene's own popup binding and not the builder, so the blocks counted below
    // are the ones the aura popup chooses itself.
    scene.Resolve<Ui::Hud::IAuraInfoPopup>().Show(Ecs::Umpire::AuraId("Aura.Bleeding"));
    Frames();
    for (int i = 0; i < 6; ++i) {
        DuderoEntity* widget = Widget(i);
        ASSERT_NE(widget, nullptr) << "no widget shows block " << i;
        EXPECT_EQ(NotShown(*widget), "") << i;
    }
    // Exactly six blocks: a seventh would mean that the popup added something for a penalty this
    // aura does not have.
    EXPECT_EQ(Widget(6), nullptr);
    // Closes the aura popup before the offer is asked for, so the two halves of the test don't
    // overlap.
    scene.Resolve<Tarvesk::Windows::IWindowOpener>().BackWindow();
    Frames();

    // The shipped cohort rows pick the products; the player is in the default cohort.
    SharedEntity* player = project.Resolve<SharedContext>().CreateEntity();
    // The player entity and its cohort must be in place before OpenPanel, since the offer's
    // products are picked by them.
    player->isPlayer(true);
    player->AddCohort({TradeImplementation::ECohortType::Default, {}});
    scene.Resolve<Ui::Auras::PenaltyInfoPanelFiller>().OpenPanel(Ecs::Umpire::AuraId("Penalty.Thirst.0"),
                                                                 Zelk::Storekeeper::ItemId("WaterBottle"));
    // No frames run between OpenPanel and this query, so the offer is read as the deferred message
    // that carries it, before any window shows it.
    const auto offers = GetEntitiesWithType(scene.Resolve<Contexts>().deferredMessage(),
                                            Ecs::DeferredMessage::EDeferredMessageType::PopupGenericFullscreen)
                            .ToVector();
    // Guards the access to the first element below, and also fails if the offer was queued twice.
    ASSERT_EQ(offers.size(), 1u);
    // A reference into the message's component, not a copy, so the message entity must stay alive
    // while it is read.
    const Ui::Windows::PopupFillData& offer = *offers[0]->popupFillData().Value;
    // The image is optional. Comparing with a filled optional makes a missing image fail the check
    // without dereferencing it.
    EXPECT_EQ(offer.DataIcon.Image, std::optional<std::string>("WaterBottle"));
    // Both buttons are compared by text key, so the check does not depend on the language or on
    // the wording of the translation.
    EXPECT_EQ(offer.AdvertiseButtonData.Key, "Ui.Buttons.Watch");
    EXPECT_EQ(offer.PriceDataButton.Key, "Ui.Buttons.Buy");
    // The price is held as text, so it is compared with a string and the format counts as well as
    // the number.
    EXPECT_EQ(offer.PriceDataButton.Count, "15");
    for (const Platform::LogCapture::Line& line : startLog.Lines())
        EXPECT_TRUE(line.level < Platform::ELogLevel::Error) << line.text;
}

} // namespace

} // namespace GameplayPopupTest
