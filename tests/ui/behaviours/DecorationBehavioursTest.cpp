// The spinner, the pulses and the hit blink, stepped by a headless frame loop.

#include "ui/behaviours/DecorationBehaviours.h"
#include "platform/tween/Rotation.h"
#include "platform/ui/Image.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace DecorationBehavioursTest {
namespace {

using namespace Ui::Behaviours;
using Platform::Color;
using Platform::Tween::AnimationCurve;
using Platform::Tween::Gradient;
using Platform::Tween::GradientAlphaKey;
using Platform::Tween::GradientColorKey;

constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};

// Linear from black to white with the alpha held at 1, so the red channel equals the position on
// the gradient. The tests read progress from it.
Gradient BlackToWhite() {
    return Gradient({GradientColorKey{Black, 0.0f}, GradientColorKey{White, 1.0f}},
                    {GradientAlphaKey{1.0f, 0.0f}, GradientAlphaKey{1.0f, 1.0f}});
}

// T can be given as a base class: the pulse test asks for AGraphic to get a Ref of the type
// SetParts takes from an Image.
template <typename T>
Platform::Engine::Ref<T> RefOf(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// One headless engine with a fixed frame step. The tween manager reads the engine's time, so it is
// declared after the engine.
struct Decorations : ::testing::Test {
    explicit Decorations(double frameStep = 0.5) : engine(frameStep) {
        engine.host.AddScene("Decorations");
        // Hooks the tweens to the frame loop, so that running frames also moves them.
        engine.loop.Tweens(&tweens);
    }

    Support::Engine::HeadlessEngine engine;
    Platform::Tween::TweenManager tweens{engine.time};
};

TEST_F(Decorations, TheSpinnerTurnsAtItsSpeed) {
    auto& object = engine.host.CreateObject("Spinner");
    auto& spinner = object.AddBehaviour<UiSpinner>(engine.loop);
    spinner.Reset();
    spinner.Speed(-90.0f);
    engine.loop.RunFrames(2);
    const auto degrees = engine.time.DeltaTime() * 2.0f * -90.0f;
    const auto euler = Platform::Tween::ToEuler(object.LocalRotation());
    // Angles are compared as full turns. Two half-second frames at -90 degrees a second make -90,
    // which may read back as 270; 270 + 90 + 720 is 1080, a remainder of 0. The 720 keeps the
    // argument of fmod positive.
    EXPECT_NEAR(std::fmod(euler.z - degrees + 720.0f, 360.0f), 0.0f, 1e-3f);
}

TEST_F(Decorations, ThePulsePlaysOverItsDurationThenHoldsForTheDelay) {
    auto& object = engine.host.CreateObject("Pulse");
    auto& image = object.AddBehaviour<Platform::Ui::Image>();
    auto& pulse = object.AddBehaviour<UiPulseBehaviour>(engine.loop);
    pulse.Reset();
    pulse.SetParts(RefOf<Platform::Ui::AGraphic>(image), BlackToWhite(),
                   AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f));
    // The hold comes first and the play time second: 2 s of rest after 1 s of play.
    pulse.SetTiming(2.0f, 1.0f);
    // Half-second frames over a 3 s period: half through, the end held for 2 s, then round again.
    std::vector<float> grey;
    std::vector<float> scale;
    for (int frame = 0; frame < 12; ++frame) {
        engine.loop.RunFrame();
        grey.push_back(image.GetColor().r);
        scale.push_back(object.LocalScale().x);
    }
    // The expected list holds only for half-second frames, so the step is checked before the
    // samples. The sixth sample falls at 3.0 s, where the period starts again at 0.
    ASSERT_FLOAT_EQ(static_cast<float>(engine.time.DeltaTime()), 0.5f);
    const std::vector<float> expected{0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(grey[i], expected[i], 1e-5f) << i;
        // The scale curve runs from 1 to 2, so the scale is the grey value plus one.
        EXPECT_NEAR(scale[i], 1.0f + expected[i], 1e-5f) << i;
        EXPECT_NEAR(object.LocalScale().y, object.LocalScale().x, 1e-6f);
    }
}

struct PulseSize : Decorations {
    // Frames off the punch's swing so that the samples do not fall on its still points.
    PulseSize() : Decorations(0.013) {}
};

