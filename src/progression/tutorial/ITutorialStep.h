#pragma once

// What every tutorial step and every chapter initializer offers the step runner.

#include "progression/tutorial/keys/EPathProcessResult.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Duderos::Tutorial {

// One step of a chapter. Index and Id are constants of the class: the Id joins the object to its
// record in the chapter's step list and names the tutor's text ("Tutorial." + Id).
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    virtual std::int32_t Index() const = 0;
    virtual const std::string& Id() const = 0;
    // Once, when the step becomes current.
    virtual void Enter() = 0;
    // Once, when another step replaces it.
    virtual void Exit() = 0;
    // Every frame while the step is current and its chapter active.
    virtual EPathProcessResult Execute() = 0;
    // The elements the step points the player at, each by its full name ("Root.Hud.GotoMap.Button"):
    // the runner checks that the interface builds them. Asked once per entry of the step.
    virtual std::vector<std::string> PointsAt() const { return {}; }
};

// A step that takes a tap on the tutorial's message line.
class ITutorialClickable {
public:
    virtual ~ITutorialClickable() = default;
    virtual void OnClicked() = 0;
};

// Rebuilds a resumed chapter's world: Initialize once the location's plan (or the world map) is
// ready, Unload when the location's scene starts to unload.
class ITutorialInitializer {
public:
    virtual ~ITutorialInitializer() = default;
    virtual void Initialize() = 0;
    virtual void Unload() = 0;
};

} // namespace Ecs::Duderos::Tutorial
