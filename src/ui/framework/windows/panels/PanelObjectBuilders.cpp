/*
 * Passes shared services and settings to the components of a newly made panel object. Each Build
 * walks the object through ForEach and gives every component of one type the same injected
 * references; the audio builder instead subscribes a click handler. The builders do not depend on
 * each other's results. A panel with no component of a builder's type passes through it unchanged.
 */
#include "ui/framework/windows/panels/PanelObjectBuilders.h"

#include "creatures/keys/Audio/IAudioButtonBehaviour.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/guidance/keys/LabelTimerBehaviour.h"
#include "ui/hud/keys/ScaleAnimationButtonBehaviour.h"
#include "ui/inventory/keys/ACellDrawerView.h"
#include "ui/inventory/keys/ParameterListBehaviour.h"

namespace Tarvesk::Windows {

namespace {

// Every T in the object and below it, inactive objects too.
template <class T, class F>
void ForEach(Platform::Engine::SceneObject& panelObject, F&& visit) {
    // The visitor is called as an lvalue and not forwarded, because it is used again for each
    // component.
    for (T* component : panelObject.GetBehavioursInChildren<T>(true)) visit(*component);
}

} // namespace

void AAudioButtonPanelBuilder::Build(Platform::Engine::SceneObject& panelObject) {
    ForEach<Audio::IAudioButtonBehaviour>(panelObject, [this](Audio::IAudioButtonBehaviour& button) {
        // The clip is read now: one the button takes later is not what it plays.
        button.Subscribe([this, &button, clip = button.Clip()] {
            // Whether the button is active is asked at each click, unlike the clip, which is fixed
            // at subscription. The handler holds this builder and the button by address, so both
            // must outlive any click that can reach it.
            if (button.IsActive()) Play(clip);
        });
    });
}

// The context is taken from the provider once, here; later plays use this reference and do not ask
// the provider again.
AudioButtonPanelBuilder::AudioButtonPanelBuilder(::Shared::SoundContextProvider& sound) : _sound(sound.Context()) {}

void AudioButtonPanelBuilder::Play(const Audio::SoundId& clip) {
    Ecs::Sound::SoundContextExtensions::Play(_sound, clip, Ecs::Sound::ESoundType::Sound, 0.0f);
}

void CellDrawerPanelBuilder::Build(Platform::Engine::SceneObject& panelObject) {
    ForEach<Ui::Inventory::ACellDrawerView>(
        panelObject, [this](Ui::Inventory::ACellDrawerView& cell) { cell.SetDraggable(_draggable, _time); });
}

void LabelTimerPanelBuilder::Build(Platform::Engine::SceneObject& panelObject) {
    ForEach<Ui::Guidance::LabelTimerBehaviour>(
        panelObject, [this](Ui::Guidance::LabelTimerBehaviour& timer) { timer.Construct(_clock); });
}

void LocalizationPanelBuilder::Build(Platform::Engine::SceneObject& panelObject) {
    ForEach<Zelk::Localization::LocalizationBehaviour>(
        panelObject, [this](Zelk::Localization::LocalizationBehaviour& label) { label.Construct(_factory); });
}

void ParameterListPanelBuilder::Build(Platform::Engine::SceneObject& panelObject) {
    ForEach<Ui::Inventory::ParameterListBehaviour>(
        panelObject, [this](Ui::Inventory::ParameterListBehaviour& list) { list.SetConfig(_config); });
}

void ScaleButtonPanelBuilder::Build(Platform::Engine::SceneObject& panelObject) {
    ForEach<Ui::Hud::ScaleAnimationButtonBehaviour>(
        panelObject, [this](Ui::Hud::ScaleAnimationButtonBehaviour& button) { button.SetSettings(_settings); });
}

} // namespace Tarvesk::Windows
