#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"

#include <string_view>

// The parts of text panels built in code: columns that grow with their lines, and lines to read.
namespace Platform::Ui::TemplateParts {

// A text only to read, on a new last child: it catches no touches.
inline Label& ReadOnlyLabel(Engine::SceneObject& parent, std::string_view name) {
    Label& label = ChildRect(parent, name).Owner().AddBehaviour<Label>();
    label.RaycastTarget(false);
    return label;
}

// Makes the object a column that grows with what it holds; its rectangle (added when it has none).
inline RectTransform& FittedColumn(Engine::SceneObject& object, float spacing) {
    auto* rect = object.GetBehaviour<RectTransform>();
    if (rect == nullptr) rect = &object.AddBehaviour<RectTransform>();
    object.AddBehaviour<VerticalLayoutGroup>().Spacing(spacing);
    object.AddBehaviour<ContentSizeFitter>().VerticalFit(EFitMode::PreferredSize);
    return *rect;
}

} // namespace Platform::Ui::TemplateParts
