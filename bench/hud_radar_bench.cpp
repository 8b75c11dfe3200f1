// One radar frame (distance and turn, picture assignment, drawing, rim pointer) over 100, 500 and
// 2,000 active icons. Reference in the same run: a plain array walk doing the same turn and
// placement over the same points.
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Radar/RadarContext.h"
#include "ecs/Radar/RadarEntity.h"
#include "ecs/Radar/RadarExtensions.h"
#include "platform/di/Container.h"
#include "platform/engine/SceneHost.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"
#include "ui/hud/radar/RadarSystems.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Ui::Hud::Radar;

// Only the look-ups by name give a picture; those by item and trade item report nothing found.
class Pictures final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string& name) const override {
        // operator[] adds an empty entry for a new name, which the next line fills. Later calls
        // with that name return the same sprite, so pictures can be compared by pointer.
        auto& sprite = _sprites[name];
        if (!sprite) sprite = std::make_shared<Platform::Ui::Sprite>(name, 8.0f, 8.0f);
        return sprite;
    }
    bool Has(const Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const Trade::TradeItemId&) const override { return false; }
    // True for any name, in keeping with Find, which makes a sprite for whatever it is asked.
    bool Has(const std::string&) const override { return true; }

private:
    // Mutable because Find is const yet adds entries.
    mutable std::map<std::string, Ui::IconSprite> _sprites;
};

// Assembles icons in code, in the given scene. It keeps a reference to that scene, which must
// outlive it.
class IconFactory final : public RadarIconBehaviour::Factory {
public:
    IconFactory(Platform::Di::Container& container, Platform::Engine::Scene& scene)
        : Factory(container), _scene(scene) {}
    RadarIconBehaviour& Create(Platform::Engine::SceneObject* parent) override {
        Platform::Engine::SceneObject& object = _scene.CreateObject("RadarIcon");
        auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& image = object.AddBehaviour<Platform::Ui::Image>();
        auto& icon = object.AddBehaviour<RadarIconBehaviour>();
        // The icon's links to its own rectangle and image are set by hand, before it is parented
        // and handed out.
        icon._rectTransform = object.GetBehaviourRefTo(rect);
        icon._image = object.GetBehaviourRefTo(image);
        icon.SetParent(parent);
        return icon;
    }

private:
    Platform::Engine::Scene& _scene;
};

// A point of the radar on the spot: the icons lie within 1.5 radii, a tenth of them quest targets.
Platform::Vector3 PointOf(std::int64_t i) {
    const float angle = static_cast<float>(i) * 0.7f;
    // Runs from 0 to 14.85 and starts again every 100 points. Against a radius of 10, indices 0 to
    // 66 of each hundred lie inside (66 gives 9.9) and 67 to 99 outside (67 gives 10.05).
    const float reach = 15.0f * static_cast<float>(i % 100) / 100.0f;
    return {reach * std::cos(angle), 0.0f, reach * std::sin(angle)};
}

