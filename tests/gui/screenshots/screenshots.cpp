/*
 * Drives the application through a fixed run of states and writes one PNG per window into a
 * folder. takeScreenshots first shows the main window in Mix mode with a chord held on the mouse
 * piano. It then shoots each menu-bar menu, the message boxes, the byte dump, help and the widget
 * kit, and hands over to the staging and shooting functions of the other picture files. Last it
 * shoots every registered window not already covered. Every picture goes through Shooter, which
 * shows, raises and settles the widget, grabs it and counts failed writes. settle runs between
 * steps so replies from the virtual instrument can arrive through the event loop.
 */
#include "screenshots.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QThread>
#include <cstdio>
#include <vector>

#include "bank_compare_pictures.h"
#include "bank_pictures.h"
#include "drum_performance_pictures.h"
#include "drum_wave_pictures.h"
#include "envelope_pictures.h"
#include "gui/app/application.h"
#include "gui/app/qt_user_interface.h"
#include "gui/performance/mouse_piano.h"
#include "gui/shell/about_box.h"
#include "gui/shell/byte_dump_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/message_boxes.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui_harness.h"
#include "kit_gallery.h"
#include "librarian_pictures.h"
#include "library_pictures.h"
#include "mix_fx_global_pictures.h"
#include "mix_pictures.h"
#include "organise_pictures.h"
#include "program_pictures.h"
#include "session/session.h"
#include "sound_editor_pictures.h"
#include "transfer_pictures.h"
#include "zone_loader_pictures.h"

namespace pw::gui {

namespace {

// Lets replies of the virtual instrument arrive and windows lay themselves out. (The pictures are staging, not
// tests: a short wall-clock wait is fine here.)
void settle(int milliseconds) {
  // The loop always runs for the full time, even when no events are pending; the 5 ms sleep keeps
  // it from spinning the processor.
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
}

// The mouse drags across the keys and stays down, so the chord is held while the picture is taken.
void holdChord(PianoKeyboard& keys, const std::vector<int>& notes) {
  // Each event lands at the key's horizontal centre, 4 pixels above its bottom edge. Only the
  // press reports LeftButton as the changed button; the moves report no changed button, with
  // LeftButton still held.
  const auto send = [&keys](QEvent::Type type, int note) {
    const QRect area = keys.key(note)->geometry();
    const QPointF at(area.center().x(), area.bottom() - 4);
    const Qt::MouseButton button = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, keys.mapToGlobal(at), button, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&keys, &event);
  };
  // One press on the first note, then a move over every note (the first included) and no release,
  // so the piano sees a drag that is still down when the picture is taken.
  send(QEvent::MouseButtonPress, notes.front());
  for (const int note : notes) send(QEvent::MouseMove, note);
}

// Creates the output folder once, up front. failures_ counts only pictures whose save failed;
// pictures left out by the filter are not counted.
class Shooter {
 public:
  explicit Shooter(const QString& folder) : folder_(folder) { QDir().mkpath(folder); }

  void shoot(QWidget& widget, const QString& name = {}) {
    // PW_SCREENSHOTS_ONLY="A_SelP,BankCompare" takes only those pictures (the staging still runs).
    static const QStringList only =
        qEnvironmentVariable("PW_SCREENSHOTS_ONLY").split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The filter list is read once for the whole process. With the variable unset or empty, every
    // picture is taken. Otherwise a picture is taken only when its name, or the widget's
    // objectName when no name is given, is in the list. Empty items are dropped, so "a,,b" gives
    // {a, b}.
    if (!only.isEmpty() && !only.contains(name.isEmpty() ? widget.objectName() : name)) return;
    widget.show();
    widget.raise();
    settle(250);
    // The file name follows the same rule as the filter: an objectName of X with no name given is
    // written as <folder>/X.png.
    const QString file = QDir(folder_).filePath((name.isEmpty() ? widget.objectName() : name) + ".png");
    if (widget.grab().save(file)) {
      std::printf("%s\n", qPrintable(file));
    } else {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      ++failures_;
    }
  }

  int failures() const { return failures_; }

 private:
  QString folder_;
  int failures_ = 0;
};

}  // namespace

