/*
 * Instantiates a panel's asset under the chosen canvas on the first GetView, waits for it,
 * switches it off and passes it through the panel object builders. Later calls return the stored
 * view at once.
 */
#include "ui/framework/windows/panels/AsyncPanelFactory.h"

#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/simpleui/ICanvasProvider.h"

#include <utility>

namespace Tarvesk::Windows {

using Platform::Engine::Ref;
using Platform::Engine::SceneObject;

AsyncPanelFactory::AsyncPanelFactory(const AsyncPanelFactoryNeeds& needs, Platform::Engine::AssetReference reference,
                                     bool isMessage)
    : Keeps(needs), _reference(std::move(reference)), _isMessage(isMessage) {}

Platform::Tasks::Task<Ref<IPanelView>> AsyncPanelFactory::GetView() {
    // Tests the flag, not the view: an asset without a panel view leaves _view empty, and it must
    // not be instantiated again on each call.
    if (_created) co_return _view;
    Platform::Ui::Canvas* canvas = _isMessage ? _parent.MessageCanvas() : _parent.Canvas();
    if (canvas == nullptr) {
        throw Platform::Exception(std::string("[AsyncPanelFactory] The scene has no ") +
                                  (_isMessage ? "message canvas" : "main canvas") + " for '" + _reference.Key + "'");
    }
    const Platform::Tasks::CancellationToken token = _lifetime.Token();
    Platform::Engine::AsyncHandle<Ref<SceneObject>> made = _assets.InstantiateAsync(_reference.Key, &canvas->Owner());
    co_await _scheduler.Wait(made, token);
    if (!made.Succeeded()) {
        throw Platform::Exception("[AsyncPanelFactory] '" + _reference.Key + "' could not be created: " + made.Error());
    }
    SceneObject* object = made.Result().Get();
    if (object == nullptr) throw Platform::Exception("[AsyncPanelFactory] '" + _reference.Key + "' was destroyed");
    // Switched off before the builders run, so they have to search inactive components too.
    object->SetActive(false);
    _view = object->GetBehaviourRef<IPanelView>();
    // Set only after the wait and the checks, so a failure above lets the next call start over.
    _created = true;
    for (IPanelObjectBuilder* builder : _builders) builder->Build(*object);
    co_return _view;
}

} // namespace Tarvesk::Windows