void RadarFrame(benchmark::State& state) {
    Platform::Engine::SceneHost host;
    Platform::Engine::Scene& scene = host.AddScene("Gameplay");
    Platform::Di::Container container{"Radar"};
    GameContext game;
    RadarContext radar;
    // The contexts are created singly here, so their indices are set up by hand before the first
    // entity is added.
    game.InitializeEntityIndices();
    radar.InitializeEntityIndices();
    Pictures pictures;
    Ecs::Games::RadarSettings settings;
    // Full opacity at the centre, falling to half at the rim; PlainWalkReference evaluates the
    // same curve.
    settings.TransparencyIntensity = Platform::Tween::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.5f}});
    RadarPanelPresenter presenter;
    presenter.Background.Value(&scene.CreateObject("Background"));
    presenter.Container.Value(&scene.CreateObject("Container"));
    presenter.Foreground.Value(&scene.CreateObject("Foreground"));
    // Set last, once the three layers above have their objects.
    presenter.IsInitialized.Value(true);
    IconFactory factory{container, scene};
    RadarIconBehaviour::Pool pool{factory};
    RadarIconProvider provider{presenter, pool};
    // Player and camera both sit at the origin, so the coordinates from PointOf are also the
    // offsets from the player.
    GameEntity& player = *game.CreateEntity();
    player.AddId(InstanceId(1));
    player.AddPosition({});
    player.AddRotation(0.0f);
    player.isPlayer(true);
    GameEntity& camera = *game.CreateEntity();
    camera.AddId(InstanceId(2));
    camera.AddPosition({});
    camera.AddRotation(0.0f);
    camera.isCamera(true);
    RadarInitializeSystem initialize{radar, game, settings};
    RadarDistanceSystem distance{{radar, game}};
    RadarIconReferenceSystem reference{{radar, game, presenter, provider}};
    RadarPositionSystem position{{radar, game, presenter}};
    QuestArrowToRadarSystem arrows{{radar, pictures}};
    // Initialised and executed once before any icon exists, outside the timed loop.
    initialize.Initialize();
    initialize.Execute();
    const Ui::IconSprite picture = pictures.Find("Radar.Npc");
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        // Icon ids start at 10, clear of the player's 1 and the camera's 2. One picture is shared
        // by all icons.
        RadarEntity& icon = Ecs::Radar::RadarExtensions::Create(radar, PointOf(i), InstanceId(10 + i), picture, true);
        // Indices 0, 10, 20 and so on: 10 quest arrows among 100 icons, 200 among 2,000.
        if (i % 10 == 0) icon.isQuestArrow(true);
    }
    float heading = 0.0f;
    for (auto _ : state) {
        // One degree more each pass and never reset, so every frame has a new rotation to work
        // through.
        heading += 1.0f;
        camera.ReplaceRotation(heading);
        // The four systems work on the same radar context, and one pass through them in this order
        // counts as one frame.
        distance.Execute();
        reference.Execute();
        position.Execute();
        arrows.Execute();
    }
    // Counts icons rather than frames, so the rates for 100, 500 and 2,000 icons can be compared
    // directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Done after the timing has ended and while the pool, presenter and contexts that dealt with
    // these objects are still alive.
    host.UnloadSceneImmediate(scene);
    host.CollectDestroyed();
}
BENCHMARK(RadarFrame)->Arg(100)->Arg(500)->Arg(2'000);

// The same turn and placement over plain arrays: the floor of any per-icon step.
void PlainWalkReference(benchmark::State& state) {
    // All three arrays get their full size before the loop, so the timed part allocates nothing.
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Platform::Vector3> points(count);
    std::vector<Platform::Vector2> placed(count);
    std::vector<float> alpha(count);
    for (std::size_t i = 0; i < count; ++i) points[i] = PointOf(static_cast<std::int64_t>(i));
    const Platform::Tween::AnimationCurve curve({{0.0f, 1.0f}, {1.0f, 0.5f}});
    float heading = 0.0f;
    for (auto _ : state) {
        heading += 1.0f;
        // Degrees to radians, with a fixed 45 degree offset: heading 1 gives -46 degrees, about
        // -0.803. Sine and cosine are then taken once per frame, not per point.
        const float turn = (-heading - 45.0f) * 3.14159265f / 180.0f;
        const float cosine = std::cos(turn);
        const float sine = std::sin(turn);
        for (std::size_t i = 0; i < count; ++i) {
            const float x = points[i].x / 10.0f;
            const float z = points[i].z / 10.0f;
            // The distance as a share of the radius of 10, so 1 is the rim.
            const float normalized = points[i].Magnitude() / 10.0f;
            // Rotates the point and scales the radius to 120 units: index 50, at distance 7.5,
            // lands 90 from the centre. Points past the rim are placed too, without clamping.
            placed[i] = Platform::Vector2((x * cosine + z * sine) * 120.0f, (-x * sine + z * cosine) * 120.0f);
            // Past the rim the alpha is 0 and the curve is not evaluated.
            alpha[i] = normalized <= 1.0f ? curve.Evaluate(normalized) : 0.0f;
        }
        // Marks the results as used, so the optimizer cannot drop the loop that writes them.
        benchmark::DoNotOptimize(placed.data());
        benchmark::DoNotOptimize(alpha.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The same counts as RadarFrame, so the two can be read side by side.
BENCHMARK(PlainWalkReference)->Arg(100)->Arg(500)->Arg(2'000);

} // namespace
