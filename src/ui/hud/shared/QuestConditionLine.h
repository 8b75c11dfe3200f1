#pragma once

// One condition line of a quest's details: its text, its progress and the mark shown once the
// condition is met. The details panel fills the texts; the line only answers for its mark.

#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"

namespace Ui::Hud {

class QuestConditionLineBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Engine::SceneObject> CompleteMark;
    Platform::Engine::Ref<Platform::Ui::Label> Label;
    Platform::Engine::Ref<Platform::Ui::Label> Progress;

    // Whether the complete mark is shown. A line whose template lacks the mark fails naming it.
    bool IsComplete() const;
    void IsComplete(bool value);
};

} // namespace Ui::Hud
