#pragma once

// The description views the mutation screens show: one per state drawn (locked, open, fully held),
// each with its own button, under a description that names the selected mutation and shows its
// icon. Scene assets set the parts; a part left unset is skipped when drawn.

#include "platform/engine/SceneObject.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/mutations/EMutationState.h"

#include <vector>

namespace Dudero {
class ButtonWidget;
}
namespace Platform::Ui {
class AGraphic;
class Image;
class Label;
} // namespace Platform::Ui

namespace Ui::Mutations {

// The base of the three state views.
class AMutationDescriptionBehaviour : public Platform::Engine::ABehaviour {
public:
    EMutationState State = EMutationState::Lock;
    // Its element is built under the showing screen's panel; a click runs the state's action.
    Platform::Engine::Ref<Dudero::ButtonWidget> Button;
    Platform::Engine::Ref<Platform::Ui::AGraphic> MutationNameColor;
    // The effect text.
    Platform::Engine::Ref<Platform::Ui::Label> Description;
    Platform::Engine::Ref<Platform::Ui::AGraphic> DescriptionColor;
    Platform::Engine::Ref<Platform::Ui::Label> LevelValue;
    Platform::Engine::Ref<Platform::Ui::AGraphic> LevelColor;
    Platform::Engine::Ref<Platform::Engine::SceneObject> LockIcon;
};

class MutationUnavailableBehaviour final : public AMutationDescriptionBehaviour {
public:
    // One slot per parent that may block, in parent order.
    std::vector<Platform::Engine::Ref<Platform::Ui::Label>> Mutations;
    Platform::Engine::Ref<Platform::Ui::Label> CurrentEffect;
    Platform::Engine::Ref<Platform::Ui::Label> NextEffect;
    Platform::Engine::Ref<Platform::Ui::Label> CurrentLevel;
    Platform::Engine::Ref<Platform::Ui::Label> NextLevel;
};

class MutationAvailableBehaviour final : public AMutationDescriptionBehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> CurrentLevel;
    Platform::Engine::Ref<Platform::Ui::Label> NextLevel;
    Platform::Engine::Ref<Platform::Ui::Label> MutationDescription;
    Platform::Engine::Ref<Platform::Ui::Label> CurrentEffect;
    Platform::Engine::Ref<Platform::Ui::Label> NextEffect;
    Platform::Engine::Ref<Platform::Ui::Label> PriceLabel;
    Platform::Engine::Ref<Platform::Engine::SceneObject> FreeImproveText;
    Platform::Engine::Ref<Platform::Engine::SceneObject> BuyImproveText;
    Platform::Engine::Ref<Platform::Engine::SceneObject> FreeItem;

    // A free level shows the free text and hides the buy text; a bought one the reverse.
    void SetState(bool isFree);
};

class MutationFullUpgradeBehaviour final : public AMutationDescriptionBehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> MutationDescription;
    Platform::Engine::Ref<Platform::Ui::Label> UpgradeValue;
};

class MutationDescriptionBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> MutationName;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    std::vector<Platform::Engine::Ref<AMutationDescriptionBehaviour>> Descriptions;
    // Shown only while a mutation is selected.
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> Containers;

    // The first description of that state, or none.
    AMutationDescriptionBehaviour* FindDescription(EMutationState state) const;
};

// The upgrade screen's view: the description alone.
class MutationUpgradePanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<MutationDescriptionBehaviour> Description;
};

// Shows or hides a part's object; an unset part is skipped.
void ShowPart(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part, bool shown);
void ShowObject(Platform::Engine::SceneObject* object, bool shown);

} // namespace Ui::Mutations
