// Popups of real blocks on the real widget pools: what each block writes, where its container puts
// and sizes it, how widgets are named, reused and given back, one press per showing, and the
// ready-made popups.

#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/ui/Label.h"
#include "services/localization/ILocalization.h"
#include "support/engine/HeadlessEngine.h"
#include "support/ui/framework/popups/PooledPopupScene.h"
#include "support/ui/framework/popups/PricedProduct.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/popups/PopupBuilder.h"
#include "ui/framework/popups/PopupPanel.h"
#include "ui/framework/popups/PopupPresets.h"
#include "ui/framework/popups/behaviours/PopupPositionBehaviours.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/ItemPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/popups/pools/PopupWidgetPoolProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PopupBlocksTest {
namespace {

using namespace Ui::Popup;
using PopupTests::PooledPopupScene;
using Ui::Styles::EUiButtonType;

using Kept = PopupTests::KeptPopup;

// Builds popups from blocks, shows them and checks the widgets that the pools hand out. A block
// says what a widget holds, a container takes the blocks that fit it and places and sizes their
// widgets, and a pool lends a widget and takes it back when the popup closes. Tests fill the
// builder, flush it and run a few frames, after which a widget is found by the index of its block.
// Later fixtures try containers without a popup and the ready-made popups, which share this
// fixture and its list of presses.
class PopupBlocks : public ::testing::Test {
protected:
    IPopupBuilder& Create() { return s.popup.Builder().Create(); }
    // Flushes at once and runs the popup open.
    void Show() {
        s.popup.Builder().Flush(true, false);
        s.Frames(3);
    }
    std::string Top() const { return s.popup.Top(); }
    PopupAction Count(const std::string& name) {
        // The name is captured by copy, because the action runs after the argument has gone. The
        // actions write to one list, so tests see their order as well as their number.
        return [this, name] { presses.push_back(name); };
    }

