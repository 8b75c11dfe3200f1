// The hand-written members of the combat, AI and command components: their text forms (also the
// odd ones), the conversions of the structure classes they share, the debug record of a brain's
// last switches and the state-id checks.

#include "ecs/Attack/AttackContext.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Platform::Vector3;

// Wraps one component's text form in a closure, so a table row builds and prints its component
// only when the row is called, and afresh on each call. T can't be deduced from a lambda, which is
// why every row names it; that also gives the row's `auto&` its type. Without a fill the component
// is printed as default-constructed.
template <typename T>
std::function<std::string()> Text(std::function<void(T&)> fill = {}) {
    // The fill is captured by copy because the closure outlives this call; a reference to the
    // parameter would dangle by the time the row runs.
    return [fill] {
        T component;
        if (fill) fill(component);
        return component.ToString({});
    };
}

// One row of the table. The name only labels a failure. A null expected text means that the loop
// skips the row and that a check after the loop covers it by its position.
struct TextCase {
    const char* name;
    std::function<std::string()> text;
    const char* expected;
};

TEST(CombatAiComponents, TextForms) {
    namespace A = Ecs::Attack;
    namespace C = Ecs::Combat;
    // The order of the rows matters: ItemInstanceId must stay at index 2 and Normal at index 14,
    // since both are read by number below. A row inserted before either one shifts them.
    const TextCase cases[] = {
        // Combat and Attack exceptions.
        {"CriticalMultiplier", Text<A::CriticalMultiplierComponent>(), "CriticalChanceMultiplier"},
        {"Aura", Text<Ecs::Auras::AuraComponent>([](auto& c) { c.Id = Ecs::Umpire::AuraId("Aura.Root"); }),
         "Aura[Aura.Root]"},
        {"ItemInstanceId", Text<Ecs::Duderos::ItemInstanceIdComponent>([](auto& c) {
             c.Value = Zelk::Storekeeper::ItemInstanceId(4, Zelk::Storekeeper::ItemId("Pistol"));
         }),
         nullptr},
        {"EffectType", Text<C::EffectTypeComponent>([](auto& c) { c.Value = C::ECombatEffectType::DamageOverTime; }),
         "CombatEffectType:[DamageOverTime]"},
        {"EffectType unknown",
         Text<C::EffectTypeComponent>([](auto& c) { c.Value = static_cast<C::ECombatEffectType>(12); }),
         "CombatEffectType:[12]"},
        {"OnCompleteListener", Text<C::Events::OnCompleteListenerComponent>(), "CompleteListener"},
        {"OnDamageListener", Text<C::Events::OnDamageListenerComponent>(), "DamageListener"},
        {"Impulse", Text<C::ImpulseComponent>([](auto& c) { c.Id = Ecs::Umpire::ImpulseId("Shake"); }), "ImpulseId"},
        {"Prefab", Text<Ecs::Games::PrefabComponent>([](auto& c) { c.Name = "Explosion"; }), "Prefab[Explosion]"},
        {"Owner", Text<Ecs::Handlers::OwnerComponent>([](auto& c) { c.Id = InstanceId(5); }), "Owner[#5]"},
        {"Target", Text<Ecs::Handlers::TargetComponent>([](auto& c) { c.Id = InstanceId(6); }), "Target[#6]"},
        {"PlayerProperty", Text<Ecs::Handlers::PlayerPropertyComponent>(), "IsPlayerProperty"},
        {"Radius", Text<Ecs::Structures::RadiusComponent>([](auto& c) { c.Value = 2.5f; }), "Radius[2.5]"},
        {"Radius rounded", Text<Ecs::Structures::RadiusComponent>([](auto& c) { c.Value = 3.0f; }), "Radius[3.0]"},
        {"Normal", Text<Ecs::Views::NormalComponent>([](auto& c) { c.Vector = Vector3(0.0f, -1.0f, 0.25f); }), nullptr},
        {"Blocked", Text<Ecs::Structures::BlockedComponent>(), "IsBlocked"},
        // State ids print with at least three digits; names print themselves.
        {"StateId 7", Text<Ecs::Fsm::StateIdComponent>([](auto& c) { c.Value = 7; }), "007"},
        {"StateId 0", Text<Ecs::Fsm::StateIdComponent>([](auto& c) { c.Value = 0; }), "000"},
        {"StateId 1234", Text<Ecs::Fsm::StateIdComponent>([](auto& c) { c.Value = 1234; }), "1234"},
        {"StateId max", Text<Ecs::Fsm::StateIdComponent>([](auto& c) { c.Value = 4294967295u; }), "4294967295"},
        {"StateName", Text<Ecs::Fsm::StateNameComponent>([](auto& c) { c.Value = "Pursue"; }), "Pursue"},
        // The rest print their component name.
        {"CriticalChance", Text<A::CriticalChanceComponent>(), "CriticalChance"},
        {"Velocity", Text<C::VelocityComponent>(), "Velocity"},
        {"CurrentState", Text<Ecs::Fsm::CurrentStateComponent>(), "CurrentState"},
        {"Applicator", Text<A::ApplicatorComponent>(), "Applicator"},
        // A command's state and status print in brackets.
        {"Action",
         Text<Ecs::Handlers::ActionComponent>([](auto& c) { c.Type = Ecs::Humans::Enums::EHumanState::Goto; }),
         "Action[Goto]"},
        {"StateStatus", Text<Ecs::Handlers::StateStatusComponent>([](auto& c) {
             c.Value = Ecs::Humans::Enums::EStateStatus::Running;
         }),
         "StateStatus[Running]"},
    };
    for (const TextCase& test : cases) {
        // Comparing a std::string with a null pointer is undefined, so rows without an expected
        // text have to be skipped here.
        if (test.expected) {
            EXPECT_EQ(test.text(), test.expected) << test.name;
        }
    }
    // The inner text comes from the id's own ToString, so this pins only the "InstanceId[...]"
    // wrapping and not how an item instance id is written.
    EXPECT_EQ(cases[2].text(),
              "InstanceId[" + Zelk::Storekeeper::ItemInstanceId(4, Zelk::Storekeeper::ItemId("Pistol")).ToString() +
                  "]");
    // One decimal is printed and a half rounds away from zero: 0.25 is exact in binary and gives
    // 0.3, where printf's usual half-to-even rounding would give 0.2.
    EXPECT_EQ(cases[14].text(), "N[0.0,-1.0,0.3]");
}