TEST_F(PulseSize, PunchesForEverAndIsBackAtOneWhenDisabledMidPunch) {
    auto& object = engine.host.CreateObject("Pulse");
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    // Inactive while the behaviour is added, so that its transform and pulse are set before it is
    // enabled. Activating the object then starts the sequence.
    object.SetActive(false);
    auto& pulse = object.AddBehaviour<UiPulseSizeBehaviour>(tweens);
    pulse.Transform = RefOf(rect);
    pulse.SetPulse(1.0f, 0.3f);
    object.SetActive(true);
    ASSERT_TRUE(pulse.Sequence().IsActive());

    // Over several periods of 1.5 s the scale leaves 1 in each punch and rests between.
    int punching = 0;
    int resting = 0;
    // 400 frames of 0.013 s are 5.2 s, about three and a half periods. The rest window of 0.85 s
    // holds some 65 frames a period, so more than 150 still frames need several periods and not
    // just one.
    for (int frame = 0; frame < 400; ++frame) {
        engine.loop.RunFrame();
        const double inPeriod = std::fmod(engine.time.ScaledTimeSinceStart(), 1.5);
        const bool moved = std::fabs(object.LocalScale().x - 1.0f) > 1e-4f;
        // The two windows leave a gap from 0.4 to 0.6 s, so the exact end of the swing does not
        // matter.
        if (inPeriod > 0.05 && inPeriod < 0.4 && moved) ++punching;
        if (inPeriod > 0.6 && inPeriod < 1.45 && !moved) ++resting;
    }
    EXPECT_GT(punching, 10);
    EXPECT_GT(resting, 150);
    EXPECT_TRUE(pulse.Sequence().IsActive());

    while (std::fabs(object.LocalScale().x - 1.0f) < 1e-3f) engine.loop.RunFrame();
    // The loop above stops at a frame where the scale is clearly off 1, so the disabling falls
    // inside a punch. The scale has to be back at once, without another frame.
    pulse.Enabled(false);
    EXPECT_EQ(object.LocalScale(), (Platform::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(pulse.Sequence().IsActive());
    // Ten more frames show that no tween is left to move the scale again.
    engine.loop.RunFrames(10);
    EXPECT_EQ(object.LocalScale(), (Platform::Vector3{1.0f, 1.0f, 1.0f}));
}

// Linear curves with different ends, so that a final value tells which curve was played: 2 for
// taking damage, 0.5 for dealing it, 0.8 for the amount when dead.
struct Blink : Decorations {
    Blink() : Decorations(0.25) {
        looks.showDuration = 1.0f;
        looks.showAmount = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        looks.showColor = BlackToWhite();
        looks.takeAmount = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
        looks.takeScale = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
        looks.dealScale = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.5f);
        looks.deadAmount = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.8f);
    }

    // Every marker made here gets the same material, so what one blink writes is still there for
    // the next.
    EnemyBlinkBehaviour& Make() {
        return engine.host.CreateObject("Marker").AddBehaviour<EnemyBlinkBehaviour>(tweens, material, looks);
    }

    EnemyBlinkBehaviour::Looks looks;
    std::shared_ptr<Platform::Render::Material> material = std::make_shared<Platform::Render::Material>("Marker");
};

// The tests read the material by name and the behaviour has ids; this ties the two together.
TEST_F(Blink, TheIdsAreTheMaterialsNames) {
    EXPECT_EQ(EnemyBlinkBehaviour::Amount, Platform::Render::PropertyToId("_Amount"));
    EXPECT_EQ(EnemyBlinkBehaviour::Color, Platform::Render::PropertyToId("_Color"));
}

TEST_F(Blink, ShowStartsAtZeroAndWritesBothPropertiesEachStep) {
    auto& blink = Make();
    // Starts off zero, so the check after Show proves that it writes the start values itself,
    // before any frame has run.
    material->SetFloat("_Amount", 0.7f);
    auto tween = blink.Show();
    EXPECT_EQ(material->GetFloat("_Amount"), 0.0f);
    EXPECT_EQ(material->GetColor("_Color"), Black);
    float last = 0.0f;
    // Three frames of 0.25 s reach 0.75 s of the 1 s show, so the amount must still be rising at
    // each of them.
    for (int frame = 0; frame < 3; ++frame) {
        engine.loop.RunFrame();
        const float amount = material->GetFloat("_Amount");
        EXPECT_GT(amount, last);
        EXPECT_NEAR(material->GetColor("_Color").r, amount, 1e-5f); // both from the same value
        last = amount;
    }
    // Seven frames in all come to 1.75 s, past the end: the tween is over and the last value
    // stays.
    engine.loop.RunFrames(4);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(material->GetFloat("_Amount"), 1.0f);
}

TEST_F(Blink, HitsColourFlashAndScale) {
    struct Case {
        const char* name;
        Platform::Tween::TweenHandle (EnemyBlinkBehaviour::*operation)();
        Color color;
        float endAmount;
        float endScale;
    };
    const Case cases[] = {
        {"take damage", &EnemyBlinkBehaviour::TakeDamage, looks.takeDamage, 0.0f, 2.0f},
        {"deal damage", &EnemyBlinkBehaviour::DealDamage, looks.dealDamage, 0.0f, 0.5f},
        {"dead", &EnemyBlinkBehaviour::Dead, looks.dealDamage, 0.8f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& blink = Make();
        // A colour that the test puts in first, so that a match afterwards comes from the
        // operation and not from the case before.
        material->SetColor("_Color", {0.3f, 0.3f, 0.3f, 0.3f});
        (blink.*c.operation)();
        engine.loop.RunFrame();
        EXPECT_EQ(material->GetColor("_Color"), c.color);
        const float amount = material->GetFloat("_Amount");
        // The smaller value is 0 in all three rows, so this asks that the flash has begun after
        // one frame.
        EXPECT_GT(amount, std::min(0.0f, c.endAmount));
        // Six frames in all, 1.5 s, by which each of the three has reached its end values.
        engine.loop.RunFrames(5);
        EXPECT_NEAR(material->GetFloat("_Amount"), c.endAmount, 1e-5f);
        EXPECT_NEAR(blink.Owner().LocalScale().x, c.endScale, 1e-5f);
    }
}

} // namespace

} // namespace DecorationBehavioursTest
