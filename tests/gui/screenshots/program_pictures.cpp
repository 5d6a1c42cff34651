/*
 * Puts the application in Program mode and waits for channel 0's program to arrive. When the
 * factory capture is found at full length, it loads that capture into the edit buffer. It then
 * lowers parameter 3 and raises parameter 18 of the Sound at index 1, and shoots the main window.
 * Next it moves the program mixer's list to row 3. Last, it pops up each of three named popup
 * menus and shoots it. waitQuiet runs after every step that talks to the instrument, so each
 * picture shows the replies.
 */
#include "program_pictures.h"

#include <QListWidget>
#include <QMenu>
#include <fstream>
#include <iterator>

#include "gui/app/application.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/sound_editing/popup_menus.h"
#include "gui_harness.h"
#include "session/session.h"
#include "support/test_paths.h"

namespace pw::gui {

namespace {

// "AntiquePno" as a QS6.1 holds it: a factory program with four different Sounds.
constexpr const char* FactoryCapture = "qs61-edit-buffer-20.syx";

// Returns the whole file whose name matches FactoryCapture. When no capture has that name, it
// returns an empty Bytes, and the caller's length check then skips the load.
Bytes factoryProgram() {
  for (const std::filesystem::path& path : pw::test::realProgramCaptures()) {
    if (path.filename() == FactoryCapture) {
      std::ifstream in(path, std::ios::binary);
      return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  return {};
}

}  // namespace

void stageProgramWindowsForPictures(Application& app, const std::function<void(QWidget&, const char*)>& shoot) {
  MainWindow& main = app.mainWindow();
  Session& session = app.session();
  const auto waitQuiet = [&app] { QTest::qWaitFor([&app] { return test::quiet(app); }); };
  main.Switch_Mode(QsMode::Program);
  // The edited values below are read back through session.program(), so channel 0's buffer must
  // first hold a full program dump.
  QTest::qWaitFor([&session] { return session.state().ProgramBuffer[0].size() == ProgramDumpLength; });
  waitQuiet();
  const Bytes factory = factoryProgram();
  if (factory.size() == ProgramDumpLength) {
    session.Load_IntoEditBuffer(factory);
    waitQuiet();
  }
  session.state().CurrentSound = 1;
  // Both changes are clamped: parameter 3 drops by 12 but not below 0 (5 becomes 0), and parameter
  // 18 rises by 20 but not above 99 (90 becomes 99).
  session.Send_SoundParam(3, std::max(0, session.program().sound(1, 3) - 12));
  session.Send_SoundParam(18, std::min(99, session.program().sound(1, 18) + 20));
  waitQuiet();
  shoot(main, "QQQQQ_program");
  if (auto* mixer = main.registry().window(windows::ProgramMixer)) {
    if (auto* list = mixer->findChild<QListWidget*>(QStringLiteral("ParamList"))) list->setCurrentRow(3);
  }
  for (const char* name : {"Sound", "Main", "sndx"}) {
    if (QMenu* menu = popupMenu(main.registry(), QString::fromLatin1(name))) {
      menu->popup(main.mapToGlobal(QPoint(60, 60)));
      shoot(*menu, (std::string("menu1_") + name).c_str());
      menu->hide();
    }
  }
}

}  // namespace pw::gui
