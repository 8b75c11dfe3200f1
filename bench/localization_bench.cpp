// Text look-ups over a table of 5,000 rows, against the same look-up in a bare standard map, and a
// language change that rereads the table and redraws 2,000 live labels (the font already in).
#include "look_ups.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "services/localization/LocalizationAliasDatabase.h"
#include "services/localization/LocalizationAtlasProvider.h"
#include "services/localization/LocalizationProvider.h"
#include "services/localization/LocalizationProxy.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/localization/ResourceLocalizationData.h"
#include "support/core/CountingScope.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace Zelk::Localization;
using Bench::LookUps;
using Bench::Numbered;

// BM_LanguageChange2000Labels gives label i the id of row i, so LabelCount must not exceed
// RowCount.
constexpr int RowCount = 5'000;
constexpr int LabelCount = 2'000;

// Rows "Ui.Screen.Text00042" with ids "ui_screen_text_00042" and texts of a usual length.
struct Texts {
    Texts() {
        std::string keys;
        std::string english;
        std::string german;
        for (int i = 0; i < RowCount; ++i) {
            // Keys and ids alternate in one buffer, and the two text buffers hold one entry per
            // row, each entry closed by a NUL. Row 42 adds "Ui.Screen.Text00042", NUL,
            // "ui_screen_text_00042", NUL to the keys, and its texts are the 43rd entries of the
            // other two. Only position ties a text to its key here, so the three must grow
            // together.
            const std::string key = Numbered("Ui.Screen.Text", i);
            const std::string id = Numbered("ui_screen_text_", i);
            (((keys += key) += '\0') += id) += '\0';
            (english += Numbered("The text of row number ", i)) += '\0';
            (german += Numbered("Der Text der Zeile Nummer ", i)) += '\0';
            hits.push_back(key);
            ids.push_back(id);
            // No row has a key with this prefix, so these look-ups all fail, though they begin
            // like the real keys.
            misses.push_back(Numbered("Ui.Screen.Missing", i));
            // Index 42 gives "Text00042", what follows "Ui.Screen." in the full key;
            // BM_FindTwoPartHit passes the two parts separately.
            keyNames.push_back(Numbered("Text", i));
            bare.emplace(key, Numbered("The text of row number ", i));
        }
        resources.Add("Localization/keys", keys);
        resources.Add("Localization/english", english);
        resources.Add("Localization/german", german);
    }

    Platform::Engine::MemoryResources resources;
    std::vector<std::string> hits;
    std::vector<std::string> ids;
    std::vector<std::string> misses;
    std::vector<std::string> keyNames;
    std::unordered_map<std::string, std::string> bare;
};

// Built on the first call and kept until exit. The benchmarks call it ahead of their timed loops,
// so building the rows is not measured.
Texts& Shared() {
    static Texts texts;
    return texts;
}

// Members are constructed in the order they are declared: provider takes data, and proxy takes
// aliases and provider, so proxy has to stay last.
struct Service {
    explicit Service(const Texts& texts) : data({texts.resources}), provider(data), proxy(aliases, provider) {
        data.OnLocalizationChanged(Language::English).Result();
    }
    ResourceLocalizationData data;
    LocalizationProvider provider;
    LocalizationAliasDatabase aliases;
    LocalizationProxy proxy;
};

Service& SharedService() {
    // Shared() finishes before the service is constructed, and statics are destroyed in reverse
    // order, so the resources given to the service outlive it.
    static Service service(Shared());
    return service;
}

void BM_FindHit(benchmark::State& state) {
    Service& service = SharedService();
    // The size gives DoNotOptimize a value that depends on the text found, without adding a string
    // copy of its own.
    LookUps(state, Shared().hits, [&](const std::string& key) { return service.proxy.Find(key).View().size(); });
}

void BM_FindMiss(benchmark::State& state) {
    Service& service = SharedService();
    LookUps(state, Shared().misses, [&](const std::string& key) { return service.proxy.Find(key).View().size(); });
}

