// How long a received program takes to refill the four open sound editors, on the offscreen platform against the
// virtual instrument: the program arrives through the session's dispatcher as from the cable, and every editor
// refills from the record. Prints figures; asserts nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/program/program_record.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/sound_editing/sound_editor_registration.h"
#include "gui/sound_editing/sound_editor_window.h"
#include "gui_harness.h"
#include "session/session.h"

namespace {

constexpr int Rounds = 200;

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  pw::gui::test::ScratchHome home;
  home.writeSettings();
  pw::gui::test::RunningApp running(home);
  if (!running.start()) return 1;
  pw::gui::Application& app = running.app();
  app.mainWindow().Switch_Mode(pw::QsMode::Program);
  QTest::qWaitFor([&app] { return pw::gui::test::quiet(app); });
  pw::Session& session = app.session();
  if (session.state().ProgramBuffer[0].size() != pw::ProgramDumpLength) {
    std::fprintf(stderr, "no program arrived from the virtual instrument\n");
    return 1;
  }
  for (int sound = 0; sound < pw::SoundCount; ++sound) {
    app.mainWindow().registry().open(pw::gui::windows::editSoundCommand(sound));
  }
  QTest::qWaitFor([&app] { return pw::gui::test::quiet(app); });
  int shown = 0;
  for (int sound = 0; sound < pw::SoundCount; ++sound) {
    QWidget* editor = app.mainWindow().registry().existing(pw::gui::soundEditorKey(sound));
    if (editor != nullptr && editor->isVisible()) ++shown;
  }
  if (shown != pw::SoundCount) {
    std::fprintf(stderr, "only %d sound editors opened\n", shown);
    return 1;
  }
  // Two programs that differ in every field, received in turn, so every control has something new to show.
  const pw::Bytes first = session.state().ProgramBuffer[0];
  pw::ProgramRecord other = session.program();
  for (int sound = 0; sound < pw::SoundCount; ++sound) {
    for (int field = pw::WaveField + 1; field < pw::SoundEnableField; ++field) {
      const pw::FieldRow& row = pw::SoundField(field);
      const int value = other.sound(sound, field);
      other.sound(sound, field) = static_cast<std::int16_t>(value < row.max ? value + 1 : row.min);
    }
  }
  const pw::Bytes second = pw::Pack_Program(other, session.state().QsModel);

  std::vector<double> times;
  times.reserve(Rounds);
  for (int round = 0; round < Rounds; ++round) {
    QElapsedTimer clock;
    clock.start();
    session.Dispatch_Received(round % 2 == 0 ? second : first);
    times.push_back(double(clock.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  const double slow = times[times.size() * 95 / 100];
  const double worst = times.back();
  std::printf(
      "received program refilling 4 open sound editors (ms, %d rounds): median %.2f, 95th percentile %.2f, worst %.2f "
      "(one frame is 16.7)\n",
      Rounds, median, slow, worst);
  return 0;
}
