#pragma once

// The economy cheats' panel: the drawn controls found by the label they show (a toggle shows the
// label of its state), and what a window the cheats opened was handed.

#include "debug/cheats/player/ReceivingWindow.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace EconomyCheatsPanel {

using Platform::Engine::SceneObject;

// The controls showing that label, depth first: a folder's button before the controls inside it.
inline void CollectShown(SceneObject& parent, const std::string& label, std::vector<SceneObject*>& found) {
    if (auto* view = parent.GetBehaviour<Ui::Styles::UiButtonBehaviour>();
        view != nullptr && view->LabelText() == label)
        found.push_back(&parent);
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) CollectShown(parent.Child(i), label, found);
}

// The nth control showing the label; none when there are fewer.
inline SceneObject* FindShown(SceneObject& parent, const std::string& label, std::size_t nth = 0) {
    std::vector<SceneObject*> found;
    CollectShown(parent, label, found);
    return nth < found.size() ? found[nth] : nullptr;
}

inline void Press(SceneObject& root, const std::string& label, std::size_t nth = 0) {
    CheatFixture::Panel::Click(CheatFixture::Must(FindShown(root, label, nth)));
}

// The labels of every control drawn under the parent, depth first.
inline void CollectLabels(const SceneObject& parent, std::vector<std::string>& labels) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        const SceneObject& child = parent.Child(i);
        if (auto* view = child.GetBehaviour<Ui::Styles::UiButtonBehaviour>()) labels.push_back(view->LabelText());
        CollectLabels(child, labels);
    }
}
inline std::vector<std::string> Labels(const SceneObject& parent) {
    std::vector<std::string> labels;
    CollectLabels(parent, labels);
    return labels;
}

// The argument of the request at that index, as a window of that argument receives it.
template <typename TArgument>
std::optional<TArgument> Handed(Support::Windows::RecordingWindowOpener& opener, std::size_t index) {
    PlayerCheatsTests::ReceivingWindow<TArgument> window;
    if (index >= opener.arguments.size() || !opener.arguments[index].IsAcceptedBy(window)) return std::nullopt;
    opener.arguments[index].HandTo(window);
    return window.received;
}

} // namespace EconomyCheatsPanel
