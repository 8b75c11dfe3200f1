// The presenters' observable properties: a set of a bool or int property with 1, 2 and 8 listeners,
// an event fired, and the duplicate check of a subscribe over 8 listeners. References in the same
// run: the same calls through a plain vector of std::function, and a direct array of function
// pointers (the floor of an indirect call per listener). A counting allocator reports allocations
// per call, which must be 0 for sets and fires.

#include "support/core/CountingScope.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <type_traits>
#include <vector>

namespace {

long long Allocations() { return static_cast<long long>(Support::Counting::allocations); }

void ReportAllocations(benchmark::State& state, long long before) {
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(Allocations() - before), benchmark::Counter::kAvgIterations);
}

// A view element's setter: what a listener of a presenter does, at its smallest.
struct View {
    long long seen = 0;
    void OnBool(const bool& value) { seen += value ? 1 : 2; }
    void OnInt(const int& value) { seen += value; }
    void OnEvent() { ++seen; }
};

// A new value each time, as a model would set.
template <typename T>
void Next(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else {
        ++value;
    }
}

template <typename T, auto Method>
void Property_Set(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<View> views(count);
    Dudero::MutableProperty<T> property;
    for (View& view : views) property.Subscribe(Dudero::Delegate<void(const T&)>::template Bind<Method>(view), false);
    T value{};
    const long long before = Allocations();
    for (auto _ : state) {
        Next(value);
        property.Value(value);
        benchmark::DoNotOptimize(views.data());
    }
    ReportAllocations(state, before);
}

template <typename T, auto Method>
void Reference_FunctionVector(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<View> views(count);
    std::vector<std::function<void(const T&)>> listeners;
    listeners.reserve(2);
    for (View& view : views) listeners.emplace_back([&view](const T& v) { (view.*Method)(v); });
    T value{};
    const long long before = Allocations();
    for (auto _ : state) {
        Next(value);
        for (auto& listener : listeners) listener(value);
        benchmark::DoNotOptimize(views.data());
    }
    ReportAllocations(state, before);
}

void Reference_FunctionPointers(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<View> views(count);
    using Call = void (*)(View&, const int&);
    std::vector<Call> calls(count, [](View& view, const int& v) { view.OnInt(v); });
    benchmark::DoNotOptimize(calls.data());
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (std::size_t i = 0; i < count; ++i) calls[i](views[i], value);
        benchmark::DoNotOptimize(views.data());
    }
}

void Event_Fire(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<View> views(count);
    Dudero::EventProperty<> event;
    for (View& view : views) event.Subscribe(Dudero::Delegate<void()>::Bind<&View::OnEvent>(view));
    const long long before = Allocations();
    for (auto _ : state) {
        event.Fire();
        benchmark::DoNotOptimize(views.data());
    }
    ReportAllocations(state, before);
}

// A ninth listener subscribed and unsubscribed: two scans of the eight for a duplicate and one for
// the removal. The list's storage is already there, so nothing is allocated.
void Property_DuplicateCheckOfEight(benchmark::State& state) {
    std::array<View, 9> views{};
    Dudero::MutableProperty<int> property;
    for (std::size_t i = 0; i < 8; ++i) {
        property.Subscribe(Dudero::Delegate<void(const int&)>::Bind<&View::OnInt>(views[i]), false);
    }
    const auto ninth = Dudero::Delegate<void(const int&)>::Bind<&View::OnInt>(views[8]);
    property.Subscribe(ninth, false);
    property.Unsubscribe(ninth);
    const long long before = Allocations();
    for (auto _ : state) {
        property.Subscribe(ninth, false);
        property.Unsubscribe(ninth);
    }
    ReportAllocations(state, before);
}

} // namespace

BENCHMARK(Property_Set<bool, &View::OnBool>)->Arg(1)->Arg(2)->Arg(8);
BENCHMARK(Reference_FunctionVector<bool, &View::OnBool>)->Arg(1)->Arg(2)->Arg(8);
BENCHMARK(Property_Set<int, &View::OnInt>)->Arg(1)->Arg(2)->Arg(8);
BENCHMARK(Reference_FunctionVector<int, &View::OnInt>)->Arg(1)->Arg(2)->Arg(8);
BENCHMARK(Reference_FunctionPointers)->Arg(1)->Arg(2)->Arg(8);
BENCHMARK(Event_Fire)->Arg(1)->Arg(2)->Arg(8);
BENCHMARK(Property_DuplicateCheckOfEight);
