// Localized labels and font groups: what a label shows on creation, on SetKey and on a language
// change, the font group loads, and the whole service bound in a container.
#include "services/localization/LocalizedBehaviours.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/tasks/Scheduler.h"
#include "services/localization/LocalizationAliasDatabase.h"
#include "services/localization/LocalizationAtlasProvider.h"
#include "services/localization/LocalizationInstaller.h"
#include "services/localization/LocalizationProvider.h"
#include "services/localization/LocalizationProxy.h"
#include "services/localization/ResourceLocalizationData.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LocalizedBehavioursTest {
namespace {

using namespace Zelk::Localization;
using Platform::Engine::EAssetOperation;

std::string Terminated(std::initializer_list<std::string_view> parts) {
    std::string bytes;
    for (std::string_view part : parts) (bytes += part) += '\0';
    return bytes;
}

// The name is all these tests use to tell one font from another.
Platform::Ui::FontRef MakeFont(std::string name) {
    auto font = std::make_shared<Platform::Ui::Font>();
    font->Name = std::move(name);
    return font;
}

// A label whose text this test counts the writes of.
struct World {
    World() {
        // The scheduler moves on only when the engine's loop runs a frame, so a test that waits
        // for a load has to call RunFrame. The handler captures this, so a World has to stay where
        // it was built.
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        engine.assets.RegisterAsset("Fonts/A", std::any(MakeFont("A")));
        engine.assets.RegisterAsset("Fonts/B", std::any(MakeFont("B")));
    }

    // Stands for a whole language change. The texts are read and the font awaited before the
    // handler redraws, so a refreshed label finds both in the new language. A failed font load
    // throws from Result and the redraw is not reached.
    void Change(Language language) {
        auto texts = tables.OnLocalizationChanged(language);
        auto font = atlas.OnLocalizationChanged(language);
        while (!font.IsDone()) engine.loop.RunFrame();
        font.Result();
        handler.OnLocalizationChanged();
    }

    // Puts each label in a scene of its own, Location0, Location1 and so on. The id and key are
    // set before Construct because Construct draws at once from the id it finds.
    Platform::Engine::SceneObject& Label(std::string id, std::string key) {
        Platform::Engine::Scene& scene = engine.host.AddScene("Location" + std::to_string(scenes++));
        Platform::Engine::SceneObject& object = scene.CreateObject("Label");
        object.AddBehaviour<Platform::Ui::Label>();
        auto& behaviour = object.AddBehaviour<LocalizationBehaviour>();
        behaviour.Id(std::move(id));
        behaviour.Key(std::move(key));
        behaviour.Construct(factory);
        return object;
    }

    static std::string TextOf(const Platform::Engine::SceneObject& object) {
        return object.GetBehaviourRef<Platform::Ui::Label>()->Text();
    }
    static std::string FontOf(const Platform::Engine::SceneObject& object) {
        // A label that was given no font reads as "none", so a missing font shows up as a plain
        // text mismatch.
        const auto& font = object.GetBehaviourRef<Platform::Ui::Label>()->GetFont();
        return font ? font->Name : std::string("none");
    }

    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    static Platform::Engine::MemoryResources MakeResources() {
        Platform::Engine::MemoryResources made;
        // Ui.Title is row 0 and Ui.Ok row 1, and the text tables below list their texts in that
        // order.
        made.Add("Localization/keys", Terminated({"Ui.Title", "ui_title", "Ui.Ok", "ui_ok"}));
        made.Add("Localization/english", Terminated({"Title", "OK"}));
        made.Add("Localization/german", Terminated({"Titel", "Gut"}));
        made.Add("Localization/japanese", Terminated({"タイトル", "はい"}));
        return made;
    }

