#pragma once
// The envelope, modulation and tracking generator windows in the state their
// pictures show: the program the sound editor's picture loaded (a real program
// captured from an instrument when the shared captures are there), Sound 1
// current, each window open on it.

#include <QStringList>
#include <functional>

class QWidget;

namespace pw::gui {

class Application;

// The registry names of the windows shootEnvelopeWindows takes, which the
// generic pass leaves alone.
QStringList envelopeWindowNames();

// Hands each registered window of those, opened on Sound 1 of the current
// program, to `shoot`.
void shootEnvelopeWindows(Application& app, const std::function<void(QWidget&)>& shoot);

}  // namespace pw::gui
