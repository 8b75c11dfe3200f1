/*
 * Renders one element's record as text and flips its request, looking the object up through its
 * handle each time, so an object already destroyed gives "null" or is skipped.
 */
#include "debug/cheats/CheatElementData.h"

namespace Ui::Cheats {

std::string CheatElementData::ToString() const {
    const Platform::Engine::SceneObject* object = SceneObject.Get();
    std::string text = object != nullptr ? object->Name() : std::string("null");
    text += " (Request:";
    text += Request ? "True" : "False";
    text += ", Family:";
    text += Family.value_or(std::string());
    text += ", Condition:";
    text += Condition ? "Assigned" : "null";
    text += ")";
    return text;
}

void CheatElementData::Toggle() {
    Request = !Request;
    // The request flips even when the object is gone.
    if (Platform::Engine::SceneObject* object = SceneObject.Get()) object->SetActive(Request);
}

} // namespace Ui::Cheats
