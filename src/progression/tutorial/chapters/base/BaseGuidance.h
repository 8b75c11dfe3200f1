#pragma once

// The UI path the chapter's own steps lay to a single element.

#include "ecs/Dudero/DuderoContext.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <span>
#include <string>

namespace Ecs::Tutorial::Base {

// The UI path laid to the element alone.
inline void PathTo(DuderoContext& dudero, const std::string& element) {
    Duderos::DuderoContextExtensions::ReplaceUiPath(dudero, std::span(&element, 1));
}

// Keeps the UI path starting at the element: laid again whenever it starts elsewhere or is gone.
inline void KeepUiPathAt(DuderoContext& dudero, const std::string& element) {
    const bool laid = dudero.hasUiPath() && !dudero.uiPath().Value.empty() && dudero.uiPath().Value.front() == element;
    if (!laid) PathTo(dudero, element);
}

} // namespace Ecs::Tutorial::Base
