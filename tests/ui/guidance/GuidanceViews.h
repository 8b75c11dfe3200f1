/*
 * Runs view tests on a loop the test steps by hand. The constructor makes a scene element and a
 * shared player, MakePath and MakeArrow hang a view under that scene element, and Frames steps the
 * loop the views were given. The elements those two methods build are kept in members, so a test
 * can flip flags on the entity while it holds the view itself. A member element is null until its
 * method has been called.
 */
#pragma once

// The guidance views on a headless engine: the line's and the arrow's objects made from their
// templates, their elements built under a scene element, and the player's view to attach them to.

#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/engine/WorldPose.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/guidance/ArrowBehaviours.h"
#include "ui/guidance/GuidanceTemplates.h"
#include "ui/guidance/PathBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Support::Guidance {

using Platform::Vector3;

// Checks axis by axis with non-fatal expectations, so a miss on x still reports y and z.
inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class GuidanceViews : public ::testing::Test {
protected:
    GuidanceViews() {
        engine.time.TimeScale(1.0f);
        scene = Ecs::Duderos::DuderoContextExtensions::Create(dudero, "Root.Scene", Ecs::Duderos::EUiType::Scene);
        SharedEntity& sharedPlayer = *contexts.shared().CreateEntity();
        sharedPlayer.isPlayer(true);
        sharedPlayer.AddCurrentLocation(Plan::LocationId(std::string("Location.Test")));
    }

    Platform::Engine::SceneObject& PlayerView(const Vector3& at) {
        Platform::Engine::SceneObject& view = engine.host.CreateObject("Player");
        view.LocalPosition(at);
        return view;
    }

    Ui::Guidance::PathBehaviour& MakePath() {
        Platform::Engine::SceneObject& object = engine.host.CreateObject("PlayerPath");
        Ui::Guidance::BuildPlayerPath(object, engine.loop);
        auto& path = *object.GetBehaviour<Ui::Guidance::PathBehaviour>();
        // The scroll test counts on this speed: at scaled time 0.5 it expects a texture offset of
        // -1 in x.
        path._speed = -2.0f;
        pathElement = path.BuildHierarchy(dudero, scene);
        return path;
    }

    template <typename TArrow>
    TArrow& MakeArrow() {
        // One arrow element at a time: its name is unique.
        if (arrowElement != nullptr) arrowElement->Destroy();
        Platform::Engine::SceneObject& object = engine.host.CreateObject("ArrowPointer");
        auto& arrow = object.AddBehaviour<TArrow>(engine.loop);
        // This arrow is added bare, not through a template call, so its transform is wired by hand
        // before the hierarchy is built.
        arrow._transform = object.GetRef();
        arrowElement = arrow.BuildHierarchy(dudero, scene);
        return arrow;
    }

    // Dereferences the line reference, so the path must already have its line, as one from
    // MakePath does.
    Platform::Render::LineRenderer& LineOf(Ui::Guidance::PathBehaviour& path) { return *path._line.Get(); }

    void Frames(int count) { engine.loop.RunFrames(count); }

    Support::Engine::HeadlessEngine engine{0.1};
    ::Contexts contexts;
    // The references and the provider below bind to contexts, so contexts has to stay declared
    // above them.
    DuderoContext& dudero = contexts.dudero();
    GameContext& game = contexts.game();
    ::Shared::SharedContextProvider shared{contexts.shared()};
    DuderoEntity* scene = nullptr;
    DuderoEntity* pathElement = nullptr;
    DuderoEntity* arrowElement = nullptr;
};

} // namespace Support::Guidance
