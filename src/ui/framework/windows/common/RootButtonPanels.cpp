/*
 * Builds the close button's elements under a window and carries out the close when it is clicked.
 * BuildHierarchy drives the derived panels: OnBuild picks the live button and subscribes its
 * click, then PanelObject says where the panel's element lies. A click comes back through OnButton
 * to Close.
 */
#include "ui/framework/windows/common/RootButtonPanels.h"

#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/PanelParts.h"

namespace Ui::Organizers {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;

DuderoEntity* ARootButtonPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The lookup goes by the name under this parent, so one panel can be built under several
    // windows. With no parent there is no lookup and the elements are made anew.
    if (parent != nullptr)
        if (DuderoEntity* built =
                DuderoContextExtensions::Find(context, DuderoContextExtensions::ChildName(*parent, ElementName)))
            return built;
    // Must come before the elements: it sets _button, which the close element needs for its scene
    // object, and it throws on a missing view or button before anything is created.
    OnBuild();
    DuderoEntity* panel = CreateOwnElement(context, parent, PanelObject());
    Platform::Ui::Button* button = _button;
    DuderoEntity* close = DuderoContextExtensions::Create(context, *panel, ButtonName, EUiType::Button, {},
                                                          button != nullptr ? &button->Owner() : nullptr);
    close->AddJoint("Root.Hud");
    close->AddQuadrant(Zelk::Extensions::EQuadrant::Backward, 90.0f);
    close->ReplacePointerType(Ecs::Duderos::EPointerType::Arrow);
    return panel;
}

Platform::Ui::Button& ARootButtonPanel::Button(const Platform::Engine::Ref<Platform::Ui::Button>& button) {
    Platform::Ui::Button& live = Ui::Hud::Detail::Part(button, *this, "RootButton");
    _button = &live;
    return live;
}

void ARootButtonPanel::Subscribe(Platform::Ui::Button& button) {
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(button, [this] {
        OnButton();
    }).AddTo(_disposable);
}

// None still asks for the save but leaves the window open.
void ARootButtonPanel::Close(ECloseType type) {
    _saveBridge.Save(false);
    switch (type) {
    case ECloseType::Root:
        _windowOpener.RootWindow();
        return;
    case ECloseType::Back:
        _windowOpener.BackWindow();
        return;
    case ECloseType::None:
        return;
    }
}

void RootButtonPanel::OnBuild() {
    // Runs on each build, ahead of the guard, so _button follows the current view while the click
    // is subscribed only once.
    Platform::Ui::Button& button = Button(Ui::Hud::Detail::LoadedView<RootButtonPanelView>(*this).RootButton);
    if (_initialized) return;
    _initialized = true;
    // The first build resets the action, so a SetAction call lasts only if made after it; later
    // builds keep it.
    _actionType = ECloseType::Root;
    Subscribe(button);
}

Platform::Engine::SceneObject* RootButtonPanel::PanelObject() {
    Platform::Ui::RectTransform* transform = Ui::Hud::Detail::LoadedView<RootButtonPanelView>(*this).Transform.Get();
    return transform != nullptr ? &transform->Owner() : nullptr;
}

void RootButtonSimplePanel::OnBuild() {
    Subscribe(Button(Ui::Hud::Detail::LoadedView<RootButtonSimplePanelView>(*this).RootButton));
}

} // namespace Ui::Organizers
