// The program bank window `A_SelP` on the offscreen platform with the virtual instrument: how long a tab switch
// (cache read and rows with the Sounds' wave names), a refill in each display mode and a typed filter take.
// Prints figures; asserts nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

#include "gui/banks/bank_select_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/bank_grid.h"
#include "gui_harness.h"

namespace {

constexpr int Rounds = 20;

double timed(const std::function<void()>& work) {
  QElapsedTimer clock;
  clock.start();
  for (int round = 0; round < Rounds; ++round) work();
  return double(clock.nsecsElapsed()) / 1e6 / Rounds;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pw::gui::test::ScratchHome home;
  home.writeSettings();
  pw::gui::test::RunningApp running(home);
  if (!running.start()) return 1;
  auto* window = qobject_cast<pw::gui::BankSelectWindow*>(
      running.app().mainWindow().registry().show(pw::gui::windows::ProgramSelect));
  if (window == nullptr) return 1;
  QApplication::processEvents();

  int bank = 0;
  const double tab = timed([&] {
    bank = bank == 1 ? 2 : 1;
    window->Show_Bank(pw::Bank(bank));
    window->grid()->repaint();
  });
  const double sounds = timed([&] { window->Set_Display(1); });
  const double names = timed([&] { window->Set_Display(0); });
  const double allBanks = timed([&] { window->Set_Display(2); });
  window->Set_Display(1);
  const double filter = timed([&] {
    window->grid()->setFilter(QStringLiteral("pia"));
    window->grid()->setFilter(QString());
  });
  std::printf(
      "program bank window, 128 slots (ms per action): tab switch %.2f, refill with Sounds %.2f, names only %.2f, "
      "all program banks %.2f, filter and back %.2f\n",
      tab, sounds, names, allBanks, filter);
  return 0;
}
