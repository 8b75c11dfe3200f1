// Choosing the parent of a new view: the template's named parent, else the default one.

#include "core/views/ParentProvider.h"
#include "core/views/DefaultParentBehaviour.h"
#include "core/views/ReparentBehaviour.h"
#include "platform/engine/SceneHost.h"

#include <gtest/gtest.h>

namespace {

using Ecs::Views::DefaultParentBehaviour;
using Ecs::Views::ParentProvider;
using Ecs::Views::ReparentBehaviour;
using Platform::Engine::SceneObject;

// Builds the candidate parents and the views to be placed. A parent counts as default through its
// marker component, not its name; a view asks for a named parent through a ReparentBehaviour, and
// a null name means it has none.
struct Parents : ::testing::Test {
    Parents() { host.AddScene("Gameplay"); }

    SceneObject& Parent(const char* name, bool isDefault = false) {
        SceneObject& object = host.CreateObject(name);
        if (isDefault) object.AddBehaviour<DefaultParentBehaviour>();
        return object;
    }

    SceneObject& View(const char* reparent = nullptr) {
        SceneObject& object = host.CreateObject("View");
        // A placement other than zero, so that a reset while changing parents would show.
        object.LocalPosition({1.0f, 2.0f, 3.0f});
        if (reparent != nullptr) object.AddBehaviour<ReparentBehaviour>(reparent);
        return object;
    }

    Platform::Engine::SceneHost host;
};

TEST_F(Parents, TheFirstMarkedTransformIsTheDefaultAndTheRestAreNamedParents) {
    SceneObject& rooms = Parent("Rooms");
    SceneObject& first = Parent("Gameplay", true);
    SceneObject& second = Parent("Other", true);
    ParentProvider provider({&rooms, &first, &second});
    EXPECT_EQ(provider.Default(), &first);

    struct Case {
        const char* reparent;
        SceneObject* expected;
    };
    // The second marked parent is not a second default but can be reached by its name, "Other".
    // Names are matched by case, so "rooms" falls back to the default just as the unknown
    // "Nowhere" does.
    for (const Case& c : {Case{nullptr, &first}, Case{"Rooms", &rooms}, Case{"Other", &second}, Case{"rooms", &first},
                          Case{"Nowhere", &first}, Case{"Gameplay", &first}}) {
        SceneObject& view = View(c.reparent);
        provider.SetParent(view);
        EXPECT_EQ(view.Parent(), c.expected) << (c.reparent ? c.reparent : "none");
        // The local placement is kept, now relative to the parent.
        EXPECT_EQ(view.LocalPosition().y, 2.0f);
    }
}

TEST_F(Parents, NamedParentsSharingANameTakeTheFirstInListOrder) {
    SceneObject& a = Parent("Base");
    SceneObject& b = Parent("Base");
    ParentProvider provider({&a, &b});
    SceneObject& view = View("Base");
    provider.SetParent(view);
    EXPECT_EQ(view.Parent(), &a);
}

TEST_F(Parents, WithoutADefaultOrOnceItIsGoneViewsGoToTheTopOfTheScene) {
    SceneObject& holder = Parent("Holder");
    SceneObject& view = View();
    // The view starts under a holder, so a null parent afterwards proves that it was detached and
    // not merely left alone.
    view.SetParent(&holder);
    ParentProvider none({});
    none.SetParent(view);
    EXPECT_EQ(view.Parent(), nullptr);

    SceneObject& marked = Parent("Gameplay", true);
    ParentProvider provider({&marked});
    // Destroyed after the provider was built with it, so the provider must notice at the time of
    // SetParent that its default is gone.
    marked.Destroy();
    SceneObject& late = View();
    provider.SetParent(late);
    EXPECT_EQ(late.Parent(), nullptr);
}

} // namespace
