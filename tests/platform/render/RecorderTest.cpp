// The render recorder: particle emits and the stopped notice, line points, materials and shader
// globals, meshes, renderer bounds, lights and shapes.
#include "platform/core/Exception.h"
#include "platform/engine/Mesh.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRecorder.h"
#include "platform/render/Renderers.h"

#include "support/engine/HeadlessEngine.h"
#include "support/platform/math/VectorAssertions.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using Platform::Vector3;
using Platform::Render::ParticleSystem;

// Drives particle systems, lines, materials, meshes, lights and shapes on a headless engine and
// checks the state they record. The fixture supplies one scene, a loop with a fixed step and a
// recorder hooked to that loop. Particle tests mostly create systems through the helper, act on
// them, then run frames so that time passes for them, particles die and stopped notices go out.
// The other tests read state straight after setting it and need no frame.
class RecorderTest : public ::testing::Test {
protected:
    RecorderTest() { engine.host.AddScene("Gameplay"); }

    // Adding the system to the recorder is what makes RunFrame age its particles and clear its
    // log; a system made without this helper stands still. Each one gets a cap of 100 particles,
    // which the cap tests rely on.
    ParticleSystem& System(Platform::Engine::SceneObject& object, float duration, bool loop, float lifetime) {
        auto& system = object.AddBehaviour<ParticleSystem>();
        system.Configure({duration, loop, lifetime, 100});
        recorder.Add(system);
        return system;
    }

    // One frame is 0.1 s, so the frame counts in the tests read as tenths of a second. The engine
    // must be declared before the recorder, which is built from its loop and time and is destroyed
    // first.
    Support::Engine::HeadlessEngine engine{0.1};
    Platform::Render::RenderRecorder recorder{engine.loop, engine.time};
};

