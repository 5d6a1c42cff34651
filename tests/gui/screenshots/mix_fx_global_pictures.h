#pragma once
// The effects editor in each of the five configurations, one picture each (and the Lezlie/Overdrive page of the
// fifth), with settings a musician might use, loaded into the virtual instrument the way a file is.

#include <QString>
#include <functional>

class QWidget;

namespace pw::gui {

class Application;

void shootEffectsPictures(Application& app, const std::function<void(QWidget&, const QString&)>& shoot);

}  // namespace pw::gui
