// How long a received program takes to refill every open program window: the program panel, the program mixer
// and whichever editors of the program are registered (the four sound editors, the three envelope windows, the
// modulation window, the tracking generator), all open. Prints figures; asserts nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/program/program_record.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui_harness.h"
#include "session/session.h"

using namespace pw;
using namespace pw::gui;

namespace {

constexpr int Rounds = 200;

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  test::ScratchHome home;
  home.writeSettings();
  test::RunningApp running(home);
  if (!running.start()) return 1;
  MainWindow& main = running.app().mainWindow();
  Session& session = running.app().session();
  main.Switch_Mode(QsMode::Program);
  if (!QTest::qWaitFor([&] { return session.state().ProgramBuffer[0].size() == ProgramDumpLength; })) return 1;

  WindowRegistry& registry = main.registry();
  for (int sound = 0; sound < SoundCount; ++sound) registry.open(windows::editSoundCommand(sound));
  for (const QString& name : {windows::PitchEnvelope, windows::FilterEnvelope, windows::AmpEnvelope,
                              windows::Modulation, windows::TrackingGenerator, windows::ProgramMixer}) {
    registry.open(name);
  }
  QApplication::processEvents();
  QStringList open;
  for (const QString& name : registry.windowNames()) {
    if (registry.isShown(name)) open << name;
  }

  // Two programs that differ in every Sound, received in turn.
  ProgramRecord other = session.program();
  for (int sound = 0; sound < SoundCount; ++sound) {
    for (int field : {3, 4, 5, 7, 18, 28, 29}) other.sound(sound, field) = static_cast<std::int16_t>(sound + 1);
  }
  const Bytes programs[2] = {session.state().ProgramBuffer[0], Pack_Program(other, session.state().QsModel)};
  std::vector<double> times;
  for (int round = 0; round < Rounds; ++round) {
    QElapsedTimer clock;
    clock.start();
    session.Dispatch_Received(programs[round % 2]);
    // The windows repaint what changed before the next frame.
    QApplication::processEvents();
    times.push_back(double(clock.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  std::printf(
      "a received program refills and repaints %d open windows (%s) in ms: median %.2f, 95th %.2f, max %.2f (aim: "
      "16)\n",
      int(open.size()), qPrintable(open.join(QStringLiteral(", "))), times[times.size() / 2],
      times[times.size() * 95 / 100], times.back());
  return 0;
}