    // Filled in its initializer and not in the constructor's body, because tables below reads the
    // key table while it is being constructed. The members that follow are built from the ones
    // above them, so their order has to be kept.
    Platform::Engine::MemoryResources resources = MakeResources();
    // English, German and Russian share the font group of Fonts/A, and Japanese has Fonts/B to
    // itself. Thai belongs to no group, which the failure test relies on.
    LocalizationData data{
        {},
        {Language::English, Language::German, Language::Japanese},
        {{{Language::English, Language::German, Language::Russian}, "Fonts/A"}, {{Language::Japanese}, "Fonts/B"}}};
    ResourceLocalizationData tables{{resources}};
    LocalizationProvider provider{tables};
    LocalizationAliasDatabase aliases;
    LocalizationProxy proxy{aliases, provider};
    LocalizationAtlasProvider atlas{{data, engine.assets, scheduler}};
    // Labels constructed through the factory join this list, and Change redraws them from it.
    BehaviourLocalizationHandler handler;
    LocalizedBehaviourFactory factory{proxy, atlas, handler};
    int scenes = 0;
};

TEST(FontGroups, AChangeWithinAGroupLoadsNothing) {
    World world;
    // loads is the running total of requests since the World was built, not the number for one
    // step. German adds none to English's 1, Japanese makes it 2, and going back to English makes
    // it 3, so the font of a group that was left is loaded again.
    const struct {
        Language language;
        const char* font;
        std::size_t loads;
    } steps[] = {
        {Language::English, "A", 1},
        {Language::German, "A", 1},
        {Language::Japanese, "B", 2},
        {Language::English, "A", 3},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(LanguageName(step.language));
        world.Change(step.language);
        ASSERT_TRUE(world.atlas.Current());
        EXPECT_EQ(world.atlas.Current()->Name, step.font);
        EXPECT_EQ(world.engine.assets.Requests().size(), step.loads);
    }
}

TEST(FontGroups, ALanguageOfNoGroupFailsAndChangesNothing) {
    World world;
    world.Change(Language::English);
    // Asked of the atlas directly, since World::Change would throw out of the test. The fault is
    // there without a frame having run, because no load is started.
    auto change = world.atlas.OnLocalizationChanged(Language::Thai);
    ASSERT_TRUE(change.IsFaulted());
    try {
        change.Result();
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "Can't find atlas for 'Thai'.");
    }
    EXPECT_EQ(world.atlas.Current()->Name, "A");
}

// The font of the group that was current stays, and that group is still current: a later change
// to one of its languages loads nothing, and a change to the failed group loads again.
TEST(FontGroups, AFailedLoadKeepsTheGroupAndTheFont) {
    World world;
    world.Change(Language::English);
    // The scripted failure is used up by one load: the last change to Japanese below asks for
    // Fonts/B again and gets it.
    world.engine.assets.ScriptFailure(EAssetOperation::LoadAsset, "Fonts/B", "no such font");
    auto failed = world.atlas.OnLocalizationChanged(Language::Japanese);
    while (!failed.IsDone()) world.engine.loop.RunFrame();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(world.atlas.Current()->Name, "A");
    world.Change(Language::German);
    // The two requests are the first one for Fonts/A and the failed one for Fonts/B. The change to
    // German added none, because its group was still the current one.
    EXPECT_EQ(world.engine.assets.Requests().size(), 2u);
    world.Change(Language::Japanese);
    EXPECT_EQ(world.atlas.Current()->Name, "B");
}

// A slow load overtaken by a change to another group: the later group's font wins, whatever order
// the loads finish in.
TEST(FontGroups, ALateLoadOfAGroupNoLongerChosenIsLetGo) {
    World world;
    // Five frames of delay keep the Japanese load pending while the English change starts.
    world.engine.assets.ScriptDelay(EAssetOperation::LoadAsset, "Fonts/B", 5);
    auto slow = world.atlas.OnLocalizationChanged(Language::Japanese);
    auto fast = world.atlas.OnLocalizationChanged(Language::English);
    while (!slow.IsDone() || !fast.IsDone()) world.engine.loop.RunFrame();
    // Neither Result may throw: the change that was overtaken ends as a normal one and only its
    // font is not taken.
    slow.Result();
    fast.Result();
    EXPECT_EQ(world.atlas.Current()->Name, "A");
}

