#pragma once

#include "ui/framework/popups/keys/EPopupBlock.h"

class DuderoEntity;

namespace Ui::Popup {

class APopupPositionBehaviour;

// One part of a built popup: it picks its widget's pool by Type and writes its values onto the
// widget's element; where it sizes its place it tells the container that took it.
class IPopupBlock {
public:
    virtual ~IPopupBlock() = default;
    virtual EPopupBlock Type() const = 0;
    virtual void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) = 0;
};

} // namespace Ui::Popup