// In the Attack order these components stand at 0, 2, 12 and 13, and the text lists them that way,
// separated by commas. A component without a text of its own adds just its name, so the
// applicator's id 2 doesn't show, while the target brings its "[#9]".
TEST(CombatAiComponents, AHitPrintsItsComponentsInIndexOrder) {
    AttackContext attack;
    AttackEntity* hit = attack.CreateEntity();
    hit->AddApplicator(InstanceId(2));
    hit->AddCriticalMultiplier(2.0f);
    hit->AddTarget(InstanceId(9));
    hit->isBlocked(true);
    EXPECT_EQ(hit->ToString(), "Entity_0(Applicator, CriticalChanceMultiplier, Target[#9], IsBlocked)");
}

// The values chosen here are all exact in binary, so plain equality is enough and no tolerance is
// needed.
TEST(CombatAiComponents, SharedStructureClassesConvertToTheirValues) {
    Ecs::Structures::SignalComponent signal;
    signal.Value = 0.5;
    Ecs::Structures::DurationComponent duration;
    duration.Value = 1.5f;
    Ecs::Structures::TimestampComponent timestamp;
    timestamp.Value = 12.25;
    Ecs::Structures::RadiusComponent radius;
    radius.Value = 3.0f;
    EXPECT_EQ(static_cast<double>(signal), 0.5);
    // A signal above zero is not yet active: 0.5 still counts as off, and 1.0 counts as on.
    EXPECT_FALSE(signal.IsActive());
    signal.Value = 1.0;
    EXPECT_TRUE(signal.IsActive());
    EXPECT_EQ(static_cast<float>(duration), 1.5f);
    EXPECT_EQ(static_cast<double>(timestamp), 12.25);
    EXPECT_EQ(static_cast<float>(radius), 3.0f);

    Ecs::Fsm::StateIdComponent id;
    id.Value = 42;
    EXPECT_EQ(static_cast<std::uint32_t>(id), 42u);
    Ecs::Fsm::StateNameComponent name;
    name.Value = "Idle";
    EXPECT_EQ(static_cast<const std::string&>(name), "Idle");
}

// The record is bounded at three entries. Five switches are added, so the test passes through the
// partly filled, the full and the overflowing state.
TEST(CombatAiComponents, DebugRecordKeepsTheThreeNewestSwitches) {
    FsmContext brains;
    FsmEntity* brain = brains.CreateEntity();
    brain->AddFsmDebug({});
    Ecs::Fsm::FsmDebugComponent& debug = brain->fsmDebug();
    EXPECT_TRUE(debug.Transitions.empty());
    debug.Add(1, 2, 0, false);
    debug.Add(2, 3, 1, false);
    // Below the limit nothing is dropped: two adds give two entries.
    EXPECT_EQ(debug.Transitions.size(), 2u);
    debug.Add(3, 4, 2, true);
    // The record is full from here on. This add pushes out {1, 2, 0, false} and the next one
    // pushes out {2, 3, 1, false}.
    debug.Add(4, 5, -1, false);
    debug.Add(5, 6, 3, false);
    using Transition = Ecs::Fsm::FsmDebugComponent::Transition;
    // The survivors stand oldest first. The -1 of the middle entry is kept as given, so negative
    // numbers are valid in that place.
    const std::vector<Transition> expected = {{3, 4, 2, true}, {4, 5, -1, false}, {5, 6, 3, false}};
    EXPECT_EQ(debug.Transitions, expected);
}

// AnyOf looks for the held id anywhere in the list: 12 matches as the second element, 3 matches
// nothing, and an empty list never matches.
TEST(CombatAiComponents, CurrentAndPreviousStateTellWhetherTheyAreAnyOf) {
    Ecs::Fsm::CurrentStateComponent current;
    current.Value = InstanceId(12);
    Ecs::Fsm::PreviousStateComponent previous;
    previous.Value = InstanceId(3);
    const std::vector<InstanceId> calm = {InstanceId(10), InstanceId(12)};
    EXPECT_TRUE(current.AnyOf(calm));
    EXPECT_FALSE(previous.AnyOf(calm));
    EXPECT_FALSE(current.AnyOf({}));
    // The string conversion gives the bare id, without the component name and brackets that a text
    // form such as "Owner[#5]" has.
    EXPECT_EQ(static_cast<std::string>(current), "#12");
    EXPECT_EQ(static_cast<std::string>(previous), "#3");
}

} // namespace
