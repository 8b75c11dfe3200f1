#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/icons/IIconDatabase.h"

#include <string>

namespace Dialogs {

// Who speaks and the picture shown: scripts set them, the dialogue's photo panel shows them.
class DialoguePhotoPresenter {
public:
    // The id of the character speaking; empty at first.
    Dudero::MutableProperty<std::string> Meet;
    Dudero::MutableProperty<Ui::IconSprite> Photo;
};

} // namespace Dialogs
