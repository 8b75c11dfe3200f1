// Darkness covers: the fade in while the room under them is live, the fade out back to the resting
// material, several renderers switched together, and a quick change of mind ending on the last.

#include "ContextsFixture.h"

#include "platform/core/Exception.h"
#include "platform/tween/TweenManager.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/view/Darkness.h"

#include <memory>
#include <string>
#include <vector>

namespace StructuresTest {
namespace DarknessTest {

using namespace Ecs::Structures;

// Frames of 0.1 s; the engine steps the tweens.
struct Darkness : ContextsFixture {
    // Hands the tweens to the loop so that running frames moves the fades; otherwise the materials
    // would keep their starting values.
    Darkness() { engine.loop.Tweens(&tweens); }
    // The covers go before the tweens their fades run on, as the game's engine lets them go.
    ~Darkness() override {
        engine.host.DestroyAll();
        // The tween manager is declared after the engine and so is destroyed first; the loop must
        // drop its pointer before that.
        engine.loop.Tweens(nullptr);
    }

    // Builds a cover over the given number of child renderers, at least one, since a single cover
    // takes the front one. The fixture remembers only the latest cover's renderers, and Shown
    // reads those.
    template <typename TCover>
    TCover& Cover(const std::string& name, int renderers) {
        Platform::Engine::SceneObject& object = scene.CreateObject(name);
        std::vector<Platform::Engine::Ref<Platform::Render::MeshRenderer>> meshes;
        for (int i = 0; i < renderers; ++i) {
            Platform::Engine::SceneObject& part = object.CreateChild("Part" + std::to_string(i));
            meshes.push_back(part.GetBehaviourRefTo(part.AddBehaviour<Platform::Render::MeshRenderer>()));
        }
        auto& cover = object.AddBehaviour<TCover>(settings, tweens);
        // Decided at compile time because each cover type has just its own field, _mesh or
        // _meshes.
        if constexpr (std::is_same_v<TCover, DarknessBehaviour>) {
            cover._mesh = meshes.front();
        } else {
            cover._meshes = meshes;
        }
        // The renderers are assigned before Awake, so the cover already has them when it wakes.
        cover.Awake();
        all = std::move(meshes);
        return cover;
    }

    // Returns the shared material itself, so tests can compare addresses with the settings'
    // materials. The index must be below the renderer count of the last cover.
    const Platform::Render::Material* Shown(std::size_t renderer = 0) const {
        return all[renderer].Get()->SharedMaterial();
    }

    // Ten frames make a second. Adding 0.5 before the cut rounds to the nearest frame: 0.2 gives
    // 2.5 and runs 2 frames, 0.5 gives 5.5 and runs 5.
    void Seconds(double seconds) { engine.loop.RunFrames(static_cast<std::int64_t>(seconds * 10.0 + 0.5)); }

