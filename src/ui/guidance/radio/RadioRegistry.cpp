// The radio station's bindable classes.

#include "platform/di/catalog/Registration.h"
#include "ui/guidance/radio/GiveItem.h"
#include "ui/guidance/radio/RadioAnalytics.h"
#include "ui/guidance/radio/RadioModel.h"
#include "ui/guidance/radio/RadioOpener.h"
#include "ui/guidance/radio/RadioProcessors.h"
#include "ui/guidance/radio/RadioProgressBarModel.h"
#include "ui/guidance/radio/RadioQuestManager.h"
#include "ui/guidance/radio/TweenDuderoSystem.h"

namespace Registries {

// Adds the radio's classes to the registry, each under its class name as text. The text is a
// literal and not derived from the type, so renaming a class leaves its key as it was until the
// literal is changed too. The radio's panels and the chest window are not added here.
void RegisterRadio(Composition::Registry& registry) {
    registry.Add<Ui::Radio::RadioSaveProcessor>("RadioSaveProcessor");
    registry.Add<Ui::Radio::RadioLoadProcessor>("RadioLoadProcessor");
    registry.Add<Ui::Radio::RadioTimestampSystem>("RadioTimestampSystem");
    registry.Add<Ui::Radio::RadioOpener>("RadioOpener");
    registry.Add<Ui::Radio::RadioQuestManager>("RadioQuestManager");
    registry.Add<Ui::Radio::RadioModel>("RadioModel");
    registry.Add<Ui::Radio::RadioProgressBarModel>("RadioProgressBarModel");
    registry.Add<Ui::Radio::RadioAnalytics>("RadioAnalytics");
    registry.Add<Ui::Radio::TweenDuderoSystem>("TweenDuderoSystem");
    registry.Add<Ui::Radio::MoveFromSourceToTargetTweenDuderoProcessor>("MoveFromSourceToTargetTweenDuderoProcessor");
}

} // namespace Registries
