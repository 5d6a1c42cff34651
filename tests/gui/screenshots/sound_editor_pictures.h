#pragma once
// The sound editor in the state its picture shows: a real program captured from an instrument (when the shared
// captures are there, else the program the virtual instrument holds) in the edit buffer, the editor of Sound 1
// open on it.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace pw::gui {

class Application;

// The registry names of the sound editors, which the generic pass leaves to shootSoundEditor.
QStringList soundEditorWindowNames();

// Loads the program and hands the editor of Sound 1 to `shoot`.
void shootSoundEditor(Application& app, const std::function<void(QWidget&)>& shoot);

}  // namespace pw::gui
