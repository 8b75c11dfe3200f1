/*
 * Fills the description of the selected mutation by handing the sub-view of a state to the
 * listener of that state. SetView picks the listeners that take part and records them in _inUse,
 * and Refresh and Unset then work on that list. BuildHierarchy needs the view to be set first,
 * while Refresh without a live view just skips the containers, icon and name.
 */
#include "ui/mutations/MutationDescriptionPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/ILocalization.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/mutations/MutationDescriptionViews.h"

namespace Ui::Mutations {

void MutationDescriptionPanel::SetView(MutationDescriptionBehaviour& view) {
    _view = view.Owner().GetBehaviourRefTo(view);
    // Releases the listeners of the previous view before the list is refilled; without this a
    // listener could be listed twice and keep a view that is no longer shown.
    Unset();
    _inUse.reserve(3);
    for (IMutationDescriptionListener* listener : _listeners) {
        AMutationDescriptionBehaviour* description = view.FindDescription(listener->State());
        // A listener whose state has no description in this view stays out of _inUse, so Refresh
        // does not ask it to draw.
        if (description == nullptr) continue;
        _inUse.push_back(listener);
        listener->SetView(*description);
    }
}

void MutationDescriptionPanel::Unset() {
    for (IMutationDescriptionListener* listener : _inUse) listener->UnsetView();
    _inUse.clear();
}

void MutationDescriptionPanel::Refresh(const Ecs::Umpire::BranchId& branch,
                                       const std::optional<Ecs::Umpire::MutationId>& mutation,
                                       const MutationActions& actions) {
    MutationDescriptionBehaviour* view = _view.Get();
    if (view != nullptr)
        for (const auto& container : view->Containers) ShowPart(container, mutation.has_value());
    // Runs before the early return, so the listener that drew the last mutation is cleared even
    // when nothing is selected now.
    for (IMutationDescriptionListener* listener : _inUse) listener->Clear();
    if (!mutation.has_value()) return;
    if (view != nullptr) {
        if (Platform::Ui::Image* icon = view->Icon.Get()) icon->SetSprite(_icons.Find(mutation->Value()));
        if (Platform::Ui::Label* name = view->MutationName.Get())
            name->Text(_localization.Find(mutation->Value(), "Name").Str());
    }
    for (IMutationDescriptionListener* listener : _inUse) {
        if (!listener->IsAccept(branch, *mutation)) continue;
        const auto action = actions.find(listener->State());
        // Checked before Draw, so a missing entry throws before this listener has drawn. An entry
        // holding an empty action passes.
        if (action == actions.end())
            throw Platform::Exception("[MutationDescriptionPanel] No action for the state " +
                                          ToString(listener->State()) + " of \"" + mutation->Value() + "\"",
                                      "The showing screen must give every state it draws an action, none included");
        listener->Draw(branch, *mutation);
        listener->SetAction(action->second);
    }
}

DuderoEntity* MutationDescriptionPanel::BuildHierarchy(DuderoContext& context, DuderoEntity& parent) {
    // While _element still refers to a built element, that one is returned and both arguments are
    // ignored.
    if (DuderoEntity* built = _element.Get()) return built;
    MutationDescriptionBehaviour* view = _view.Get();
    if (view == nullptr)
        throw Platform::Exception("[MutationDescriptionPanel] Built before it has a view", "Set its view first");
    DuderoEntity* element =
        Ecs::Duderos::DuderoContextExtensions::Create(context, parent, ElementName, Ecs::Duderos::EUiType::Panel, {},
                                                      view->Owner().GetBehaviour<Platform::Ui::RectTransform>());
    _element.Reset(element);
    for (const auto& description : view->Descriptions) {
        AMutationDescriptionBehaviour* live = description.Get();
        if (live == nullptr) continue;
        if (Dudero::ButtonWidget* button = live->Button.Get()) button->BuildHierarchy(context, element);
    }
    return element;
}

} // namespace Ui::Mutations
