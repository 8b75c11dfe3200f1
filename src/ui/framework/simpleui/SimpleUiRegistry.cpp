// The small interface library's bindable classes, as the scenes bind them. The composition

#include "platform/di/catalog/Registration.h"
#include "ui/framework/simpleui/InputModule.h"
#include "ui/framework/simpleui/SignalAccumulator.h"

namespace Registries {

void RegisterSimpleUi(Composition::Registry& registry) {
    registry.Add<Imra::SimpleUi::InputModule>("InputModule");
    registry.Add<Ui::Dead::SignalAccumulator>("SignalAccumulator");
}

} // namespace Registries
