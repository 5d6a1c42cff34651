#pragma once
// The drum editor's windows, the wave select and the sample names windows in the states their pictures show: a
// drum program in the edit buffer (Sound 1 a standard kit of the factory drum waves, named after the factory
// "StandrdKit", Sound 2 a normal Sound), each window opened on it as the user would.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace pw::gui {

class Application;

// The windows this stage shoots, which the generic pass leaves alone.
QStringList drumWaveWindowNames();

void shootDrumAndWaveWindows(Application& app, const std::function<void(QWidget&)>& shoot);

}  // namespace pw::gui
