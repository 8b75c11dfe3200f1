/*
 * Creates IsActive as false and disposes it before the derived class's OnDispose runs.
 */
#include "ui/elements/APresenter.h"

#include "ui/framework/properties/MutableProperty.h"

namespace Dudero {

APresenter::APresenter() : IsActive(std::make_unique<MutableProperty<bool>>(false)) {}

void APresenter::Dispose() {
    IsActive->Dispose();
    OnDispose();
}

} // namespace Dudero