int takeScreenshots(Application& app, const QString& folder) {
  Shooter shooter(folder);
  MainWindow& main = app.mainWindow();
  Session& session = app.session();
  // A fixed size keeps the main window's layout the same from run to run.
  main.resize(960, 600);
  main.show();
  settle(300);

  // Mix mode with the mix and the current channel's program received from the virtual instrument.
  main.Switch_Mode(QsMode::Mix);
  settle(800);
  main.Select_Channel(2);
  settle(500);
  stageMixWindowsForPictures(app);
  settle(500);
  // The piano is toggled only when the registry allows it to open. If it never opened, existing
  // returns null, and both the chord and the piano's own picture are skipped.
  if (main.registry().canOpen(windows::MousePiano)) {
    main.Toggle_MousePiano();
  }
  auto* piano = qobject_cast<MousePiano*>(main.registry().existing(windows::MousePiano));
  if (piano != nullptr) {
    holdChord(*piano->keyboard(), {60, 64, 67, 72});
  }
  shooter.shoot(main);
  if (piano != nullptr) {
    shooter.shoot(*piano);
  }

  // Every menu of the menu bar, opened, beside the window.
  for (QAction* title : main.menuBar()->actions()) {
    QMenu* menu = title->menu();
    // Titles without a submenu and hidden titles are skipped, so only menus a user could open are
    // pictured.
    if (menu == nullptr || !title->isVisible()) {
      continue;
    }
    menu->popup(main.mapToGlobal(QPoint(40, 40)));
    shooter.shoot(*menu);
    menu->hide();
  }

  // Each box lives on the stack: it is shot, then hidden, and destroyed when the function returns.
  MessageBox message(QStringLiteral("QS Model Setting has changed.\r\nPlease restart Patchwright"), &main);
  shooter.shoot(message);
  message.hide();

  QuestionBox question(QStringLiteral("PATCHWRIGHT IS ALREADY RUNNING!\r\nDo you want to run another PATCHWRIGHT?"),
                       QuestionBox::Order::CancelThenOk, &main);
  shooter.shoot(question);
  question.hide();

  QuestionBox okCancel(QStringLiteral("Select User or Card Bank to load from file!"), QuestionBox::Order::OkThenCancel,
                       &main);
  shooter.shoot(okCancel);
  okCancel.hide();

  ModelBox model(&main);
  shooter.shoot(model);
  model.hide();

  AboutBox about(&main);
  shooter.shoot(about);
  about.hide();

  // The dump shows the current channel's program bytes; when that buffer is empty, it shows the
  // last SysEx sent instead.
  const Bytes shown = session.state().ProgramBuffer[static_cast<std::size_t>(session.state().CurrentChannel)];
  app.ui().Show_ByteDump(shown.empty() ? session.LastSysExSent() : shown);
  if (QWidget* dump = main.registry().existing(windows::ByteDump)) {
    shooter.shoot(*dump);
    dump->hide();
  }

  if (QWidget* help = main.registry().show(windows::Help)) {
    shooter.shoot(*help);
    help->hide();
  }

  KitGallery gallery;
  shooter.shoot(gallery);
  gallery.hide();

  // These functions share one session and run in this order, so each one starts from what the
  // earlier ones left (for example, the user bank renamed by the transfer staging).
  stageTransferWindowsForPictures(app);
  stageBankWindowsForPictures(app);
  stageOrganiseWindowsForPictures(app);
  stageLibraryWindowsForPictures(app);
  shootSoundEditor(app, [&shooter](QWidget& editor) { shooter.shoot(editor); });
  shootEnvelopeWindows(app, [&shooter](QWidget& window) { shooter.shoot(window); });
  stageProgramWindowsForPictures(
      app, [&shooter](QWidget& widget, const char* name) { shooter.shoot(widget, QString::fromLatin1(name)); });
  shootEffectsPictures(app, [&shooter](QWidget& window, const QString& name) { shooter.shoot(window, name); });
  shootDrumAndWaveWindows(app, [&shooter](QWidget& window) { shooter.shoot(window); });
  stageLibrarianWindowsForPictures(app);
  stageDrumAndPerformanceWindowsForPictures(app);
  shootZoneAndLoaderPictures(app, [&shooter](QWidget& window, const QString& name) { shooter.shoot(window, name); });
  // The Mix Loader's unit replaced the mix: the mix windows below show the factory-named mix again.
  stageMixWindowsForPictures(app);
  // Every other window the program has registered, as it first opens.
  const QStringList done = QStringList{windows::ByteDump,   windows::Help,        windows::MousePiano,
                                       windows::PopupMenus, windows::BankCompare, windows::ItemCompare} +
                           soundEditorWindowNames() + envelopeWindowNames() + drumWaveWindowNames() +
                           zoneAndLoaderWindowNames();
  for (const QString& name : main.registry().windowNames()) {
    if (done.contains(name)) {
      continue;
    }
    // A dialog is made non-modal before it is shown, so it does not block input to the windows
    // shot after it in this pass.
    if (QWidget* window = main.registry().window(name)) {
      if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->setModal(false);
      }
      shooter.shoot(*window);
      window->hide();
    }
  }

  // The two compare views are shot last, after the generic pass; that pass leaves them out through
  // `done`.
  shootItemCompare(app, [&shooter](QWidget& window) { shooter.shoot(window); });
  shootBankCompare(app, [&shooter](QWidget& window) { shooter.shoot(window); });

  main.close();
  // The count of failed writes; 0 means every picture was saved.
  return shooter.failures();
}

}  // namespace pw::gui
