#pragma once
// The keyboard zone windows with a split keyboard and layered channels, and the Mix Loader holding a unit made of
// programs captured from a real instrument, one picture each.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace pw::gui {

class Application;

void shootZoneAndLoaderPictures(Application& app, const std::function<void(QWidget&, const QString&)>& shoot);
// The windows pictured here, which the picture of every other window leaves out.
QStringList zoneAndLoaderWindowNames();

}  // namespace pw::gui
