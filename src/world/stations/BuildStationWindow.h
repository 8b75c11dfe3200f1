#pragma once

// Least stand-in for the station construction screen, opened with the station's Structure entity;
// the stations' screens build it. No scene registers it yet, so the window opener refuses it with
// a log.

namespace Stations::Ui {

class BuildStationWindow {};

} // namespace Stations::Ui
