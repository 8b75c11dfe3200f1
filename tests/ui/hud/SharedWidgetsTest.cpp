// The shared HUD widgets: reward items laid into a row of icons, the gradient-coloured text, the
// location caption's countdown, the organizer tab and the offers holder's pulsing timer.

#include "ui/hud/shared/SharedWidgets.h"
#include "core/text/TimeFormatExtensions.h"
#include "platform/anim/AnimationClock.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/Exception.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/hud/shared/ComicsPageBehaviour.h"
#include "ui/icons/IIconDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace SharedWidgetsTest {
namespace {

using namespace Ui::Hud;

// T can also be named as a base class, as in RefTo<AGraphic>(image), which gives a reference of
// the base type for fields that take any graphic.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// An icon database filled by hand. Item ids are looked up by their text in the same map as plain
// names, and an unknown name gives an empty sprite and no error.
class Icons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId& id) const override { return Find(id.Value()); }
    // Trade items aren't backed by the map, so Find gives nothing for them and Has agrees by
    // answering false.
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return {}; }
    Ui::IconSprite Find(const std::string& name) const override {
        const auto found = sprites.find(name);
        return found == sprites.end() ? Ui::IconSprite{} : found->second;
    }
    bool Has(const ::Zelk::Storekeeper::ItemId& id) const override { return sprites.contains(id.Value()); }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string& name) const override { return sprites.contains(name); }
    std::map<std::string, Ui::IconSprite> sprites;
};

class SharedWidgets : public ::testing::Test {
protected:
    SharedWidgets() { engine.loop.Tweens(&tweens); }
    // `tweens` is declared after `engine` and so is destroyed before it. Taking it off the loop
    // here keeps the loop from holding a pointer to a manager that is gone.
    ~SharedWidgets() override { engine.loop.Tweens(nullptr); }

    Platform::Ui::Label& Label(Platform::Engine::SceneObject& parent, const char* name) {
        return parent.CreateChild(name).AddBehaviour<Platform::Ui::Label>();
    }
    // Makes the icons as separate objects, each with its three parts wired up. Shown finds the
    // count and the label by child index, so the order in which the children are made must not
    // change.
    std::vector<Platform::Engine::Ref<IconCountableViewBehaviour>> Row(int count) {
        std::vector<Platform::Engine::Ref<IconCountableViewBehaviour>> row;
        for (int i = 0; i < count; ++i) {
            Platform::Engine::SceneObject& object = engine.host.CreateObject("Icon" + std::to_string(i));
            auto& icon = object.AddBehaviour<IconCountableViewBehaviour>();
            // Made in this order, so the children stand image, count, label.
            Platform::Ui::Image& image = object.CreateChild("Image").AddBehaviour<Platform::Ui::Image>();
            Platform::Ui::Label& counted = Label(object, "Count");
            Platform::Ui::Label& label = Label(object, "Label");
            icon.SetParts(RefTo(image), RefTo(counted), RefTo(label));
            row.push_back(RefTo(icon));
        }
        return row;
    }
    // Sums up an icon in one string: "hidden", "label +3", "Wood x2", or just "Wood" when the
    // count is off. The label is tested before the picture, so an icon standing for the rest reads
    // as its label alone.
    static std::string Shown(const IconCountableViewBehaviour& icon) {
        if (!icon.Owner().ActiveSelf()) return "hidden";
        const Platform::Engine::SceneObject& label = icon.Owner().Child(2);
        if (label.ActiveSelf()) return "label " + label.GetBehaviourRef<Platform::Ui::Label>()->Text();
        const Platform::Engine::SceneObject& count = icon.Owner().Child(1);
        const std::string picture = icon.Image() != nullptr ? icon.Image()->Name() : "none";
        return picture + (count.ActiveSelf() ? " x" + count.GetBehaviourRef<Platform::Ui::Label>()->Text() : "");
    }

    // Every frame lasts half a second, and the times in the tests below are worked out from that.
    // The tween manager and the scheduler take the engine's time, so the engine has to come first.
    Support::Engine::HeadlessEngine engine{0.5};
    Platform::Tween::TweenManager tweens{engine.time};
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
};