TEST_F(RecorderTest, EmitsAreLoggedWithTheirParametersForTheFrame) {
    ParticleSystem& shells = System(engine.host.CreateObject("Shells"), 1.0f, true, 2.0f);
    Platform::Render::EmitParams ejected;
    ejected.Position = Vector3{1.0f, 2.0f, 3.0f};
    ejected.Velocity = Vector3{0.0f, 4.0f, 0.0f};
    ejected.Rotation3D = Vector3{0.0f, 90.0f, 0.0f};
    ejected.StartSize = 0.5f;
    // The row is a field of the system, not of the emit parameters. Each log entry keeps the row
    // as it was at the emit, so setting it back to 0 below leaves the first entry at 2.
    shells.TextureSheetRow = 2;
    shells.Emit(ejected, 1);
    shells.TextureSheetRow = 0;
    Platform::Render::EmitParams flash;
    flash.Position = Vector3{5.0f, 0.0f, 0.0f};
    flash.ApplyShapeToPosition = true;
    shells.Emit(flash, 3);
    shells.Emit(4);
    shells.Emit(0); // nothing

    const auto log = shells.EmitLog();
    // Four emits were called but the one for zero particles leaves no entry.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].Count, 1);
    EXPECT_TRUE(log[0].HasParams);
    EXPECT_EQ(*log[0].Params.Position, (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(*log[0].Params.Velocity, (Vector3{0.0f, 4.0f, 0.0f}));
    EXPECT_EQ(*log[0].Params.Rotation3D, (Vector3{0.0f, 90.0f, 0.0f}));
    EXPECT_EQ(*log[0].Params.StartSize, 0.5f);
    EXPECT_FALSE(log[0].Params.ApplyShapeToPosition);
    EXPECT_EQ(log[0].TextureSheetRow, 2);
    EXPECT_EQ(log[1].Count, 3);
    EXPECT_TRUE(log[1].Params.ApplyShapeToPosition);
    // Parameters left unset stay empty in the log, so a reader can tell "not given" from a
    // velocity of zero.
    EXPECT_FALSE(log[1].Params.Velocity.has_value());
    EXPECT_EQ(log[1].TextureSheetRow, 0);
    EXPECT_EQ(log[2].Count, 4);
    EXPECT_FALSE(log[2].HasParams);
    // 1 + 3 + 4 particles from the three logged emits.
    EXPECT_EQ(shells.ParticleCount(), 8u);

    engine.loop.RunFrame(); // the next frame starts an empty log; the particles live on
    EXPECT_TRUE(shells.EmitLog().empty());
    EXPECT_EQ(shells.ParticleCount(), 8u);
    // Only 92 of the 200 fit on top of the 8 alive, yet the log entry keeps the number asked for.
    shells.Emit(200); // the cap holds
    EXPECT_EQ(shells.ParticleCount(), 100u);
    EXPECT_EQ(shells.EmitLog()[0].Count, 200);
}

// Nothing steps it: the log keeps the latest emits in order and the particles stop at the cap.
TEST_F(RecorderTest, ASystemNothingStepsKeepsItsLatestEmitsAndItsCap) {
    ParticleSystem& trail = System(engine.host.CreateObject("Trail"), 1.0f, true, 2.0f);
    const auto kept = static_cast<std::int32_t>(ParticleSystem::KeptEmits);
    // Each emit asks for as many particles as its own number, so the Count of a log entry tells
    // which emit it came from.
    for (std::int32_t i = 1; i <= kept + 10; ++i) trail.Emit(i);
    const auto log = trail.EmitLog();
    ASSERT_EQ(log.size(), ParticleSystem::KeptEmits);
    EXPECT_EQ(log.front().Count, 11) << "the oldest ten went";
    EXPECT_EQ(log.back().Count, kept + 10);
    EXPECT_EQ(trail.ParticleCount(), 100u);
}

// Counts the stopped notices on its object.
class StopCounter final : public Platform::Engine::ABehaviour, public Platform::Render::IParticleSystemStoppedHandler {
public:
    void OnParticleSystemStopped() override { ++Count; }
    int Count = 0;
};

TEST_F(RecorderTest, APlayedSystemTellsItsObjectOnceWhenItHasStopped) {
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Blood");
    ParticleSystem& blood = System(object, 0.5f, false, 0.35f);
    // The notice goes to handlers on the system's own object, so the counter has to sit beside the
    // system.
    auto& counter = object.AddBehaviour<StopCounter>();

    // These frames do step the system; without a Play before them there is no run that could end.
    engine.loop.RunFrames(3);
    EXPECT_EQ(counter.Count, 0) << "never played";

    // The particles live 0.35 s and the run lasts 0.5 s, so the particles die first and the
    // duration decides when the notice comes.
    blood.Play();
    blood.Emit(5);
    EXPECT_TRUE(blood.IsPlaying());
    engine.loop.RunFrames(4); // 0.4 s: playing, particles gone
    EXPECT_EQ(blood.ParticleCount(), 0u);
    EXPECT_EQ(counter.Count, 0);
    // The fifth frame since Play brings the time to 0.5 s.
    engine.loop.RunFrame(); // the duration is over
    EXPECT_FALSE(blood.IsPlaying());
    EXPECT_EQ(counter.Count, 1);
    engine.loop.RunFrames(5);
    EXPECT_EQ(counter.Count, 1) << "exactly once";

    // A stop waits for the live particles; a looping system stops only when told.
    ParticleSystem& smoke = System(engine.host.CreateObject("Smoke"), 0.2f, true, 0.25f);
    auto& smokeCounter = smoke.Owner().AddBehaviour<StopCounter>();
    smoke.Play();
    smoke.Emit(2);
    // One second is five times the 0.2 s duration, and the two particles died after 0.25 s;
    // looping alone keeps the system playing.
    engine.loop.RunFrames(10);
    EXPECT_TRUE(smoke.IsPlaying());
    EXPECT_EQ(smokeCounter.Count, 0);
    smoke.Emit(2);
    smoke.Stop();
    // The new particles are 0.2 s old after two frames, short of their 0.25 s; the third frame
    // takes them to 0.3 s and lets the notice out.
    engine.loop.RunFrames(2);
    EXPECT_EQ(smokeCounter.Count, 0) << "a particle is still alive";
    engine.loop.RunFrame();
    EXPECT_EQ(smokeCounter.Count, 1);
    // Stopping with a clear tells at the next step.
    smoke.Play();
    smoke.Emit(2);
    // The first argument includes child systems, the second removes the live particles. With none
    // left to wait for, one frame is enough, where the plain stop above needed three.
    smoke.Stop(true, true);
    engine.loop.RunFrame();
    EXPECT_EQ(smokeCounter.Count, 2);
}

TEST_F(RecorderTest, PlayAndStopReachChildSystemsUnlessToldNotTo) {
    Platform::Engine::SceneObject& root = engine.host.CreateObject("Effect");
    ParticleSystem& parent = System(root, 1.0f, true, 1.0f);
    // The child system sits on a child object; that parent link in the scene is the only tie
    // between the two systems.
    ParticleSystem& child = System(root.CreateChild("Sparks"), 1.0f, true, 1.0f);
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    // False keeps the stop to this system, so the child plays on.
    parent.Stop(false);
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_TRUE(child.IsPlaying());
    child.Emit(3);
    // Clear without an argument also goes down to the children, and it removes particles even
    // though the parent is no longer playing.
    parent.Clear();
    EXPECT_EQ(child.ParticleCount(), 0u);
}

TEST_F(RecorderTest, BadParticleSettingsAreRefused) {
    ParticleSystem& system = engine.host.CreateObject("Fx").AddBehaviour<ParticleSystem>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In order: negative duration, NaN lifetime, negative particle cap, infinite duration. NaN
    // needs a check of its own kind, since every ordering comparison with it is false and a plain
    // "less than zero" test lets it through.
    const Platform::Render::ParticleSettings bad[] = {{-1.0f, false, 1.0f, 10},
                                                      {1.0f, false, nan, 10},
                                                      {1.0f, false, 1.0f, -1},
                                                      {std::numeric_limits<float>::infinity(), true, 1.0f, 10}};
    for (const auto& settings : bad) EXPECT_THROW(system.Configure(settings), Platform::DataException);
    // Every Configure threw, so the duration is still the 5 s a new system starts with; a refused
    // call must not leave half of its settings behind.
    EXPECT_FLOAT_EQ(system.Settings().Duration, 5.0f);
}

TEST_F(RecorderTest, LinePointsAndBoundsInWorldOrLocalSpace) {
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Guide");
    // The object's offset tells the two spaces apart: in world space the points ignore it, in
    // local space the lowest x becomes -1 + 10 = 9.
    object.LocalPosition({10.0f, 0.0f, 0.0f});
    auto& line = object.AddBehaviour<Platform::Render::LineRenderer>();
    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f}, {-1.0f, 0.0f, 3.0f}};
    line.SetPositions(points);
    ASSERT_EQ(line.PositionCount(), 3u);
    EXPECT_EQ(line.GetPosition(1), (Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_VECTOR_NEAR(line.WorldBounds().Min(), Vector3(-1.0f, 0.0f, 0.0f), 1e-6f);
    EXPECT_VECTOR_NEAR(line.WorldBounds().Max(), Vector3(1.0f, 2.0f, 3.0f), 1e-6f);
    line.UseWorldSpace = false;
    EXPECT_VECTOR_NEAR(line.WorldBounds().Min(), Vector3(9.0f, 0.0f, 0.0f), 1e-6f);

    // Shrinking keeps the leading points and drops the third, so index 2 is refused further down.
    line.PositionCount(2);
    line.SetPosition(1, {0.0f, 0.0f, 7.0f});
    EXPECT_EQ(line.Positions().size(), 2u);
    EXPECT_EQ(line.Positions()[1], (Vector3{0.0f, 0.0f, 7.0f}));
    EXPECT_THROW(line.SetPosition(2, {}), Platform::Exception);
    EXPECT_THROW((void)line.GetPosition(5), Platform::Exception);
    line.PositionCount(4);
    EXPECT_EQ(line.GetPosition(3), Vector3{}) << "new points start at the origin";
    line.WidthMultiplier = 0.5f;
    // The curve falls from 1 to 0, so halfway it gives 0.5, and times the multiplier of 0.5 that
    // makes 0.25.
    line.WidthCurve = Platform::Tween::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(line.WidthCurve.Evaluate(0.5f) * line.WidthMultiplier, 0.25f);
}

TEST_F(RecorderTest, MaterialPropertiesByNameOrIdAndShaderGlobals) {
    Platform::Render::MaterialLibrary library;
    const auto fog = library.Add("Fog");
    // Find hands back the very material that Add created, so a change through either pointer is
    // seen through both.
    EXPECT_EQ(library.Find("Fog"), fog);
    EXPECT_EQ(library.Find("Missing"), nullptr);
    // A name already taken or empty is refused with an exception instead of replacing the material
    // that holds it.
    EXPECT_THROW(library.Add("Fog"), Platform::DataException);
    EXPECT_THROW(library.Add(""), Platform::DataException);

    // Being constexpr, the id is computed at compile time from the name alone, with no table
    // filled at run time.
    constexpr std::int32_t alpha = Platform::Render::PropertyToId("_Alpha");
    fog->SetFloat(alpha, 0.25f);
    EXPECT_FLOAT_EQ(fog->GetFloat("_Alpha"), 0.25f) << "the id of a name is the same everywhere";
    fog->SetFloat("_Alpha", 0.75f);
    EXPECT_FLOAT_EQ(fog->GetFloat(alpha), 0.75f);
    EXPECT_FLOAT_EQ(fog->GetFloat("_Beta"), 0.0f) << "never set";
    // Reading a missing float gives 0 without creating it, so HasFloat is the way to tell "unset"
    // from "set to 0".
    EXPECT_FALSE(fog->HasFloat("_Beta"));
    fog->SetColor("_Color", {1.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_EQ(fog->GetColor("_Color"), (Platform::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(fog->GetColor("_Alpha"), Platform::Color{}) << "each kind of property apart";
    fog->SetVector("_Wind", {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(fog->GetVector("_Wind"), (Platform::Render::Vector4{1.0f, 2.0f, 3.0f, 4.0f}));
    fog->SetTextureOffset("_MainTex", {0.5f, 0.0f});
    EXPECT_EQ(fog->GetTextureOffset("_MainTex").x, 0.5f);

    recorder.Globals().SetVector("target_position", {3.0f, 0.0f, 4.0f, 0.0f});
    EXPECT_EQ(recorder.Globals().GetVector("target_position"), (Platform::Render::Vector4{3.0f, 0.0f, 4.0f, 0.0f}));
    // Reset forgets the globals; reading one afterwards gives the zero vector, as for a name never
    // set.
    recorder.Globals().Reset();
    EXPECT_EQ(recorder.Globals().GetVector("target_position"), Platform::Render::Vector4{});
}

TEST_F(RecorderTest, MeshesKeepSubMeshesNormalsAndBounds) {
    auto mesh = std::make_shared<Platform::Engine::Mesh>();
    mesh->name = "Wall";
    mesh->vertices = {{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f}};
    const std::int32_t front[] = {0, 1, 2};
    const std::int32_t back[] = {2, 1, 3};
    mesh->SetTriangles(front, 0);
    // Writing to the index just past the last sub-mesh adds a new one.
    mesh->SetTriangles(back, 1);
    ASSERT_EQ(mesh->SubMeshCount(), 2u);
    EXPECT_EQ(std::vector<std::int32_t>(mesh->GetTriangles(1).begin(), mesh->GetTriangles(1).end()),
              (std::vector<std::int32_t>{2, 1, 3}));
    mesh->SetTriangles(front, 1); // replaces the sub-mesh, keeps the others
    EXPECT_EQ(mesh->triangles.size(), 6u);
    // Reading a sub-mesh that does not exist gives an empty list, whereas writing bad triangles
    // throws.
    EXPECT_TRUE(mesh->GetTriangles(7).empty());

    // With four vertices the valid indices are 0 to 3, so 4 points past the end; the other list is
    // not a multiple of three.
    const std::int32_t outside[] = {0, 1, 4};
    const std::int32_t partial[] = {0, 1};
    EXPECT_THROW(mesh->SetTriangles(outside, 0), Platform::Exception);
    EXPECT_THROW(mesh->SetTriangles(partial, 2), Platform::Exception);
    EXPECT_EQ(mesh->SubMeshCount(), 2u) << "a refused list changes nothing";

    // Both sub-meshes now hold 0, 1, 2, which leaves vertex 3 on no triangle. For vertex 0 the
    // edges (0, 1, 0) and (1, 0, 0) have the cross product (0, 0, -1).
    mesh->RecalculateNormals();
    ASSERT_EQ(mesh->normals.size(), 4u);
    EXPECT_VECTOR_NEAR(mesh->normals[0], Vector3(0.0f, 0.0f, -1.0f), 1e-6f); // clockwise faces the viewer at -z
    EXPECT_VECTOR_NEAR(mesh->normals[3], Vector3{}, 1e-6f) << "on no triangle";

    // Bounds come from the vertices, not the triangles: the maximum z of 2 belongs to vertex 3,
    // which no triangle uses.
    mesh->RecalculateBounds();
    EXPECT_VECTOR_NEAR(mesh->Bounds().Min(), Vector3(0.0f, 0.0f, 0.0f), 1e-6f);
    EXPECT_VECTOR_NEAR(mesh->Bounds().Max(), Vector3(1.0f, 1.0f, 2.0f), 1e-6f);

    Platform::Engine::SceneObject& object = engine.host.CreateObject("Wall");
    object.LocalPosition({5.0f, 0.0f, 0.0f});
    object.LocalScale({2.0f, 2.0f, 2.0f});
    // The renderer finds its mesh through the filter on the same object. Its bounds are scaled,
    // then moved: x runs from 0 * 2 + 5 = 5 to 1 * 2 + 5 = 7.
    object.AddBehaviour<Platform::Engine::MeshFilter>().mesh = mesh;
    auto& renderer = object.AddBehaviour<Platform::Render::MeshRenderer>();
    EXPECT_VECTOR_NEAR(renderer.WorldBounds().Min(), Vector3(5.0f, 0.0f, 0.0f), 1e-5f);
    EXPECT_VECTOR_NEAR(renderer.WorldBounds().Max(), Vector3(7.0f, 2.0f, 4.0f), 1e-5f);
    renderer.IsEnabled(false);
    renderer.SortingLayer = 3;
    EXPECT_FALSE(renderer.IsEnabled());
    EXPECT_EQ(renderer.SharedMaterial(), nullptr);

    // A cleared mesh still counts one sub-mesh, an empty one, so sub-mesh 0 can be read at any
    // time.
    mesh->Clear();
    EXPECT_EQ(mesh->SubMeshCount(), 1u);
    EXPECT_TRUE(mesh->GetTriangles(0).empty());
}

TEST_F(RecorderTest, LightsAndShapesKeepTheirState) {
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Indicator");
    auto& light = object.AddBehaviour<Platform::Render::Light>();
    light.Intensity = 0.3f;
    light.Shadows = Platform::Render::ELightShadows::Soft;
    light.IsEnabled(false);
    auto& disc = object.AddBehaviour<Platform::Render::Disc>();
    disc.Radius = 3.0f;
    disc.AngleRadiansStart = -0.5f;
    disc.AngleRadiansEnd = 0.5f;
    auto& rectangle = object.AddBehaviour<Platform::Render::Rectangle>();
    rectangle.Width = 2.0f;
    rectangle.ShapeColor = {1.0f, 0.0f, 0.0f, 0.5f};
    // A disabled behaviour is still found by lookup; disabling does not take it off the object.
    EXPECT_FALSE(object.GetBehaviourRef<Platform::Render::Light>()->IsEnabled());
    // Asking for the base type finds the disc and the rectangle but not the light, which is no
    // shape.
    EXPECT_EQ(object.GetBehaviours<Platform::Render::AShape>().size(), 2u);
    EXPECT_FLOAT_EQ(object.GetBehaviour<Platform::Render::Disc>()->AngleRadiansEnd, 0.5f);
}

} // namespace
