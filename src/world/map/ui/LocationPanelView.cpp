/*
 * Shows the location window's parts by state mask and puts localized texts on its labels.
 */
#include "world/map/ui/LocationPanelView.h"

#include "services/localization/LocalizedBehaviours.h"

namespace Map::Ui {

void LocationPanelView::SetElementsActive(ELocationElementType type) {
    // An element typed BattleZone | IncidentZone (9) shows for 8, since 8 & ~9 is 0, and hides for
    // 4.
    for (const LocationPanelElement& element : LocationElements) ShowPart(element.Element, ShowsIn(element.Type, type));
}

void ShowKey(const Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour>& label, const std::string& key) {
    Zelk::Localization::LocalizationBehaviour* localized = label.Get();
    if (localized == nullptr) return;
    if (localized->Initialized()) {
        localized->SetKey(key);
    } else {
        localized->Key(key);
    }
}

} // namespace Map::Ui
