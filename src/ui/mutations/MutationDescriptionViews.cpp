/*
 * Switches scene objects on and off and finds a description by its state, passing over references
 * that hold nothing.
 */
#include "ui/mutations/MutationDescriptionViews.h"

namespace Ui::Mutations {

void ShowObject(Platform::Engine::SceneObject* object, bool shown) {
    // SetActive is called only when the object's own flag would change, so redrawing with the same
    // value leaves the object alone.
    if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}

void ShowPart(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part, bool shown) {
    ShowObject(part.Get(), shown);
}

void MutationAvailableBehaviour::SetState(bool isFree) {
    ShowPart(FreeImproveText, isFree);
    ShowPart(BuyImproveText, !isFree);
}

AMutationDescriptionBehaviour* MutationDescriptionBehaviour::FindDescription(EMutationState state) const {
    for (const auto& description : Descriptions) {
        AMutationDescriptionBehaviour* live = description.Get();
        if (live != nullptr && live->State == state) return live;
    }
    return nullptr;
}

} // namespace Ui::Mutations
