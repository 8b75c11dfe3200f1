// The scene widgets of a character's values: the need icon's own gradient, the icon group's shared
// look and names, the current-and-maximum bar and the level meter.

#include "ui/hud/widgets/StatusWidgets.h"
#include "support/engine/HeadlessEngine.h"

#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace StatusWidgetsTest {
namespace {

using namespace Ui::Hud::Behaviours;

// The child of that name.
Platform::Engine::SceneObject& ChildNamed(const Platform::Engine::SceneObject& parent, const std::string& name) {
    // Looks at direct children in index order and returns the first match, so one of several
    // children with the same name is reached only if it comes first. A missing name throws, which
    // ends the test with that name in the message.
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (parent.Child(i).Name() == name) return parent.Child(i);
    throw std::runtime_error("no child " + name);
}

// Gets the handle from the scene object that owns the behaviour, which is the form SetParts and
// the reference fields of the widgets take.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// Red at 0 and green at 1, so the green channel of a sampled colour equals the share it was
// sampled at: a quarter gives green 0.25. The tests read the share back from that channel.
Platform::Tween::Gradient RedToGreen() {
    return Platform::Tween::Gradient({{{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f}, {{0.0f, 1.0f, 0.0f, 1.0f}, 1.0f}}, {});
}

class StatusWidgets : public ::testing::Test {
protected:
    Platform::Ui::Label& Label(Platform::Engine::SceneObject& parent, const char* name) {
        Platform::Engine::SceneObject& object = parent.CreateChild(name);
        object.AddBehaviour<Platform::Ui::RectTransform>();
        return object.AddBehaviour<Platform::Ui::Label>();
    }
    // Builds a block with its four parts as named children. The tests find the parts again through
    // ChildNamed, so these names and the ones looked up there must stay the same.
    StatusIconDeltaViewBehaviour& Block(const char* name) {
        Platform::Engine::SceneObject& object = engine.host.CreateObject(name);
        auto& block = object.AddBehaviour<StatusIconDeltaViewBehaviour>();
        Platform::Engine::SceneObject& icon = object.CreateChild("Icon");
        icon.AddBehaviour<Platform::Ui::RectTransform>();
        // The three labels are created while the arguments are evaluated, and C++ leaves that
        // order open. The order of the children is therefore not fixed, and they have to be found
        // by name, not by index.
        block.SetParts(RefTo(Label(object, "Label")), RefTo(Label(object, "Value")), RefTo(Label(object, "Delta")),
                       RefTo(icon.AddBehaviour<Platform::Ui::Image>()));
        return block;
    }

    // A frame lasts 0.05 s, which the frame counts in the animation test build on. The engine
    // stands before the tween manager because the manager is constructed from its time.
    Support::Engine::HeadlessEngine engine{0.05};
    Platform::Tween::TweenManager tweens{engine.time};
};

TEST_F(StatusWidgets, SetValueColoursAtTheShareOfAMaximumTakenAsAtLeastAHundredth) {
    auto& icon = engine.host.CreateObject("Icon").AddBehaviour<StatusIconViewBehaviour>();
    auto& value = Label(icon.Owner(), "Value");
    // Only the value label is handed over; the other two references are empty, so SetValue has to
    // work without those parts.
    icon.SetParts({}, RefTo(value), {});
    icon.SetGradient(RedToGreen());
    struct Row {
        float value;
        float maximum;
        const char* text;
        float green;
    };
    // The share is the value over max(maximum, 0.01), clamped to 0..1. With a maximum of 0, a
    // value of 0.01 gives 0.01 / 0.01 = 1, a value of 5 gives 500 and is cut to 1, and 0 gives 0
    // with no division by zero. The text is rounded up on its own: 0.4 reads "1" while its colour
    // stays at 0.004.
    for (const Row& row : {Row{25.0f, 100.0f, "25", 0.25f}, Row{0.4f, 100.0f, "1", 0.004f},
                           Row{150.0f, 100.0f, "150", 1.0f}, Row{0.01f, 0.0f, "1", 1.0f}, Row{5.0f, 0.0f, "5", 1.0f},
                           Row{0.0f, 0.0f, "0", 0.0f}, Row{-3.0f, 10.0f, "-3", 0.0f}}) {
        SCOPED_TRACE(std::to_string(row.value) + " of " + std::to_string(row.maximum));
        icon.SetValue(row.value, row.maximum);
        EXPECT_EQ(value.Text(), row.text);
        EXPECT_NEAR(value.GetColor().g, row.green, 1e-5f);
        EXPECT_EQ(icon.Text(), row.text);
    }
}

TEST_F(StatusWidgets, NumbersAreRoundedUpAndSaturate) {
    EXPECT_EQ(CeilText(37.2f), "38");
    // Rounding -0.5 up gives negative zero, which must read "0" without a sign.
    EXPECT_EQ(CeilText(-0.5f), "0");
    // 1e20 does not fit a 32-bit integer, and converting such a float directly is undefined in
    // C++, so the text stops at 2147483647. NaN has the same problem and reads "0".
    EXPECT_EQ(CeilText(1e20f), std::to_string(std::numeric_limits<std::int32_t>::max()));
    EXPECT_EQ(CeilText(std::numeric_limits<float>::quiet_NaN()), "0");
}

TEST_F(StatusWidgets, TheGroupGivesEveryBlockTheLookOfHealthAndNamesThemButFood) {
    StatusIconDeltaViewersBehaviour& group =
        engine.host.CreateObject("Group").AddBehaviour<StatusIconDeltaViewersBehaviour>();
    // The object names differ from the field names, so a rename by UpdateBlockName can be told
    // from a name that was left as it was.
    StatusIconDeltaViewBehaviour& health = Block("A");
    StatusIconDeltaViewBehaviour& food = Block("B");
    StatusIconDeltaViewBehaviour& water = Block("C");
    group.Health = RefTo(health);
    group.Food = RefTo(food);
    group.Water = RefTo(water);
    // Sleep and the rest are absent.
    Platform::Ui::Label& sample = *ChildNamed(health.Owner(), "Value").GetBehaviour<Platform::Ui::Label>();
    // Only the block of Health is styled by hand, so any match found on the other two must come
    // from ApplyForAll.
    sample.FontSize(41);
    sample.SetColor({0.1f, 0.2f, 0.3f, 1.0f});
    sample.Owner().LocalScale({2.0f, 2.0f, 1.0f});
    sample.Owner().GetBehaviourRef<Platform::Ui::RectTransform>()->AnchoredPosition({12.0f, -7.0f});
    ChildNamed(health.Owner(), "Icon").GetBehaviourRef<Platform::Ui::Image>()->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    group.ApplyForAll();
    for (StatusIconDeltaViewBehaviour* block : {&food, &water}) {
        Platform::Ui::Label& value = *ChildNamed(block->Owner(), "Value").GetBehaviour<Platform::Ui::Label>();
        EXPECT_EQ(value.FontSize(), 41);
        EXPECT_EQ(value.GetColor(), (Platform::Color{0.1f, 0.2f, 0.3f, 1.0f}));
        EXPECT_EQ(value.Owner().LocalScale(), (Platform::Vector3{2.0f, 2.0f, 1.0f}));
        EXPECT_EQ(value.Owner().GetBehaviourRef<Platform::Ui::RectTransform>()->AnchoredPosition(),
                  (Platform::Vector2{12.0f, -7.0f}));
        EXPECT_EQ(ChildNamed(block->Owner(), "Icon").GetBehaviourRef<Platform::Ui::Image>()->GetColor(),
                  (Platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    }
    // The texts go by position: the second lands on Food, the third on Water. The last five belong
    // to blocks this group does not have.
    group.SetAll({"100", "80", "60", "", "", "", "", ""});
    EXPECT_EQ(food.Value(), "80");
    EXPECT_EQ(water.Value(), "60");
    group.UpdateBlockName();
    EXPECT_EQ(health.Owner().Name(), "Health");
    EXPECT_EQ(food.Owner().Name(), "B");
    EXPECT_EQ(water.Owner().Name(), "Water");
}

TEST_F(StatusWidgets, TheDeltaIconKeepsTheColourOrTheTextItIsNotGiven) {
    StatusIconDeltaViewBehaviour& block = Block("Block");
    Platform::Ui::Label& value = *ChildNamed(block.Owner(), "Value").GetBehaviour<Platform::Ui::Label>();
    block.SetValue("10", {1.0f, 0.0f, 0.0f, 1.0f});
    // The overload with text alone must leave the red of the call before, and the one with a
    // colour alone must leave "12".
    block.SetValue("12");
    EXPECT_EQ(value.GetColor(), (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    block.SetValue(Platform::Color{0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_EQ(block.Value(), "12");
    block.SetDelta("+3", {0.0f, 1.0f, 0.0f, 1.0f});
    EXPECT_EQ(block.Delta(), "+3");
}

TEST_F(StatusWidgets, TheBarShowsRoundedUpNumbersAndAClampedShare) {
    auto& bar = engine.host.CreateObject("Bar").AddBehaviour<CurrentMaximumBarBehaviour>();
    bar.Current = RefTo(Label(bar.Owner(), "Current"));
    bar.Maximum = RefTo(Label(bar.Owner(), "Maximum"));
    bar.Slider = RefTo(bar.Owner().CreateChild("Slider").AddBehaviour<Platform::Ui::Slider>());
    struct Row {
        float value;
        float maximum;
        const char* current;
        const char* max;
        float slider;
    };
    // The slider takes the share of the raw numbers, not of the rounded texts: 37.2 / 99.5 is
    // about 0.374, while 38 / 100 would be 0.38. A maximum of 0 with a value of 5 fills the bar,
    // and 150 of 100 stops at 1.
    for (const Row& row : {Row{37.2f, 99.5f, "38", "100", 37.2f / 99.5f}, Row{5.0f, 0.0f, "5", "0", 1.0f},
                           Row{150.0f, 100.0f, "150", "100", 1.0f}}) {
        bar.SetValue(row.value, row.maximum);
        EXPECT_EQ(bar.Current->Text(), row.current);
        EXPECT_EQ(bar.Maximum->Text(), row.max);
        EXPECT_FLOAT_EQ(bar.Slider->Value(), row.slider);
    }
}

class LevelMeter : public StatusWidgets {
protected:
    LevelMeter() {
        meter = &engine.host.CreateObject("Meter").AddBehaviour<LevelMeterBehaviour>();
        std::vector<Platform::Engine::Ref<Platform::Ui::Image>> icons;
        // The four icons share one name and are the meter's first children, so Icon finds them by
        // index. A child created before them would shift that index.
        for (int i = 0; i < 4; ++i)
            icons.push_back(RefTo(meter->Owner().CreateChild("Star").AddBehaviour<Platform::Ui::Image>()));
        group = &meter->Owner().AddBehaviour<Platform::Ui::CanvasGroup>();
        meter->SetParts(RefTo(*group), icons, nullptr);
        // RunFrame advances the animation only because the loop is given the tween manager here.
        engine.loop.Tweens(&tweens);
    }
    // The tween manager is destroyed before the engine, being declared after it, so the loop has
    // to drop its pointer first. This body runs before the members of the base fixture go.
    ~LevelMeter() override { engine.loop.Tweens(nullptr); }
    Platform::Ui::Image& Icon(int i) const {
        return *meter->Owner().Child(static_cast<std::size_t>(i)).GetBehaviour<Platform::Ui::Image>();
    }

    LevelMeterBehaviour* meter = nullptr;
    Platform::Ui::CanvasGroup* group = nullptr;
    const Platform::Color lit{1.0f, 0.5f, 0.0f, 1.0f};
    const Platform::Color unlit{0.2f, 0.2f, 0.2f, 1.0f};
};

TEST_F(LevelMeter, LevelZeroWithoutTheBackgroundHidesTheMeterButTheAnimationShowsItWithUnusedIcons) {
    // The first flag lets AnimateLevel show the meter even at level 0, though SetLevel hides it
    // with the same look. With both flags off, AnimateLevel hides it too.
    meter->SetLook(true, false, lit, unlit);
    meter->SetLevel(0);
    EXPECT_FALSE(meter->Owner().ActiveSelf());
    meter->AnimateLevel(tweens);
    EXPECT_TRUE(meter->Owner().ActiveSelf());
    meter->SetLook(false, false, lit, unlit);
    meter->AnimateLevel(tweens);
    EXPECT_FALSE(meter->Owner().ActiveSelf());
}

TEST_F(LevelMeter, SetLevelLightsTheIconsBelowTheLevel) {
    meter->SetLook(false, true, lit, unlit);
    meter->SetLevel(2);
    EXPECT_TRUE(meter->Owner().ActiveSelf());
    EXPECT_EQ(meter->Level(), 2);
    // At level 2, icons 0 and 1 are active and lit. Icons 2 and 3 are inactive because the first
    // flag of the look is off, and they carry the unlit colour as well.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Icon(i).Owner().ActiveSelf(), i < 2);
        EXPECT_EQ(Icon(i).GetColor(), i < 2 ? lit : unlit);
    }
}

TEST_F(LevelMeter, TheAnimationFadesInThenPunchesAndLightsEachIconInTurn) {
    meter->SetLook(true, false, lit, unlit);
    meter->SetLevel(2);
    meter->AnimateLevel(tweens);
    // Checked before any frame has run: AnimateLevel itself sets the start, with the group
    // transparent and the first icon unlit although the level is 2.
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(Icon(0).GetColor(), unlit);
    // 0.25 s: faded in, the first icon punched, the second not yet started.
    for (int i = 0; i < 5; ++i) engine.loop.RunFrame();
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_NE(Icon(0).Owner().LocalScale(), (Platform::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(Icon(1).Owner().LocalScale(), (Platform::Vector3{1.0f, 1.0f, 1.0f}));
    // 25 frames make 1.25 s in all, by which time the punches are over. The scales must be back at
    // exactly one, and icons 2 and 3 stay unlit.
    for (int i = 0; i < 20; ++i) engine.loop.RunFrame();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Icon(i).GetColor(), i < 2 ? lit : unlit);
        EXPECT_EQ(Icon(i).Owner().LocalScale(), (Platform::Vector3{1.0f, 1.0f, 1.0f}));
    }
}

} // namespace

} // namespace StatusWidgetsTest
