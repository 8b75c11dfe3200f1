// The installers' start-up binding: the 2,500-binding scene of di_bench made by walking rows through
// the class catalog, beside the same bindings made by the typed path (Container::Bind<T>) in the
// same run; and the real gameplay and map installers' tables walked into their containers.

#include "composition_bench_scene.h"

#include "composition/GameplayInstaller.h"
#include "composition/InstallRows.h"
#include "composition/MapInstaller.h"

#include "platform/di/Container.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace DiBench;

// The same classes by name, and rows naming them in the same order.
struct RowScene {
    Composition::ClassCatalog catalog;
    std::vector<std::string> names;
    std::vector<Composition::Rows::Row> rows;

    RowScene() {
        names = ClassNames();
        Composition::Registry registry(catalog, "bench");
        RegisterAll(registry, names);
        for (const std::string& name : names) {
            Composition::Rows::Row row;
            row.className = name;
            rows.push_back(row);
        }
    }
};

constexpr Composition::Rows::Source kSource{"BenchInstaller", "Bench.manifest"};

void BM_TypedBindings(benchmark::State& state) { BuildScene(state, BindAll); }
BENCHMARK(BM_TypedBindings)->Unit(benchmark::kMillisecond);

// As an installer walks its table at each load of its scene: the binders found once.
void BM_RowWalk(benchmark::State& state) {
    const RowScene rows;
    const std::vector<const Composition::ClassBinder*> binders = Composition::Rows::Resolve(rows.catalog, rows.rows);
    BuildScene(state,
               [&](Di::Container& scene) { Composition::Rows::Run(scene, rows.catalog, kSource, rows.rows, binders); });
}
BENCHMARK(BM_RowWalk)->Unit(benchmark::kMillisecond);

// The first walk of a table: every row's class looked up in the catalog on the way.
void BM_RowWalkWithLookups(benchmark::State& state) {
    const RowScene rows;
    BuildScene(state,
               [&rows](Di::Container& scene) { Composition::Rows::Run(scene, rows.catalog, kSource, rows.rows); });
}
BENCHMARK(BM_RowWalkWithLookups)->Unit(benchmark::kMillisecond);

// The shipped gameplay and map installers bound into fresh containers (binding only: building
// their instances needs the whole game).
void BM_GameplayAndMapInstallers(benchmark::State& state) {
    std::size_t bindings = 0;
    for (auto _ : state) {
        Platform::Di::Container gameplay("Gameplay");
        Ecs::GameplayInstaller::Install(gameplay);
        Platform::Di::Container map("Map");
        Ecs::MapInstaller::Install(map);
        bindings = gameplay.BindingCount() + map.BindingCount();
        benchmark::DoNotOptimize(bindings);
    }
    state.counters["bindings"] = static_cast<double>(bindings);
}
BENCHMARK(BM_GameplayAndMapInstallers)->Unit(benchmark::kMillisecond);

} // namespace
