// The slider bar, the health bar and the battle characteristic.

#include "ui/behaviours/BarBehaviours.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"

#include <gtest/gtest.h>

#include <limits>

namespace BarBehavioursTest {
namespace {

using namespace Ui::Behaviours;

// SetParts takes Refs, not plain references, and the owner makes them, so the behaviour must
// already be attached to an object.
template <typename T>
Platform::Engine::Ref<T> RefOf(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// The slider and the bar sit on one object and the fill image on its child. The host owns all
// three; the pointers are only for reading them.
struct Bars : ::testing::Test {
    Bars() {
        host.AddScene("Bars");
        auto& object = host.CreateObject("Bar");
        slider = &object.AddBehaviour<Platform::Ui::Slider>();
        image = &object.CreateChild("Fill").AddBehaviour<Platform::Ui::Image>();
        bar = &object.AddBehaviour<SliderBarElement>();
        bar->SetParts(RefOf(*slider), RefOf(*image));
    }

    Platform::Engine::SceneHost host;
    Platform::Ui::Slider* slider = nullptr;
    Platform::Ui::Image* image = nullptr;
    SliderBarElement* bar = nullptr;
};

// Traced: 50 of 200 is 0.25. Delta(0.7) adds to the kept value, giving 50.7, while Health() still
// reads the whole part, 50. With the maximum lowered to 100 the slider stays at 50.7 / 200 until
// Delta(-0.7) writes 50 / 100.
TEST_F(Bars, TheSliderShowsTheValueScaledToItsMaximum) {
    bar->MaxValue(200.0f);
    bar->Health(50);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(bar->Delta(0.7f), 50.7f);
    EXPECT_EQ(bar->Health(), 50);
    // A new maximum waits for the next value.
    bar->MaxValue(100.0f);
    EXPECT_NEAR(slider->Value(), 50.7f / 200.0f, 1e-6f);
    bar->Delta(-0.7f);
    EXPECT_NEAR(slider->Value(), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(bar->Ratio(20.0f), 0.2f);
}

// No maximum is set here, so the bar's starting maximum counts as zero. The slider is first moved
// to 0.6 to prove that the zero is written and not left over.
TEST_F(Bars, AMaximumOfZeroPutsTheSliderAtZero) {
    slider->Value(0.6f);
    bar->Health(50);
    EXPECT_EQ(slider->Value(), 0.0f);
    EXPECT_EQ(bar->Ratio(10.0f), 0.0f);
}

TEST_F(Bars, TheColourIsTheFillImages) {
    bar->Color({0.1f, 0.2f, 0.3f, 1.0f});
    EXPECT_EQ(image->GetColor(), (Platform::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(bar->Color(), image->GetColor());
}

// Truncation goes towards zero, so -2.9 gives -2 and not -3. A plain cast of 3e9 or NaN to a
// 32-bit integer is undefined in C++, hence the fixed results for them.
TEST_F(Bars, TruncationSaturatesAndReadsNaNAsZero) {
    struct Case {
        float value;
        std::int32_t expected;
    };
    for (const auto& c :
         {Case{50.7f, 50}, Case{-2.9f, -2}, Case{3e9f, std::numeric_limits<std::int32_t>::max()},
          Case{-3e9f, std::numeric_limits<std::int32_t>::min()}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        EXPECT_EQ(Truncate(c.value), c.expected) << c.value;
    }
}

// The bar is reached through barContainer, the object from Bars that holds the SliderBarElement;
// the labels hang on an object of their own.
struct HealthBar : Bars {
    HealthBar() {
        auto& object = host.CreateObject("HealthBar");
        auto label = [&](const char* name) {
            return RefOf(object.CreateChild(name).AddBehaviour<Platform::Ui::Label>());
        };
        parts.barContainer = bar->Owner().GetRef();
        parts.health = label("Health");
        parts.deltaHealth = label("Delta");
        parts.name = label("Name");
        parts.level = label("Level");
        parts.barColor = {0.0f, 1.0f, 0.0f, 1.0f};
        behaviour = &object.AddBehaviour<HealthBarBehaviour>();
        behaviour->SetParts(parts);
    }

    HealthBarBehaviour::Parts parts;
    HealthBarBehaviour* behaviour = nullptr;
};

TEST_F(HealthBar, SetWritesTheTextsAndTheBar) {
    // The label rounds and the bar truncates: 75.5 reads "76" but the bar holds 75, and the slider
    // shows 75 / 150.
    behaviour->Set("Wolf", 3, 75.5f, 150.0f);
    EXPECT_EQ(parts.name->Text(), "Wolf");
    EXPECT_EQ(parts.level->Text(), "3");
    EXPECT_EQ(parts.health->Text(), "76");
    EXPECT_EQ(bar->Health(), 75);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    EXPECT_EQ(image->GetColor(), parts.barColor);
    // Comes back as 76, not 75.5: the value is read from the label's text.
    EXPECT_FLOAT_EQ(behaviour->Health(), 76.0f);

    behaviour->SetHealth(30.2f);
    EXPECT_EQ(parts.health->Text(), "30");
    EXPECT_EQ(bar->Health(), 30);
    // The colour is wiped first, so only Colorize can bring it back.
    image->SetColor({});
    behaviour->Colorize();
    EXPECT_EQ(image->GetColor(), parts.barColor);
}

TEST_F(HealthBar, AMissingBarOrANonNumberIsAnError) {
    // Set has not run yet, so the health label holds no number to read.
    EXPECT_THROW(behaviour->Health(), Platform::Exception);
    auto& empty = host.CreateObject("Empty");
    auto& lone = empty.AddBehaviour<HealthBarBehaviour>();
    // The container is an object without a SliderBarElement; the other parts keep their defaults.
    lone.SetParts({.barContainer = empty.GetRef()});
    EXPECT_THROW(lone.SetHealth(1.0f), Platform::Exception);
}

TEST_F(Bars, ABattleCharacteristicShowsNoDecimals) {
    auto& object = host.CreateObject("Characteristic");
    auto& icon = object.AddBehaviour<Platform::Ui::Image>();
    auto& text = object.CreateChild("Value").AddBehaviour<Platform::Ui::Label>();
    auto& characteristic = object.AddBehaviour<BattleCharacteristicBehaviour>();
    characteristic.SetParts(RefOf(icon), RefOf(text));
    // A half goes up: 12.5 shows as 13, where rounding to even would give 12.
    characteristic.SetParameter(12.5f);
    EXPECT_EQ(text.Text(), "13");
    characteristic.SetParameter(99.4f);
    EXPECT_EQ(text.Text(), "99");
    characteristic.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(icon.GetColor(), (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

} // namespace

} // namespace BarBehavioursTest
