// The redraw of the widgets whose numbers change every frame: the meter (a number and its unit)
// and the caption with a coloured countdown, each called as its listener system calls it. The
// reference composes the same text with the standard library (std::to_chars into a reserved
// string) and copies it into a kept string, as a label would.
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/core/CountingScope.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/LocalizedWidgets.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>

namespace {

// Filling the indices from the derived constructor means the base context is fully constructed by
// then, and that Scene gets a context whose indices are set up before it creates its first entity.
struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

// The surroundings a widget needs to be redrawn without a running game: a headless engine with one
// scene, an entity context and a root element to hang widgets on. Each widget benchmark builds its
// own, so no text or entity carries over between runs.
struct Scene {
    Scene() {
        engine.host.AddScene("Ui");
        root = Ecs::Duderos::DuderoContextExtensions::Create(dudero, "Root", Ecs::Duderos::EUiType::Root);
    }

    Platform::Ui::Label& Labelled(const char* name) {
        Platform::Engine::SceneObject& object = engine.host.CreateObject(name);
        object.AddBehaviour<Platform::Ui::RectTransform>();
        return object.AddBehaviour<Platform::Ui::Label>();
    }

    // Members are built in this order and destroyed in reverse, so the context goes away before
    // the engine does. The root can be created in the constructor body because both exist by then.
    Support::Engine::HeadlessEngine engine;
    IndexedDudero dudero;
    DuderoEntity* root = nullptr;
};

// Call this after the timed loop, when the iteration count is final. The caller reads the counter
// just before its loop, so building the scene stays out of the figure: 200 allocations over 100
// redraws are shown as 2.
void Allocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs/redraw"] = benchmark::Counter(static_cast<double>(Support::Counting::allocations - before) /
                                                         static_cast<double>(state.iterations()));
}

void MeterRedraw(benchmark::State& state) {
    Scene scene;
    Platform::Ui::Label& label = scene.Labelled("Meter");
    auto& meter = label.Owner().AddBehaviour<Ecs::Duderos::LocalizedMeterWidget>();
    meter.SetLabel(label);
    DuderoEntity* element = meter.BuildHierarchy(scene.dudero, scene.root);
    element->ReplaceLocalizationValue(" kg");
    float value = 1.5f;
    element->ReplaceFloat(value);
    // One redraw before the counter is read keeps whatever the first text costs out of the
    // per-redraw figure.
    meter.OnFloatChanged(*element);
    const std::size_t before = Support::Counting::allocations;
    for (auto _ : state) {
        // The value is written straight into the component instead of through ReplaceFloat, so the
        // loop times the listener call and not a component replacement. The first timed value is
        // 1.75.
        element->float_().Value = (value += 0.25f);
        meter.OnFloatChanged(*element);
        benchmark::DoNotOptimize(label.Text().data());
    }
    Allocations(state, before);
}
BENCHMARK(MeterRedraw);

void MeterReference(benchmark::State& state) {
    std::string builder;
    builder.reserve(64);
    std::string shown;
    const std::string unit = " kg";
    float value = 1.5f;
    const std::size_t before = Support::Counting::allocations;
    for (auto _ : state) {
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, value += 0.25f).ptr;
        // to_chars writes no terminator, so the text is taken as the range up to the returned end:
        // 1.75 becomes "1.75 kg". Both assignments reuse the capacity the strings already have.
        builder.assign(digits, end).append(unit);
        shown.assign(builder);
        benchmark::DoNotOptimize(shown.data());
    }
    Allocations(state, before);
}
BENCHMARK(MeterReference);

void TimerRedraw(benchmark::State& state) {
    Scene scene;
    Platform::Ui::Label& label = scene.Labelled("Timer");
    auto& timer = label.Owner().AddBehaviour<Dudero::LocalizedWithLabelAndTimerWidget>();
    timer.SetLabel(label);
    timer.SpriteIndex(3);
    timer.SpriteColor(true, Platform::Color{1.0f, 0.0f, 0.0f, 1.0f});
    DuderoEntity* element = timer.BuildHierarchy(scene.dudero, scene.root);
    element->ReplaceLocalizationValue("Repairing");
    std::int32_t seconds = 90000;
    element->ReplaceTime(seconds);
    // As with the meter, the first redraw happens before counting starts.
    timer.OnTimeChanged(*element);
    const std::size_t before = Support::Counting::allocations;
    for (auto _ : state) {
        element->time().Value = --seconds;
        timer.OnTimeChanged(*element);
        benchmark::DoNotOptimize(label.Text().data());
    }
    Allocations(state, before);
}
BENCHMARK(TimerRedraw);

// Holds for 0 to 99 only, since each half must be a single digit: 7 gives "07" and 59 gives "59".
void AppendTwoDigits(std::string& text, std::int32_t n) {
    text.push_back(static_cast<char>('0' + n / 10));
    text.push_back(static_cast<char>('0' + n % 10));
}

void TimerReference(benchmark::State& state) {
    std::string builder;
    builder.reserve(128);
    std::string shown;
    const std::string value = "Repairing";
    const std::string spriteColor = " color=#FF0000";
    const std::string timerColor = "FFFFFF";
    std::int32_t seconds = 90000;
    const std::size_t before = Support::Counting::allocations;
    for (auto _ : state) {
        // The first pass shows 89999 seconds, which composes to "Repairing<sprite=3
        // color=#FF0000><color=#FFFFFF>24:59:59</color>". That is 64 characters, well inside the
        // 128 reserved.
        --seconds;
        char digits[16];
        builder.assign(value).append("<sprite=");
        builder.append(digits, std::to_chars(digits, digits + sizeof digits, 3).ptr);
        builder.append(spriteColor).append("><color=#").append(timerColor).append(">");
        AppendTwoDigits(builder, seconds / 3600);
        builder.push_back(':');
        // Evaluated left to right: the remainder within the hour comes first, then its whole
        // minutes. For 89999 that is 3599, then 59.
        AppendTwoDigits(builder, seconds % 3600 / 60);
        builder.push_back(':');
        AppendTwoDigits(builder, seconds % 60);
        builder.append("</color>");
        shown.assign(builder);
        benchmark::DoNotOptimize(shown.data());
    }
    Allocations(state, before);
}
BENCHMARK(TimerReference);

} // namespace