TEST(LocalizedLabels, DrawnOnCreationOnlyWithAnId) {
    World world;
    world.Change(Language::English);
    // Construct gives both labels the current font, but looks up a text for the one with an id
    // only.
    auto& withId = world.Label("ui_title", "");
    auto& withKey = world.Label("", "Ui.Title");
    EXPECT_EQ(World::TextOf(withId), "Title");
    EXPECT_EQ(World::FontOf(withId), "A");
    EXPECT_EQ(World::TextOf(withKey), "");
    EXPECT_EQ(World::FontOf(withKey), "A");
    // The placed key counts as given: only another key draws.
    withKey.GetBehaviourRef<LocalizationBehaviour>()->SetKey("Ui.Title");
    EXPECT_EQ(World::TextOf(withKey), "");
    withKey.GetBehaviourRef<LocalizationBehaviour>()->SetKey("Ui.Ok");
    EXPECT_EQ(World::TextOf(withKey), "OK");
}

TEST(LocalizedLabels, ALanguageChangeRedrawsTextAndFont) {
    World world;
    world.Change(Language::English);
    // The label exists before the change, so its new text and font can only come from the
    // handler's redraw. The id ui_ok is row 1, the second text of the japanese table.
    auto& label = world.Label("ui_ok", "");
    world.Change(Language::Japanese);
    EXPECT_EQ(World::TextOf(label), "はい");
    EXPECT_EQ(World::FontOf(label), "B");
}

