#include "ui/elements/UiHierarchyBuilder.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ui/elements/WindowActivation.h"
#include "ui/framework/simpleui/EWindowLayer.h"
#include "ui/framework/simpleui/SignalActiveWindow.h"

namespace Ecs::Duderos {

UiHierarchyBuilder::UiHierarchyBuilder(const UiHierarchyBuilderNeeds& needs) : Keeps(needs) {
    using Imra::SimpleUi::EWindowLayer;
    using Imra::SimpleUi::SignalActiveWindow;
    const Platform::Di::SignalToken token = _signals.Subscribe<SignalActiveWindow>(
        [this](const SignalActiveWindow& signal) { OnActiveWindow(signal); }, EWindowLayer::Local);
    // A token already gone is as unsubscribed as it needs to be.
    _disposables.Add(
        // False when the bus let the token go already: nothing left to undo.
        [&signals = _signals, token] { (void)signals.Unsubscribe<SignalActiveWindow>(token, EWindowLayer::Local); });

    _root = _dudero.CreateEntity();
    _root->isUiRoot(true);
    _root->AddId(Gaming::InstanceIdGenerator::GetNext());
    _root->AddUiType(EUiType::Root);
    _root->AddName("Root");
}

UiHierarchyBuilder::~UiHierarchyBuilder() { Dispose(); }

void UiHierarchyBuilder::Dispose() { _disposables.Dispose(); }

void UiHierarchyBuilder::OnActiveWindow(const Imra::SimpleUi::SignalActiveWindow& signal) {
    ActivateWindowElement(_dudero, signal.Window);
}

} // namespace Ecs::Duderos
