#include "creatures/death/DeathScreenServices.h"

#include "services/logging/D.h"

namespace Ui::Death {

void DefaultDeathProcessor::Death(const std::string& killer) { D::Log("[DefaultDeathProcessor]", "Death", killer); }

} // namespace Ui::Death

namespace Ui::Revive {

void FreeReviveManager::Restart() { D::Log("[FreeReviveManager]", "Restart"); }

} // namespace Ui::Revive