    std::shared_ptr<DarknessSettings> settings =
        DarknessSettings::Parse(R"({"In": "Dark.In", "Regular": "Dark.Regular", "Out": "Dark.Out"})", "darkness.json");
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene = engine.host.AddScene("House");
    Platform::Tween::TweenManager tweens{engine.time};
    std::vector<Platform::Engine::Ref<Platform::Render::MeshRenderer>> all;
};

// The default fade lasts 0.5 s, or five frames, and takes _Scale from 2.5 to 15 and back. The
// start value is already set when SetActive returns, before a frame has run.
TEST_F(Darkness, FadesInWhenActiveAndOutBackToRestWhenNot) {
    DarknessBehaviour& cover = Cover<DarknessBehaviour>("Cover", 1);
    EXPECT_EQ(Shown(), settings->Regular.get());

    cover.SetActive(true);
    EXPECT_EQ(Shown(), settings->In.get());
    EXPECT_FLOAT_EQ(settings->In->GetFloat("_Scale"), 2.5f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(settings->In->GetFloat("_Scale"), 15.0f);

    cover.SetActive(false);
    EXPECT_EQ(Shown(), settings->Out.get());
    EXPECT_FLOAT_EQ(settings->Out->GetFloat("_Scale"), 15.0f);
    Seconds(0.2);
    // Two of the five frames have passed. Only a value strictly between the ends is required, so
    // the test does not depend on the easing.
    const float midway = settings->Out->GetFloat("_Scale");
    EXPECT_LT(midway, 15.0f);
    EXPECT_GT(midway, 2.5f);
    // Together with the 0.2 s above this makes 0.6 s, one frame beyond the fade, by which time the
    // resting material must be back.
    Seconds(0.4);
    EXPECT_FLOAT_EQ(settings->Out->GetFloat("_Scale"), 2.5f);
    EXPECT_EQ(Shown(), settings->Regular.get());
}

TEST_F(Darkness, ACompoundCoverSwitchesEveryRendererAndFadesDithering) {
    DarknessCompoundBehaviour& cover = Cover<DarknessCompoundBehaviour>("Cover", 3);
    cover.SetActive(true);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Shown(i), settings->In.get()) << i;
    Seconds(0.5);
    EXPECT_FLOAT_EQ(settings->In->GetFloat("Dithering"), 15.0f);
    // The compound cover drives "Dithering" only; _Scale staying at 0 shows that the single
    // cover's property is left alone.
    EXPECT_FLOAT_EQ(settings->In->GetFloat("_Scale"), 0.0f);
    cover.SetActive(false);
    Seconds(0.6);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Shown(i), settings->Regular.get()) << i;
}

// Each switch comes after one frame of a five-frame fade. The last wait of 1.0 s outlasts a whole
// fade, so a leftover fade-out would have had time to put the resting material back.
TEST_F(Darkness, OnOffOnWithinAFadeEndsDark) {
    DarknessBehaviour& cover = Cover<DarknessBehaviour>("Cover", 1);
    cover.SetActive(true);
    Seconds(0.1);
    cover.SetActive(false);
    Seconds(0.1);
    cover.SetActive(true);
    Seconds(1.0);
    EXPECT_EQ(Shown(), settings->In.get());
    EXPECT_FLOAT_EQ(settings->In->GetFloat("_Scale"), 15.0f);
}

TEST_F(Darkness, TheCoverFollowsItsStructuresActiveFlag) {
    DarknessBehaviour& cover = Cover<DarknessBehaviour>("Cover", 1);
    StructureEntity& dark = Structure("House.Room.Darkness", EStructureType::Darkness);
    dark.AddBehaviour(cover.Owner().GetBehaviourRefTo<Platform::Engine::ABehaviour>(cover));
    // Active as well, but a Container with no behaviour attached, so the system has to pass over
    // it.
    StructureEntity& other = Structure("House.Room.Box", EStructureType::Container);
    DarknessVisibilitySystem system(structures);

    dark.isActive(true);
    other.isActive(true);
    React(system);
    EXPECT_EQ(Shown(), settings->In.get());
    dark.isActive(false);
    React(system);
    EXPECT_EQ(Shown(), settings->Out.get());
}

// The fixture's JSON names only the three materials, so the numbers checked first are defaults.
// Parsing must throw for a duration of 0 and also when "Out" is missing.
TEST_F(Darkness, SettingsKeepTheirDefaultsAndRefuseAStandingFade) {
    EXPECT_FLOAT_EQ(settings->Duration, 0.5f);
    EXPECT_FLOAT_EQ(settings->DitherIn, 15.0f);
    EXPECT_FLOAT_EQ(settings->DitherOut, 2.5f);
    EXPECT_THROW((void)DarknessSettings::Parse(R"({"In": "a", "Regular": "b", "Out": "c", "Duration": 0})", "d.json"),
                 Platform::DataException);
    EXPECT_THROW((void)DarknessSettings::Parse(R"({"In": "a", "Regular": "b"})", "d.json"), Platform::DataException);
}

} // namespace DarknessTest
} // namespace StructuresTest