TEST_F(SharedWidgets, FillLaysTheItemsIntoTheIconsAndTheLastIconStandsForTheRest) {
    Icons icons;
    for (const char* name : {"Wood", "Nail", "Rope", "Cloth", "Stone"})
        icons.sprites[name] = std::make_shared<Platform::Ui::Sprite>(name, 8.0f, 8.0f);
    const std::vector<Blueprints::Ingredient> five{
        {Zelk::Storekeeper::ItemId("Wood"), 2},  {Zelk::Storekeeper::ItemId("Nail"), 10},
        {Zelk::Storekeeper::ItemId("Rope"), 1},  {Zelk::Storekeeper::ItemId("Cloth"), 4},
        {Zelk::Storekeeper::ItemId("Stone"), 3},
    };
    RewardItemsFiller filler(icons);
    struct Case {
        const char* name;
        int icons;
        std::size_t items;
        bool available;
        std::vector<std::string> shown;
    };
    // In the first case the last icon is given up for the rest: two items are shown and 5 - 2 = 3
    // remain, hence "+3". With fewer items than icons, the spare icons are hidden and no label is
    // needed.
    const std::vector<Case> cases{
        {"three icons, five items", 3, 5, true, {"Wood x2", "Nail x10", "label +3"}},
        {"five icons, three items", 5, 3, true, {"Wood x2", "Nail x10", "Rope x1", "hidden", "hidden"}},
        {"not available: no counts", 3, 2, false, {"Wood", "Nail", "hidden"}},
        {"no items", 3, 0, true, {"hidden", "hidden", "hidden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = Row(c.icons);
        // What an earlier fill left is hidden first.
        filler.Fill(row, five, true);
        // Takes the first c.items ingredients without copying them. A count of 0 gives an empty
        // span, and then every icon the fill before had turned on must go off.
        filler.Fill(row, std::span(five).first(c.items), c.available);
        std::vector<std::string> shown;
        for (const auto& icon : row) shown.push_back(Shown(*icon));
        EXPECT_EQ(shown, c.shown);
    }
}

// The ratio is compared with that of the frame before, not with the one last coloured: ten steps
// of 0.005 add up to 0.05, yet no single step passes 0.01, so the text keeps its colour.
TEST_F(SharedWidgets, TheGradientColoursTheTextOnlyWhenTheRatioJumpsByMoreThanAHundredth) {
    Ui::Styles::StyleConfig style;
    style.TextGradient =
        Platform::Tween::Gradient({{{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f}, {{0.0f, 0.0f, 1.0f, 1.0f}, 1.0f}}, {});
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Text");
    Platform::Ui::Label& text = object.AddBehaviour<Platform::Ui::Label>();
    auto& colorize = object.AddBehaviour<ColorizeByGradient>(engine.loop, style);
    colorize.Text = RefTo(text);
    // The gradient runs from red to blue with no green in it, so this grey can't come from the
    // gradient and any colouring would show.
    const Platform::Color untouched{0.5f, 0.5f, 0.5f, 1.0f};
    text.SetColor(untouched);
    for (int frame = 0; frame < 10; ++frame) {
        colorize.Ratio += 0.005f;
        engine.loop.RunFrame();
    }
    EXPECT_EQ(text.GetColor(), untouched);
    // One step of 0.02 is over the threshold, and the text takes the gradient's colour at the new
    // ratio.
    colorize.Ratio += 0.02f;
    engine.loop.RunFrame();
    const Platform::Color jumped = style.TextGradient.Evaluate(colorize.Ratio);
    EXPECT_EQ(text.GetColor(), jumped);
    // Puts the grey back and runs a frame with the ratio unchanged: the colour is written on the
    // jump and not again on every frame after it.
    text.SetColor(untouched);
    engine.loop.RunFrame();
    EXPECT_EQ(text.GetColor(), untouched);
}

TEST_F(SharedWidgets, TheCaptionCountsDownInWholeSecondsRoundedUpAndStopsAtZero) {
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Caption");
    auto& caption = object.AddBehaviour<LocationCaptionBehaviour>(engine.loop);
    Platform::Ui::Label& timer = Label(object, "Timer");
    caption.Timer = RefTo(timer);
    auto& meter = object.CreateChild("Danger").AddBehaviour<Ui::Hud::Behaviours::LevelMeterBehaviour>();
    caption.DangerMeter = RefTo(meter);
    using Zelk::Extensions::ETimeFormat;
    using Zelk::Extensions::TimeFormatExtensions::AsTime;
    // Builds the expected text with the same formatter and format the caption uses, so the test
    // fixes the number of seconds and not how a time is written.
    const auto time = [](std::int32_t seconds) {
        return std::string(AsTime(seconds, ETimeFormat::DigitalMinutesRequired));
    };
    // 2.5 seconds are rounded up to 3. Starting the timer also hides the danger meter, as the two
    // take turns.
    caption.StartTimer(2.5f);
    EXPECT_EQ(timer.Text(), time(3));
    EXPECT_FALSE(meter.Owner().ActiveSelf());
    // One frame takes off 0.5 and leaves exactly 2.0, which rounds up to 2 and not to 3.
    engine.loop.RunFrame();
    EXPECT_EQ(timer.Text(), time(2));
    // Ten frames are five seconds, well past the two that remain, so the count has to stop at 0
    // and not go negative.
    engine.loop.RunFrames(10);
    EXPECT_EQ(timer.Text(), time(0));
    EXPECT_EQ(caption.RemainingTime(), 0.0f);
    // A shown time stands still.
    caption.ShowTimer(7.2f);
    // Three frames would take 1.5 seconds off a running timer and show 6. The text stays at 8,
    // which is 7.2 rounded up.
    engine.loop.RunFrames(3);
    EXPECT_EQ(timer.Text(), time(8));
    // The other half of the exchange: the timer is hidden and the meter shown.
    caption.ShowDangerStatus();
    EXPECT_FALSE(timer.Owner().ActiveSelf());
    EXPECT_TRUE(meter.Owner().ActiveSelf());
}

TEST_F(SharedWidgets, TheOrganizerTabIsWideOrangeAndCaptionedOnlyWhenActive) {
    Ui::Styles::StyleConfig style;
    style.WindowStyle.LabelStyles = {{Ui::Styles::ETextType::White, {1.0f, 1.0f, 1.0f, 1.0f}},
                                     {Ui::Styles::ETextType::Orange, {1.0f, 0.5f, 0.0f, 1.0f}},
                                     {Ui::Styles::ETextType::GrayC3C3C3, {0.76f, 0.76f, 0.76f, 1.0f}}};
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Tab");
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    Platform::Ui::Image& image = object.AddBehaviour<Platform::Ui::Image>();
    auto& colored = object.AddBehaviour<Ui::Styles::UiColoredBehaviour>();
    // The colouring targets a general graphic, so the image is passed as its base type.
    colored.Target = RefTo<Platform::Ui::AGraphic>(image);
    colored.Set(style);
    auto& tab = object.AddBehaviour<OrganizerHeaderButtonBehaviour>();
    tab.Rect = RefTo(rect);
    tab.Colored = RefTo(colored);
    tab.Text = RefTo(Label(object, "Text"));
    // Active comes first so that the inactive pass has to undo all three: the width, the colour
    // and the caption.
    tab.SetActive(true);
    EXPECT_EQ(rect.GetRect().width, 257.0f);
    EXPECT_EQ(image.GetColor(), (Platform::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_TRUE(tab.Text->Owner().ActiveSelf());
    // The inactive tab takes the GrayC3C3C3 entry. White is in the style as well but is used in
    // neither state.
    tab.SetActive(false);
    EXPECT_EQ(rect.GetRect().width, 64.0f);
    EXPECT_EQ(image.GetColor(), (Platform::Color{0.76f, 0.76f, 0.76f, 1.0f}));
    EXPECT_FALSE(tab.Text->Owner().ActiveSelf());
}

TEST_F(SharedWidgets, TheOffersHolderFindsItsPacksByNameAndKeepsOnePulse) {
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Offers");
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<OffersHolderPanelView>(tweens, scheduler);
    // A pack has no key of its own; it is found by the name of the object it sits on, here
    // "Starter".
    view.OfferPrefabs.push_back(RefTo(object.CreateChild("Starter").AddBehaviour<OfferPackBehaviour>(engine.loop)));
    view.Timer = RefTo(Label(object, "Timer"));
    // Black to white, so the red channel alone tells how far along the gradient the timer is, from
    // 0 to 1.
    view.TimerGradient =
        Platform::Tween::Gradient({{{0.0f, 0.0f, 0.0f, 1.0f}, 0.0f}, {{1.0f, 1.0f, 1.0f, 1.0f}, 1.0f}}, {});
    EXPECT_EQ(view.GetBehaviour("Starter").Owner().Name(), "Starter");
    try {
        (void)view.GetBehaviour("Bundle");
        // FAIL leaves the test at once, so the pulse isn't tested after a lookup that should have
        // thrown.
        FAIL();
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "No prefab with name Bundle!");
    }
    // The tweens are counted against this number, so the test doesn't assume that none was playing
    // before.
    const std::size_t before = tweens.PlayingCount();
    view.ActivateAnimation(true);
    // The second call is the point: a pulse that is already running must not get another one next
    // to it, as both would write the timer's colour.
    view.ActivateAnimation(true);
    EXPECT_EQ(tweens.PlayingCount(), before + 1);
    engine.loop.RunFrame();
    // Half a second into the pulse the timer is between the gradient's ends.
    EXPECT_GT(view.Timer->GetColor().r, 0.0f);
    EXPECT_LT(view.Timer->GetColor().r, 1.0f);
    // Two seconds in total have passed by now and the count is unchanged: the pulse goes on by
    // itself and hasn't started a second tween.
    engine.loop.RunFrames(3);
    EXPECT_EQ(tweens.PlayingCount(), before + 1);
    // Switching off ends the tween and also puts the colour back to the gradient's start, so the
    // timer doesn't stay at whatever shade the pulse had reached.
    view.ActivateAnimation(false);
    engine.loop.RunFrame();
    EXPECT_EQ(tweens.PlayingCount(), before);
    EXPECT_EQ(view.Timer->GetColor().r, 0.0f);
}

TEST_F(SharedWidgets, TheRepairResourceIsOrangeOnlyWhenFull) {
    Ui::Styles::StyleConfig style;
    style.WindowStyle.LabelStyles = {{Ui::Styles::ETextType::White, {1.0f, 1.0f, 1.0f, 1.0f}},
                                     {Ui::Styles::ETextType::Orange, {1.0f, 0.5f, 0.0f, 1.0f}},
                                     {Ui::Styles::ETextType::GrayBorder949494, {0.58f, 0.58f, 0.58f, 1.0f}}};
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Resource");
    auto& resource = object.AddBehaviour<RepairResourceViewBehaviour>();
    Platform::Ui::Label& text = Label(object, "Text");
    // Sits on the text's own object and colours that label. The resource reaches it through its
    // list and doesn't set the label's colour itself.
    auto& colored = text.Owner().AddBehaviour<Ui::Styles::UiColoredBehaviour>();
    colored.Target = RefTo<Platform::Ui::AGraphic>(text);
    colored.Set(style);
    resource.Colored.push_back(RefTo(colored));
    resource.TextLabel = RefTo(text);
    resource.Text("3/5");
    // Fullness is told from outside and not worked out from the text: "3/5" turns orange all the
    // same.
    resource.IsFull(true);
    EXPECT_EQ(text.GetColor(), (Platform::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    resource.IsFull(false);
    EXPECT_EQ(text.GetColor(), (Platform::Color{0.58f, 0.58f, 0.58f, 1.0f}));
    EXPECT_EQ(resource.Text(), "3/5");
    EXPECT_FALSE(resource.IsFull());
}

TEST_F(SharedWidgets, AComicsPageFinishesAtOnceAtItsBoostSpeed) {
    Platform::Anim::AnimationClock clock(engine.loop);
    Platform::Anim::AnimationClipData data;
    data.name = "Page1";
    data.length = 4.0f;
    // The player and the page share this one clip, and the check on the current state compares the
    // pointer, so a copy with the same data would not pass.
    auto clip = std::make_shared<const Platform::Anim::AnimationClip>(data);
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Page");
    auto& player = object.AddBehaviour<Platform::Anim::AnimationPlayer>(clock, std::vector{clip}, false);
    auto& page = object.AddBehaviour<ComicsPageBehaviour>();
    page.Clip = clip;
    page.Animation = RefTo(player);
    page.PageKey = "Comics.Intro.1";
    EXPECT_EQ(page.Key(), "Comics.Intro.1");
    // Run is what starts the page's clip on the player, at normal speed.
    page.Run();
    // Asserted before use, because the lines below read the clip and the speed through this
    // pointer.
    const auto* currentState = player.CurrentState();
    ASSERT_NE(currentState, nullptr);
    EXPECT_EQ(currentState->Clip(), clip);
    EXPECT_EQ(currentState->Speed(), 1.0f);
    // The page isn't moved to its end; its clip is sped up. At 1000 times the speed, the 4 seconds
    // take 0.004, far less than one frame, so the clip still plays out in the normal way.
    page.SetAnimationComplete();
    // Asks the player for its state again and doesn't rely on the pointer taken before the call.
    EXPECT_EQ(player.CurrentState()->Speed(), 1000.0f);
}

} // namespace

} // namespace SharedWidgetsTest