    PooledPopupScene s;
    std::vector<std::string> presses;
};

TEST_F(PopupBlocks, AButtonWithoutCaptionKeepsTheCaptionAndSoundItsWidgetHad) {
    ButtonPopupBlockBuilderExtension::AddButton(Create(), EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel("First", true)
        .SetSoundId(Audio::SoundId("Click"));
    Show();
    // The address is kept so that the next showing can prove it reuses this very widget; without
    // that, the kept caption and sound would show nothing.
    DuderoEntity* first = &s.Widget(0);
    EXPECT_EQ(first->localizationValue().Value, "First");
    EXPECT_EQ(first->sound().Value, Audio::SoundId("Click"));
    s.popup.Back();
    s.Frames(3);

    ButtonPopupBlockBuilderExtension::AddButton(Create(), EPopupButtonType::Button, EButtonBlockPosition::Bottom);
    Show();
    ASSERT_EQ(&s.Widget(0), first) << "the widget returned last is reused";
    EXPECT_EQ(first->localizationValue().Value, "First");
    EXPECT_EQ(first->sound().Value, Audio::SoundId("Click"));
    // Nothing set a level or a style, so the button has the defaults, -1 and orange.
    EXPECT_EQ(first->level().Value, -1);
    EXPECT_EQ(first->buttonStyle().Value, EUiButtonType::Orange);
    s.popup.Back();
    s.Frames(3);

    ButtonPopupBlockBuilderExtension::AddButton(Create(), EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel("Ui.Buttons.Third", false)
        .SetSoundId(Audio::SoundId::None());
    Show();
    EXPECT_EQ(first->localizationKey().Value, "Ui.Buttons.Third");
    EXPECT_EQ(first->sound().Value, Audio::SoundId("Click")) << "None leaves the sound as it was";
}

TEST_F(PopupBlocks, APressClosesThePopupThenRunsTheActionsInOrder) {
    ButtonPopupBlockBuilderExtension::AddButton(Create(), EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel("Go", true)
        .SetAction(Count("a"))
        .SetAction(Count("b"));
    Show();
    ASSERT_EQ(Top(), "Popup");
    DuderoEntity& button = s.Widget(0);
    ASSERT_EQ(button.onClickedSubscribers().List.size(), 3u) << "the close, then a and b";
    PooledPopupScene::Press(button);
    // The actions run inside the press, before a frame has passed, while the window needs frames
    // to go. So the presses are read before the frames and the top window after them.
    EXPECT_EQ(presses, (std::vector<std::string>{"a", "b"}));
    s.Frames(3);
    EXPECT_EQ(Top(), "Main");
}

TEST_F(PopupBlocks, AHiddenCrossStillLeavesABackgroundThatCloses) {
    // One call yields two widgets, the cross at index 0 and a background at index 1. The false
    // hides the cross only; the background still closes the popup and runs the action.
    ClosePopupBlockBuilderExtension::AddCloseButton(Create(), false, ECloseButtonBlockPosition::TopRight)
        .SetAction(Count("closed"));
    Show();
    DuderoEntity& cross = s.Widget(0);
    DuderoEntity& background = s.Widget(1);
    EXPECT_FALSE(cross.isVisible());
    EXPECT_TRUE(background.isVisible());
    PooledPopupScene::Press(background);
    s.Frames(3);
    EXPECT_EQ(Top(), "Main");
    EXPECT_EQ(presses, (std::vector<std::string>{"closed"}));
}

TEST_F(PopupBlocks, ABackgroundAloneRunsItsActionOnEveryTapAndStays) {
    // With no close block in the popup a tap on the background closes nothing, so both taps count
    // and the popup stays. Buttons differ: their action runs once per showing.
    BackgroundBlockBuilderExtension::AddBackground(Create()).SetAction(Count("tap")).ShowButton(false);
    Show();
    PooledPopupScene::Press(s.Widget(0));
    PooledPopupScene::Press(s.Widget(0));
    s.Frames(3);
    EXPECT_EQ(Top(), "Popup");
    EXPECT_EQ(presses, (std::vector<std::string>{"tap", "tap"}));
}

TEST_F(PopupBlocks, ButtonFieldsAndTypes) {
    IPopupBuilder& popup = Create();
    ButtonPopupBuilder discount = ButtonPopupBlockBuilderExtension::AddButton(popup, EPopupButtonType::DiscountButton,
                                                                              EButtonBlockPosition::Bottom)
                                      .SetDiscount(Ecs::Offers::EDiscount::P25);
    // The discount turns into an icon name: P25 gives "Discount.P25".
    EXPECT_EQ(discount.Block().Icon, "Discount.P25");
    EXPECT_EQ(discount.Block().Type(), EPopupBlock::DiscountButton);
    const std::pair<EPopupButtonType, EPopupBlock> types[] = {
        {EPopupButtonType::Button, EPopupBlock::Button},
        {EPopupButtonType::PriceButton, EPopupBlock::PriceButton},
        {EPopupButtonType::IconButton, EPopupBlock::IconButton},
        {EPopupButtonType::LastBigButton, EPopupBlock::LastBigButton},
        {EPopupButtonType::AdvertiseButtonWithIcon, EPopupBlock::AdvertiseButtonWithIcon},
    };
    // The discount button went through the builder above; these five types go through SetType on
    // blocks of their own, which are not added to the popup. That is why the popup still has one
    // block below.
    for (const auto& [type, block] : types) {
        ButtonPopupBlock button;
        button.SetType(type);
        EXPECT_EQ(button.Type(), block);
    }
    ButtonPopupBlock button;
    try {
        // A value outside the enum must throw and not leave the block with some earlier type.
        button.SetType(static_cast<EPopupButtonType>(6));
        FAIL() << "6 is no button type";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "type");
    }
    EXPECT_EQ(popup.Current()->Blocks.size(), 1u);
    // Flushing ends the building, so there is no current popup that could take a block. Adding one
    // must throw instead of changing the popup already handed over.
    s.popup.Builder().Flush(false, false);
    EXPECT_THROW(BackgroundBlockBuilderExtension::AddBackground(s.popup.Builder()), Platform::Exception)
        << "no popup is being built";
}

TEST_F(PopupBlocks, AnIconWritesItsValues) {
    IconPopupBlockBuilderExtension::AddIcon(Create(), EIconBlockPosition::TopCenter)
        .SetIcon("Wood")
        .SetCount(3)
        .SetIconSize(EIconPopupIconSize::x512);
    Show();
    DuderoEntity& icon = s.Widget(0);
    EXPECT_EQ(icon.index().Value, -1) << "label size None";
    EXPECT_TRUE(icon.boolean().Value) << "auto-hide";
    EXPECT_EQ(icon.iconId().Value, "Wood");
    EXPECT_EQ(icon.level().Value, 3);
    // No colour was set, so a fully clear one is written. Widgets are reused, and one that was
    // left alone could keep the colour of the icon before it.
    EXPECT_EQ(icon.color().Value, (Platform::Color{0.0f, 0.0f, 0.0f, 0.0f}));
    // The outer rectangle is two thirds of the icon size, 512 / 1.5 = 341.33, while the inner
    // container has the full 512.
    EXPECT_NEAR(PopupTests::Rect(s.icon->Owner()).Size().x, 341.333f, 0.01f);
    EXPECT_NEAR(PopupTests::Rect(*s.icon->Container).Size().y, 512.0f, 0.01f);
    EXPECT_EQ(PooledPopupScene::Object(icon).Parent(), s.icon->Container.Get())
        << "the widget goes into the inner square";
}

TEST_F(PopupBlocks, AClearTextTakesItsContainersStyleAndASetColourWins) {
    IPopupBuilder& popup = Create();
    LabelPopupBlockBuilderExtension::AddLabel(popup, ETextBlockPosition::BottomCenter).SetString("Plain");
    const Platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    LabelPopupBlockBuilderExtension::AddLabel(popup, ETextBlockPosition::BottomCenter).SetLabel("Ui.Red").SetColor(red);
    Show();
    // Both texts ask for the same position and land in one container, so both labels take its size
    // of 30 and its orange. The red of the second is not on its label at this point but on the
    // entity, which is checked below.
    for (std::size_t i : {0u, 1u}) {
        DuderoEntity& text = s.Widget(i);
        EXPECT_EQ(PooledPopupScene::Object(text).Parent(), &s.bottomTexts[0]->Owner()) << "the first container wins";
        const auto* label = PooledPopupScene::Object(text).Child(0).GetBehaviour<Platform::Ui::Label>();
        EXPECT_EQ(label->FontSize(), 30);
        EXPECT_EQ(label->GetColor(), PooledPopupScene::StyleOrange);
    }
    EXPECT_EQ(s.Widget(0).localizationValue().Value, "Plain");
    // The colour is read only if there is one: the plain text may have none, and it must not be
    // red either way.
    EXPECT_FALSE(s.Widget(0).hasColor() && s.Widget(0).color().Value == red);
    EXPECT_EQ(s.Widget(1).localizationKey().Value, "Ui.Red");
    EXPECT_EQ(s.Widget(1).color().Value, red);
    EXPECT_FALSE(s.bottomTexts[1]->Owner().ActiveSelf()) << "the second text container stays hidden";
}

TEST_F(PopupBlocks, AnAutoClosingTimerClosesBetween29And30SecondsRunningItsActions) {
    TimerPopupBlockBuilderExtension::AddTimer(Create(), ETimerBlockPosition::MiddleCenter)
        .SetTime(30)
        .SetAutoClose(true)
        .SetLabel("Left", true)
        .SetDescription("Ui.Wait", false);
    Show();
    DuderoEntity& timer = s.Widget(0);
    EXPECT_EQ(timer.timer().Duration, 30.0);
    EXPECT_EQ(timer.timer().Timestamp, s.clock.now);
    EXPECT_FLOAT_EQ(timer.float_().Value, 140.0f);
    // The timer ends 30.5 seconds after the whole second in which it began. Counted from that
    // whole second, the first reading is 30.5, cut to 30.
    const double shown = s.clock.now; // half a second into a whole second
    s.ElementSystems();
    EXPECT_EQ(timer.time().Value, 30);

    // The clock now stands 29.75 past the whole second of the start, so it is still in second 29.
    // That leaves 30.5 - 29 = 1.5, shown as 1, and the popup has to stay open through the three
    // frames.
    s.clock.now = shown + 29.25;
    s.ElementSystems();
    s.Frames(3);
    EXPECT_EQ(timer.time().Value, 1);
    EXPECT_EQ(Top(), "Popup");
    s.clock.now = shown + 29.5; // the clock's next whole second leaves half a second: shown as 0
    s.ElementSystems();
    s.ElementSystems();
    s.Frames(3);
    EXPECT_EQ(Top(), "Main");
}

} // namespace

namespace {

// Pools: widgets built once, reused last-returned-first, named by block index, given back clean.
TEST_F(PopupBlocks, WidgetsAreBuiltOnceReusedAndNamedByTheirBlock) {
    // The blocks get the indices 0, 1 and 2 in the order in which they are added, and the index
    // becomes the last part of the widget's name.
    IPopupBuilder& popup = Create();
    LabelPopupBlockBuilderExtension::AddLabel(popup, ETextBlockPosition::MiddleCenterCaption).SetString("Title");
    ButtonPopupBlockBuilderExtension::AddButton(popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetAction(Count("one"));
    ButtonPopupBlockBuilderExtension::AddButton(popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom);
    Show();
    DuderoEntity& third = s.Widget(2);
    EXPECT_EQ(third.name().Value, "Root.Popup.PopupPanel.2");
    EXPECT_EQ(third.popupBlockType().Type, EPopupBlock::Button);
    EXPECT_NE(&s.Widget(1), &third) << "two buttons, two widgets";
    // The two buttons share their row at 310 each; the caption sits in another container and does
    // not count.
    EXPECT_EQ(PooledPopupScene::Width(s.Widget(1)), 310.0f);
    EXPECT_EQ(PooledPopupScene::Width(third), 310.0f);
    s.popup.Back();
    s.Frames(3);
    // Giving a widget back undoes what tied it to the popup: its name, its block type, its
    // subscribers and its active object. A name left behind would let a later popup find the wrong
    // widget for its block 2.
    EXPECT_EQ(Ecs::Duderos::DuderoContextExtensions::Find(s.popup.scene.dudero, "Root.Popup.PopupPanel.2"), nullptr);
    EXPECT_FALSE(third.hasPopupBlockType());
    EXPECT_TRUE(third.onClickedSubscribers().List.empty()) << "a returned button keeps no subscriber";
    EXPECT_FALSE(PooledPopupScene::Object(third).ActiveSelf());

    ButtonPopupBlockBuilderExtension::AddButton(Create(), EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetAction(Count("again"));
    Show();
    // The last button of the old popup went back after the first one, so it is the next to be
    // handed out.
    ASSERT_EQ(&s.Widget(0), &third) << "the widget returned last comes first";
    EXPECT_EQ(PooledPopupScene::Width(third), 570.0f) << "one button is wide";
    EXPECT_EQ(third.onClickedSubscribers().List.size(), 2u) << "only the new block's close and action";
}

TEST_F(PopupBlocks, TheProviderReportsAMissingPoolBeforeAMissingContainer) {
    // An empty popup is shown to bring up the panel, so that the provider can then be called
    // directly.
    s.popup.Show(std::make_shared<PopupData>());
    IPopupWidgetPool& provider = s.popup.scene.container.Resolve<IPopupWidgetPool>();
    const std::string parent = "Root.Popup.PopupPanel";
    // Turns the outcome of a Get into text. When nothing is thrown it gives "no error", which
    // fails the comparison with a readable message.
    const auto message = [&](IPopupBlock& block) {
        try {
            provider.Get(block, "0", parent);
        } catch (const Platform::Exception& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    NamedCaptionPopupBlock noPoolNoContainer;
    // This block has neither a pool nor a container, so its message shows which of the two is
    // checked first. The icon after it has a pool but no container at MiddleLeft, and so gets as
    // far as the second check.
    EXPECT_EQ(message(noPoolNoContainer), "No pool for [Ui.Popup.NamedCaptionPopupBlock]!");
    IconPopupBlock elsewhere;
    elsewhere.Position = EIconBlockPosition::MiddleLeft;
    EXPECT_EQ(message(elsewhere), "no container for [Icon]");

    DuderoEntity& stranger = *Ecs::Duderos::DuderoContextExtensions::Find(s.popup.scene.dudero, parent);
    // The pool for a return is chosen by the block type on the entity. The panel's own entity is
    // given the RadioCard type here, for which there is no pool.
    stranger.AddPopupBlockType(EPopupBlock::RadioCard);
    try {
        provider.Return(stranger);
        ADD_FAILURE() << "no radio card pool";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "No pool for [RadioCard]!");
    }
}

// Fails in its Set, as a block paired with the wrong container does.
class ThrowingButton final : public IPopupBlock {
public:
    // Claiming the Button type makes the provider turn to the button pool, so the failure in Set
    // comes when a pooled widget is already in hand.
    EPopupBlock Type() const override { return EPopupBlock::Button; }
    void Set(DuderoEntity&, APopupPositionBehaviour*) override { throw Platform::Exception("set failed"); }
    EButtonBlockPosition Position = EButtonBlockPosition::Bottom;
};

// The container is typed on ThrowingButton, so the real button block later in the test passes it
// by and goes to the button container of the scene.
class ButtonPlace final : public Ui::Popup::Behaviours::APlacedPositionBehaviour<ThrowingButton, EButtonBlockPosition> {
};

TEST_F(PopupBlocks, ABlockWhoseSetThrowsGivesItsWidgetBack) {
    s.popup.Show(std::make_shared<PopupData>());
    IPopupWidgetPool& provider = s.popup.scene.container.Resolve<IPopupWidgetPool>();
    auto& extra = s.buttons->Owner().Parent()->CreateChild("Throwing").AddBehaviour<ButtonPlace>();
    extra.Type = EPopupBlock::Button;
    // The list is copied, changed and set again as a whole. The new container goes to the front,
    // because the first one that accepts a block gets it.
    auto containers = s.popup.Presenter().Containers.Value();
    containers.insert(containers.begin(), PopupTests::RefTo<APopupPositionBehaviour>(extra));
    s.popup.Presenter().Containers.Value(containers);

    ThrowingButton block;
    EXPECT_THROW(provider.Get(block, "4", "Root.Popup.PopupPanel"), Platform::Exception);
    EXPECT_EQ(Ecs::Duderos::DuderoContextExtensions::Find(s.popup.scene.dudero, "Root.Popup.PopupPanel.4"), nullptr)
        << "the name is free for the next popup";
    // An ordinary button now asks for the same index from the same pool, which works only if the
    // failed attempt let go of both the name and the widget.
    ButtonPopupBlock button;
    button.Actions.push_back(Count("b"));
    DuderoEntity& widget = provider.Get(button, "4", "Root.Popup.PopupPanel");
    EXPECT_EQ(widget.name().Value, "Root.Popup.PopupPanel.4");
    // The list of actions was filled by hand with b alone and has no close in it, so a second
    // subscriber could only be a leftover.
    EXPECT_EQ(widget.onClickedSubscribers().List.size(), 1u) << "the failed block left no subscriber";
}

TEST_F(PopupBlocks, TwoPoolsOfOneTypeFailTheProvider) {
    auto& container = s.popup.scene.container;
    // The scene's container already has a text pool, so this one is the second of its type. The
    // provider chooses pools by type and has to refuse the pair when it is built, not when a text
    // is first asked for.
    TextWidgetPool second{container.Resolve<TextWidgetFactory>(), s.popup.scene.dudero,
                          container.Resolve<Imra::SimpleUi::ICanvasProvider>()};
    std::vector<IPopupWidgetSubPool*> pools = container.ResolveAll<IPopupWidgetSubPool>();
    pools.push_back(&second);
    EXPECT_THROW(PopupWidgetPoolProvider({pools, s.popup.Presenter()}), Platform::Exception);
}

// One press per showing.
TEST_F(PopupBlocks, ABuyPressedTwiceBeforeThePopupClosedBuysOnce) {
    // This builder keeps the data it has built, so the same popup can be shown twice below.
    Kept popup{s.popup.scene.container.Resolve<Tarvesk::Windows::IWindowOpener>()};
    popup.Create();
    ButtonPopupBlockBuilderExtension::AddButton(popup, EPopupButtonType::PriceButton, EButtonBlockPosition::Bottom)
        .SetAction(Count("buy"));
    ButtonPopupBlockBuilderExtension::AddButton(popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetAction(Count("other"));
    ClosePopupBlockBuilderExtension::AddCloseButton(popup, true, ECloseButtonBlockPosition::TopRight)
        .SetAction(Count("cross"));
    s.popup.Show(popup.data);
    s.Frames(3);
    DuderoEntity& buy = s.Widget(0);
    DuderoEntity& other = s.Widget(1);
    DuderoEntity& cross = s.Widget(2);
    // A double tap: both presses land before the back transition has run.
    PooledPopupScene::Press(buy);
    PooledPopupScene::Press(buy);
    // The first press has used up the showing. The second buy, the other button and the cross run
    // no action any more, only their close.
    PooledPopupScene::Press(other);
    PooledPopupScene::Press(cross);
    EXPECT_EQ(presses, (std::vector<std::string>{"buy"}));
    s.Frames(3);
    EXPECT_EQ(Top(), "Main") << "the later presses still closed";

    // The same data is shown again, so the limit has to belong to the showing and not to the data
    // or its blocks.
    s.popup.Show(popup.data);
    s.Frames(3);
    PooledPopupScene::Press(s.Widget(1));
    EXPECT_EQ(presses, (std::vector<std::string>{"buy", "other"})) << "a new showing acts again";
}

} // namespace

namespace {

using PopupTests::Rect;

// Containers on their own: the button rows' widths, the icons' squares, what each accepts.
class PopupContainers : public ::testing::Test {
protected:
    Platform::Engine::SceneObject& Object(const char* name) {
        Platform::Engine::SceneObject& object = engine.host.CreateObject(name);
        // Rect is called for its effect and its result is dropped; the objects in these tests pass
        // through it before a container sizes them.
        Rect(object);
        return object;
    }
    // Builds a row with the given number of buttons, lets the container TRow share out the width
    // and returns the widths in child order. The objects are new in each call, so rows do not
    // affect one another.
    template <class TRow>
    std::vector<float> Row(int buttons) {
        Platform::Engine::SceneObject& object = Object("Row");
        auto& row = object.AddBehaviour<TRow>();
        for (int i = 0; i < buttons; ++i) Rect(object.CreateChild("Button" + std::to_string(i)));
        row.Set();
        std::vector<float> widths;
        for (std::size_t i = 0; i < object.ChildCount(); ++i) widths.push_back(Rect(object.Child(i)).Size().x);
        return widths;
    }

    Support::Engine::HeadlessEngine engine;
};

TEST_F(PopupContainers, ButtonRowsShareTheirWidth) {
    EXPECT_EQ(Row<Ui::Popup::Behaviours::PopupButtonPositionBehaviour>(1), (std::vector<float>{570.0f}));
    EXPECT_EQ(Row<Ui::Popup::Behaviours::PopupButtonPositionBehaviour>(2), (std::vector<float>{310.0f, 310.0f}));
    // Here the last button gets 570, as if it were alone in its row, while the two before it share
    // at 310 each.
    EXPECT_EQ(Row<Ui::Popup::Behaviours::PopupBigLastButtonPositionBehaviour>(3),
              (std::vector<float>{310.0f, 310.0f, 570.0f}));
}

TEST_F(PopupContainers, IconsSizeTheirSquaresAndAnEmptyContainerOnlyItself) {
    Platform::Engine::SceneObject& object = Object("Icon");
    auto& icon = object.AddBehaviour<Ui::Popup::Behaviours::PopupIconPositionBehaviour>();
    Platform::Engine::SceneObject& inner = object.CreateChild("Inner");
    Rect(inner);
    // The inner object has to be set before SetHeight, which sizes both squares in one call: 512
    // inside and 341.33 outside.
    icon.Container = inner.GetRef();
    icon.SetHeight(512.0f);
    EXPECT_NEAR(Rect(object).Size().x, 341.33f, 0.01f);
    EXPECT_NEAR(Rect(object).Size().y, 341.33f, 0.01f);
    EXPECT_EQ(Rect(inner).Size(), (Platform::Vector2{512.0f, 512.0f}));

    Platform::Engine::SceneObject& lone = Object("Background");
    // No inner object is set here, so the container is its own target: its square becomes 280 /
    // 1.5 = 186.67 and the child keeps its width of 7.
    auto& background = lone.AddBehaviour<Ui::Popup::Behaviours::PopupIconBackgroundPositionBehaviour>();
    Platform::Engine::SceneObject& untouched = lone.CreateChild("Untouched");
    Rect(untouched).SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Horizontal, 7.0f);
    background.SetHeight(280.0f);
    EXPECT_NEAR(Rect(lone).Size().x, 186.67f, 0.01f);
    EXPECT_EQ(Rect(untouched).Size().x, 7.0f);
    EXPECT_EQ(&background.GetContainer(), &lone);

    Platform::Engine::SceneObject& wide = Object("Wide");
    auto& nonSquare = wide.AddBehaviour<Ui::Popup::Behaviours::PopupIconNonSquarePositionBehaviour>();
    // The result cannot be read off the enumerator's name: 170.67 by 58.67 is two thirds of 256 by
    // 88, not of 320 by 110.
    nonSquare.SetSize(IconSizeEnumToVec2(EIconPopupNonSquareSize::x320x110));
    EXPECT_NEAR(Rect(wide).Size().x, 170.67f, 0.01f);
    EXPECT_NEAR(Rect(wide).Size().y, 58.67f, 0.01f);
}

// A block derived from the non-square icon, which that container alone also takes.
class DerivedNonSquare final : public NonSquareIconPopupBlock {};

TEST_F(PopupContainers, EachTakesItsOwnClassTypeAndPosition) {
    auto& text = Object("Text").AddBehaviour<Ui::Popup::Behaviours::PopupTextPositionBehaviour>();
    text.Type = EPopupBlock::Text;
    text.Position = ETextBlockPosition::BottomCenter;
    TextPopupBlock bottom;
    bottom.Position = ETextBlockPosition::BottomCenter;
    // This text keeps its default position, which is not BottomCenter, so the position alone tells
    // it from the block above.
    TextPopupBlock caption;
    EXPECT_TRUE(text.Accepts(bottom));
    EXPECT_FALSE(text.Accepts(caption));
    // Class and position still fit, so the refusal comes from the container's type alone.
    text.Type = EPopupBlock::Icon;
    EXPECT_FALSE(text.Accepts(bottom)) << "the type must match too";

    auto& wide = Object("Wide").AddBehaviour<Ui::Popup::Behaviours::PopupIconNonSquarePositionBehaviour>();
    wide.Type = EPopupBlock::ColorizableIcon;
    auto& squareBackground = Object("Square").AddBehaviour<Ui::Popup::Behaviours::PopupBackgroundPositionBehaviour>();
    squareBackground.Type = EPopupBlock::Background;
    // No position is set on either side, so block and container meet at their defaults. What is
    // tested is that a subclass passes the check on the class.
    DerivedNonSquare derived;
    BackgroundPopupBlock background;
    EXPECT_TRUE(wide.Accepts(derived));
    EXPECT_TRUE(squareBackground.Accepts(background));

    auto& timer = Object("Timer").AddBehaviour<Ui::Popup::Behaviours::PopupTimerPositionBehaviour>();
    // A timer normally goes into the container's own object. ToText asks for a place in a text
    // widget instead, and with none there it must throw and not fall back to the container.
    EXPECT_EQ(&timer.GetContainer(), &timer.Owner());
    timer.Position = ETimerBlockPosition::ToText;
    EXPECT_THROW(timer.GetContainer(), Platform::Exception) << "no text widget to put the timer in";
}

TEST_F(PopupContainers, AnIconOnABackgroundWithoutColourWritesAClearOneAndSizesByItsBackground) {
    Platform::Engine::SceneObject& object = Object("Background");
    auto& place = object.AddBehaviour<Ui::Popup::Behaviours::PopupIconBackgroundPositionBehaviour>();
    IconBackgroundPopupBlock block;
    DuderoContext dudero;
    DuderoEntity* widget = dudero.CreateEntity();
    // Set writes the widget and also sizes the container it is given. The 186.67 is two thirds of
    // 280; the level of 160 is a separate value and not the source of that size.
    block.Set(*widget, &place);
    EXPECT_EQ(widget->color().Value, (Platform::Color{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(widget->level().Value, 160);
    EXPECT_NEAR(Rect(object).Size().x, 186.67f, 0.01f);
    // The entity is destroyed before the context that created it goes out of scope.
    widget->Destroy();
}

TEST_F(PopupContainers, ABlockInTheWrongContainerIsAClearError) {
    auto& text = Object("Text").AddBehaviour<Ui::Popup::Behaviours::PopupTextPositionBehaviour>();
    ButtonPopupBlock button;
    DuderoContext dudero;
    DuderoEntity* widget = dudero.CreateEntity();
    try {
        // The provider is bypassed here, so nothing has matched the block to a container. Set must
        // notice the mismatch itself, and its message must name the container class it expected.
        button.Set(*widget, &text);
        ADD_FAILURE() << "a text container takes no button";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("PopupButtonPositionBehaviour"), std::string::npos);
    }
    widget->Destroy();
}

} // namespace

namespace {

// Stands in for the shop by noting the ids that were bought. A callback is only checked for being
// there and is not called, so a purchase has no result in these tests.
class RecordingPurchaser final : public TradeImplementation::IProductPurchaser {
public:
    void Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent callback) override {
        bought.push_back(id.Value());
        withCallback = static_cast<bool>(callback);
    }
    void Buy(const Trade::ProductId& id, std::int32_t, TradeImplementation::PurchaseResultEvent callback) override {
        // The overload with a number drops it and forwards, so a purchase is noted once whichever
        // of the two is called.
        Buy(id, std::move(callback));
    }
    std::vector<std::string> bought;
    bool withCallback = false;
};

// Knows one text, the repair notice's format.
class RepairTexts final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view key) const override {
        if (key == "Ui.RepairComplete.Label") return Zelk::Localization::LocalizedText::Stored(_format);
        return Zelk::Localization::LocalizedText::Missing(std::string(key));
    }
    // The first argument is ignored, so both lookups give the same answer for a key.
    Zelk::Localization::LocalizedText Find(std::string_view, std::string_view key) const override { return Find(key); }

private:
    std::optional<std::string> _format{"Repaired by {0}%"};
};

class PopupPresets : public PopupBlocks {
protected:
    PopupPresetBuilder& Presets() {
        // The presets are built at first use and then kept. The member is declared after the
        // products, purchaser and texts it is built from, so it is destroyed before them.
        if (!_presets) _presets = std::make_unique<PopupPresetBuilder>(s.popup.Builder(), products, purchaser, texts);
        return *_presets;
    }
    // The ready-made popups are flushed by the preset or by the test's own call, so only the
    // frames are left to run; Show would flush a second time.
    void Open() { s.Frames(3); }

    TradeImplementation::ProductDatabase products;
    RecordingPurchaser purchaser;
    RepairTexts texts;

private:
    std::unique_ptr<PopupPresetBuilder> _presets;
};

TEST_F(PopupPresets, ConfirmShowsItsCaptionAndYesBeforeNo) {
    // Confirm hands back the builder without flushing it, so the caller decides when the popup
    // appears. Its blocks come as caption, yes and no, at indices 0, 1 and 2.
    PopupBuilderExtensions::Confirm(s.popup.Builder(), "Sure?", Count("yes"), Count("no")).Flush(true, false);
    Open();
    EXPECT_EQ(s.Widget(0).localizationValue().Value, "Sure?");
    EXPECT_EQ(PooledPopupScene::Object(s.Widget(0)).Parent(), &s.bottomTexts[0]->Owner());
    EXPECT_EQ(s.Widget(1).localizationValue().Value, "Yes");
    EXPECT_EQ(s.Widget(1).buttonStyle().Value, EUiButtonType::Orange);
    EXPECT_EQ(s.Widget(2).localizationValue().Value, "No");
    EXPECT_EQ(s.Widget(2).buttonStyle().Value, EUiButtonType::BlackOrange);
    EXPECT_EQ(PooledPopupScene::Width(s.Widget(1)), 310.0f);
    EXPECT_EQ(PooledPopupScene::Width(s.Widget(2)), 310.0f);
    PooledPopupScene::Press(s.Widget(1));
    EXPECT_EQ(presses, (std::vector<std::string>{"yes"}));
}

TEST_F(PopupPresets, CreateBuyShowsTheOutcomeAndItsPriceAndBuysOnce) {
    products.Add(Trade::ProductId("Product.Kit"),
                 std::make_shared<PopupTests::PricedProduct>(
                     "Product.Kit", 120.0,
                     Trade::Outcome(Trade::ItemRecord{Trade::TradeItemId("Kit"), Trade::ETradeItemType::Item, "", 5})));
    // The price of 120 becomes the level of the price button, and the five kits of the outcome
    // become the label "x" with level 5 on the icon. The text keys are made from the item id:
    // "Kit" gives "Kit.Name" and "Kit.Description".
    Presets().CreateBuy(Trade::ProductId("Product.Kit"));
    Open();
    ASSERT_EQ(Top(), "Popup");
    DuderoEntity& icon = s.Widget(0);
    EXPECT_EQ(icon.label().Value, "x");
    EXPECT_EQ(icon.level().Value, 5);
    EXPECT_EQ(icon.colorId().Value, Ui::Styles::ETextType::Lightblue);
    EXPECT_EQ(icon.index().Value, 0) << "the big label";
    EXPECT_EQ(s.Widget(1).localizationKey().Value, "Kit.Name");
    EXPECT_EQ(s.Widget(2).localizationKey().Value, "Kit.Description");
    // The price button is the sixth widget; a block added before it in the preset shifts this
    // index.
    DuderoEntity& price = s.Widget(5);
    EXPECT_EQ(price.popupBlockType().Type, EPopupBlock::PriceButton);
    EXPECT_EQ(price.level().Value, 120);
    EXPECT_EQ(price.sound().Value, Audio::SoundId("Coins"));
    // Both presses land before the frames run, yet one purchase is noted: one action per showing
    // holds for the ready-made popup too.
    PooledPopupScene::Press(price);
    PooledPopupScene::Press(price);
    s.Frames(3);
    EXPECT_EQ(Top(), "Main");
    EXPECT_EQ(purchaser.bought, (std::vector<std::string>{"Product.Kit"}));
    // The purchase goes out without a callback, so the popup gets no word of its result.
    EXPECT_FALSE(purchaser.withCallback);
}

TEST_F(PopupPresets, CreateBuyRefusesWhatItCannotShowAndBuildsNothing) {
    // This product is given no outcome, so there is no item whose icon and name could be shown.
    products.Add(Trade::ProductId("Product.Empty"), std::make_shared<PopupTests::PricedProduct>("Product.Empty", 1.0));
    // The price of 3e9 is above 2147483647, the largest signed 32-bit number, so it does not fit a
    // price shown as such a whole number.
    products.Add(Trade::ProductId("Product.Dear"),
                 std::make_shared<PopupTests::PricedProduct>(
                     "Product.Dear", 3e9,
                     Trade::Outcome(Trade::ItemRecord{Trade::TradeItemId("Kit"), Trade::ETradeItemType::Item, "", 1})));
    for (const char* id : {"Product.Missing", "Product.Empty", "Product.Dear"}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(Presets().CreateBuy(Trade::ProductId(id)), Platform::Exception);
        // A refusal must leave no popup under construction; otherwise blocks added next could end
        // up in the half-built one.
        EXPECT_EQ(s.popup.Builder().Current(), nullptr);
    }
}

TEST_F(PopupPresets, RepairCompleteShowsTheLevelAsStarsAndAButtonThatOnlyCloses) {
    ItemsContext items;
    ItemsEntity* item = items.CreateEntity();
    item->AddIconId("Icons.Axe");
    item->AddLocalization("Items.Axe");
    item->AddLevel(3);
    // The amount goes into the text unscaled: 0.25 gives "Repaired by 0.25%" and not 25%, so a
    // caller has to pass the number that should be read.
    Presets().RepairComplete(*item, 0.25f);
    Open();
    EXPECT_EQ(s.Widget(0).iconId().Value, "Icons.Axe");
    EXPECT_EQ(s.Widget(1).localizationKey().Value, "Items.Axe.Name");
    EXPECT_EQ(s.Widget(2).localizationValue().Value, "Repaired by 0.25%");
    // The item's level of 3 comes back as the count on a star icon.
    EXPECT_EQ(s.Widget(3).level().Value, 3);
    EXPECT_EQ(s.Widget(3).iconId().Value, "UiIcons.StarYellow");
    DuderoEntity& good = s.Widget(6);
    EXPECT_EQ(good.localizationKey().Value, "Ui.Buttons.Good");
    EXPECT_EQ(good.onClickedSubscribers().List.size(), 1u) << "only the close";
    PooledPopupScene::Press(good);
    s.Frames(3);
    EXPECT_EQ(Top(), "Main");
    item->Destroy();
}

} // namespace

} // namespace PopupBlocksTest