// Counts the label writes through the text it is given back: a redraw puts the row's text back
// over whatever the test wrote.
TEST(LocalizedLabels, TheSameKeyTwiceRedrawsOnce) {
    World world;
    world.Change(Language::English);
    // Neither id nor key is given, so nothing is drawn before the first SetKey.
    auto& object = world.Label("", "");
    auto& behaviour = *object.GetBehaviourRef<LocalizationBehaviour>();
    auto& label = *object.GetBehaviourRef<Platform::Ui::Label>();
    // The two forms set different keys, Ui.Ok and then Ui.Title, so the first call of the second
    // form is not taken for a repeat. The two-part form joins its parts with a dot.
    const struct {
        const char* name;
        std::function<void()> set;
    } forms[] = {
        {"one part", [&] { behaviour.SetKey("Ui.Ok"); }},
        {"two parts", [&] { behaviour.SetKey("Ui", "Title"); }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        form.set();
        const std::string shown = label.Text();
        EXPECT_NE(shown, "");
        // The scribble marks the label: if the second call with the same key wrote to it, the
        // row's text would be back.
        label.Text("scribbled");
        form.set();
        EXPECT_EQ(label.Text(), "scribbled");
    }
    // A key that no row has leaves the text as it is.
    behaviour.SetKey("Ui", "Nothing");
    // Ui.Nothing differs from Ui.Title, the key set last, so the text is kept because the lookup
    // fails and not because the key is repeated.
    EXPECT_EQ(label.Text(), "scribbled");
}

TEST(LocalizedLabels, CallsBeforeConstructAreIgnoredAndOnlyTheFirstConstructCounts) {
    World world;
    world.Change(Language::English);
    // Built by hand, since World::Label calls Construct before it returns the object.
    Platform::Engine::Scene& scene = world.engine.host.AddScene("Loose");
    auto& object = scene.CreateObject("Label");
    auto& label = object.AddBehaviour<Platform::Ui::Label>();
    auto& behaviour = object.AddBehaviour<LocalizationBehaviour>();
    behaviour.SetKey("Ui.Title");
    behaviour.Refresh();
    EXPECT_EQ(label.Text(), "");
    EXPECT_FALSE(behaviour.Initialized());
    behaviour.Id("ui_ok");
    behaviour.Construct(world.factory);
    behaviour.Construct(world.factory);
    // The label shows the text of its id, not that of the Ui.Title it was given too early.
    EXPECT_EQ(label.Text(), "OK");
    // One writer in the list shows that the second Construct did not subscribe another.
    EXPECT_EQ(world.handler.Count(), 1u);
}

// After a location is unloaded its labels are not touched by a language change; a destroyed
// label's writer is out of reach at once, before any emptying.
TEST(LocalizedLabels, NoRedrawAfterASceneUnloadOrADestroy) {
    World world;
    world.Change(Language::English);
    auto& kept = world.Label("ui_title", "");
    auto& destroyed = world.Label("ui_ok", "");
    // The pointer is fetched before Destroy and used before another frame runs.
    auto* behaviour = destroyed.GetBehaviour<LocalizationBehaviour>();
    destroyed.Destroy();
    // Two labels had joined, and the destroyed one leaves the list within Destroy itself.
    EXPECT_EQ(world.handler.Count(), 1u);
    EXPECT_EQ(behaviour->Writer(), nullptr);
    // Disposing this takes the remaining label out of the handler's reach. The change to German
    // then reads the new texts, but kept still shows its English one.
    DisposeBehaviourLocalizationHandlerWhenSceneChanged unload(world.handler);
    unload.Dispose();
    world.Change(Language::German);
    EXPECT_EQ(World::TextOf(kept), "Title");
    world.engine.loop.RunFrame();
}

// A writer may leave or join the list while it refreshes.
class Unsubscriber final : public ILocalizedBehaviour {
public:
    // others is held by reference, so the test can put the victim into it after this writer has
    // been built.
    Unsubscriber(BehaviourLocalizationHandler& handler, std::vector<std::shared_ptr<ILocalizedBehaviour>>& others)
        : _handler(handler), _others(others) {}
    int refreshed = 0;
    void Refresh() override {
        ++refreshed;
        // Removes another writer while the handler is still walking its list.
        if (!_others.empty()) _handler.Unsubscribe(*_others.front());
        // The new writer refers to this one's empty _none and so removes nobody. If writers that
        // join during a walk were refreshed in the same walk, each would add the next and the walk
        // would not end.
        _handler.Subscribe(std::make_shared<Unsubscriber>(_handler, _none));
    }
    void Set(std::string, std::string) override {}
    void SetKey(std::string_view, std::string_view) override {}
    void SetKey(std::string_view) override {}

private:
    BehaviourLocalizationHandler& _handler;
    std::vector<std::shared_ptr<ILocalizedBehaviour>>& _others;
    std::vector<std::shared_ptr<ILocalizedBehaviour>> _none;
};

TEST(BehaviourHandler, ChangesWhileRefreshingTakeEffectSafely) {
    BehaviourLocalizationHandler handler;
    std::vector<std::shared_ptr<ILocalizedBehaviour>> none;
    std::vector<std::shared_ptr<ILocalizedBehaviour>> second;
    auto first = std::make_shared<Unsubscriber>(handler, second);
    auto victim = std::make_shared<Unsubscriber>(handler, none);
    second.push_back(victim);
    // Order matters: first has to be refreshed before victim, so that victim is removed while its
    // turn is still to come.
    handler.Subscribe(first);
    handler.Subscribe(victim);
    handler.OnLocalizationChanged();
    EXPECT_EQ(first->refreshed, 1);
    // A writer removed during the walk is skipped, even though it was in the list when the walk
    // began.
    EXPECT_EQ(victim->refreshed, 0);
}

TEST(LocalizedLabels, TwoLocalizersOnOneObjectAreReported) {
    World world;
    Platform::Engine::Scene& scene = world.engine.host.AddScene("Check");
    auto& root = scene.CreateObject("Hud");
    // The title is made as a child so that the report has a path of two names to show, Hud/Title.
    auto& object = root.CreateChild("Title");
    object.AddBehaviour<LocalizationBehaviour>();
    Platform::LogCapture capture;
    LocalizationBehaviour::CheckComponentCount(object);
    EXPECT_TRUE(capture.Lines().empty());
    object.AddBehaviour<LocalizationBehaviour>();
    LocalizationBehaviour::CheckComponentCount(object);
    // There is one line for the object, not one for each localizer on it. The Russian text says
    // that there is more than 1 localizer.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("[LocalizationBehaviour]"), std::string::npos);
    EXPECT_NE(capture.Lines()[0].text.find("\"Hud/Title\" - больше 1 локализатора!"), std::string::npos);
}

// The installer's bindings in a container: the detected language, applied at start as the settings
// loader does, loads the texts and the font before anything redraws; a later change redraws live
// labels.
TEST(Installer, TheProjectStartsInTheDetectedLanguage) {
    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    engine.loop.OnUpdate().Subscribe([&] { scheduler.Update(); });
    engine.assets.RegisterAsset("Fonts/A", std::any(MakeFont("A")));
    // Loads finish without waiting for frames. The test needs this because it never runs the loop,
    // yet reads the font right after SetLanguage.
    engine.assets.DefaultFrames(0);
    auto resources = std::make_shared<Platform::Engine::MemoryResources>();
    resources->Add("Localization/keys", Terminated({"Ui.Title", "ui_title"}));
    resources->Add("Localization/english", Terminated({"Title"}));
    resources->Add("Localization/german", Terminated({"Titel"}));
    // The order of the languages sets their indices: English is 0 and German 1, which
    // PreviousLanguage steps through below.
    auto data = std::make_shared<LocalizationData>(
        std::vector<std::string>{}, std::vector<Language>{Language::English, Language::German},
        std::vector<TextAtlasElement>{{{Language::English, Language::German}, "Fonts/A"}});

    Platform::Di::Container container("Project");
    // The cast binds the engine's assets under the base type AssetSystem instead of the headless
    // class.
    container.BindInstance(static_cast<Platform::Engine::AssetSystem&>(engine.assets));
    container.BindInstance(scheduler);
    LocalizationInstaller installer(data, std::make_shared<LanguageGroups>(), resources,
                                    Platform::Engine::DeviceLanguage{Platform::Engine::SystemLanguage::Danish});
    container.Install(installer);
    container.Build();
    container.Kernel().Initialize();

    auto& language = container.Resolve<ILocalizationLanguage>();
    EXPECT_EQ(language.CurrentLanguage(), Language::German); // Danish reads German
    // The language is already the current one, but it still has to be set once: this call loads
    // the texts and the font that the next lines read.
    language.SetLanguage(language.CurrentLanguageIndex());
    auto& localization = container.Resolve<ILocalization>();
    EXPECT_EQ(localization.Find("Ui.Title").View(), "Titel");
    EXPECT_EQ(container.Resolve<ILocalizationAtlasProvider>().Current()->Name, "A");

    Platform::Engine::Scene& scene = engine.host.AddScene("Menu");
    auto& object = scene.CreateObject("Label");
    auto& label = object.AddBehaviour<Platform::Ui::Label>();
    auto& behaviour = object.AddBehaviour<LocalizationBehaviour>();
    behaviour.Id("ui_title");
    behaviour.Construct(container.Resolve<ILocalizedBehaviourFactory>());
    EXPECT_EQ(label.Text(), "Titel");
    // Steps from index 1 back to 0, from German to English. The label gets its new text with no
    // call made on it, through the writer that Construct subscribed.
    language.PreviousLanguage();
    EXPECT_EQ(label.Text(), "Title");
    // The kernel is disposed while the engine, the scheduler and the label are still alive.
    container.Kernel().Dispose();
}

} // namespace

} // namespace LocalizedBehavioursTest