void BM_FindTwoPartHit(benchmark::State& state) {
    Service& service = SharedService();
    LookUps(state, Shared().keyNames,
            [&](const std::string& key) { return service.proxy.Find("Ui.Screen", key).View().size(); });
}

void BM_GetId(benchmark::State& state) {
    Service& service = SharedService();
    LookUps(state, Shared().hits, [&](const std::string& key) { return service.proxy.GetId(key).size(); });
}

void BM_GetById(benchmark::State& state) {
    Service& service = SharedService();
    LookUps(state, Shared().ids, [&](const std::string& id) { return service.proxy.Get(id).View().size(); });
}

// The reference: the same hit in a plain standard map, its text looked at in place.
void BM_BareMapHit(benchmark::State& state) {
    const Texts& texts = Shared();
    LookUps(state, texts.hits, [&](const std::string& key) -> std::size_t {
        const auto found = texts.bare.find(key);
        return found == texts.bare.end() ? 0 : found->second.size();
    });
}

// The font of the current group: a change within its group loads nothing.
class FixedFont final : public ILocalizationAtlasProvider {
public:
    const Platform::Ui::FontRef& Current() const override { return _font; }

private:
    Platform::Ui::FontRef _font = std::make_shared<Platform::Ui::Font>();
};

// Reread the table of the other language and redraw every label: what a change costs once the
// font is in.
void BM_LanguageChange2000Labels(benchmark::State& state) {
    Service& service = SharedService();
    FixedFont font;
    BehaviourLocalizationHandler handler;
    LocalizedBehaviourFactory factory(service.proxy, font, handler);
    // Declared after font, handler and factory, so the scene and its labels are destroyed before
    // the objects they were constructed with.
    Platform::Engine::SceneHost host;
    Platform::Engine::Scene& scene = host.AddScene("Bench");
    for (int i = 0; i < LabelCount; ++i) {
        Platform::Engine::SceneObject& object = scene.CreateObject("Label");
        object.AddBehaviour<Platform::Ui::Label>();
        auto& behaviour = object.AddBehaviour<LocalizationBehaviour>();
        behaviour.Id(Shared().ids[static_cast<std::size_t>(i)]);
        behaviour.Construct(factory);
    }
    // Starting from false makes the first pass switch to German, a real change because the shared
    // service stands at English on entry.
    bool german = false;
    for (auto _ : state) {
        german = !german;
        // The table is reread before the handler is told, so that the labels are redrawn from the
        // new language's texts.
        service.data.OnLocalizationChanged(german ? Language::German : Language::English).Result();
        handler.OnLocalizationChanged();
    }
    // An odd number of passes ends in German. The service is shared and the library may call this
    // function again, so English is put back for the next run.
    service.data.OnLocalizationChanged(Language::English).Result();
}

// The reference for the change: copying the same 2,000 texts out of a plain array of strings.
void BM_Copy2000Texts(benchmark::State& state) {
    std::vector<std::string> source;
    // The targets live across passes: after the first one each string already has room for its 31
    // characters, so later passes measure copying rather than allocation.
    std::vector<std::string> target(LabelCount);
    for (int i = 0; i < LabelCount; ++i) source.push_back(Numbered("Der Text der Zeile Nummer ", i));
    for (auto _ : state) {
        for (int i = 0; i < LabelCount; ++i) target[static_cast<std::size_t>(i)] = source[static_cast<std::size_t>(i)];
        benchmark::DoNotOptimize(target.data());
    }
}

} // namespace

BENCHMARK(BM_FindHit);
BENCHMARK(BM_FindMiss);
BENCHMARK(BM_FindTwoPartHit);
BENCHMARK(BM_GetId);
BENCHMARK(BM_GetById);
BENCHMARK(BM_BareMapHit);
BENCHMARK(BM_LanguageChange2000Labels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Copy2000Texts)->Unit(benchmark::kMicrosecond);
