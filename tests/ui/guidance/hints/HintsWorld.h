#pragma once

// Elements of an indexed element context, made as the interface makes them, for the hint tests.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <string>

namespace Tests::Hints {

struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

struct HintsWorld {
    HintsWorld() {
        root = Ecs::Duderos::DuderoContextExtensions::Create(dudero, "Root", Ecs::Duderos::EUiType::Window);
        root->isActive(true);
    }
    DuderoEntity& Element(const std::string& name, Ecs::Duderos::EUiType type) {
        DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Create(dudero, *root, name, type);
        element->isActive(true);
        return *element;
    }

    IndexedDudero dudero;
    DuderoEntity* root = nullptr;
};

} // namespace Tests::Hints
