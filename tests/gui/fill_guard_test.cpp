// The program's one fill guard, shared by the session and the windows: while anyone holds it (the session loading a
// record, a window refilling), the windows' change handlers take nothing for a user's change; once it is let go
// they do again.
#include <QSlider>
#include <QTabBar>

#include "gui/performance/mouse_piano.h"
#include "gui/shell/panel_bar.h"
#include "gui/shell/window_names.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

class FillGuardTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void thePianoSlidersTakeNothingWhileTheSessionFills();
  void theChannelTabsTakeNothingWhileTheSessionFills();
};

void FillGuardTest::thePianoSlidersTakeNothingWhileTheSessionFills() {
  StartedApp program;
  QVERIFY(program.start());
  program.app().mainWindow().action(QStringLiteral("mnuMousePiano"))->trigger();
  auto* piano = qobject_cast<MousePiano*>(program.windows().existing(windows::MousePiano));
  QVERIFY(piano != nullptr);
  AppState& state = program.state();
  {
    const FillGuard filling(state.Fill);
    piano->velocitySlider()->setValue(64);
  }
  QCOMPARE(state.PianoVelocity, 100);
  piano->velocitySlider()->setValue(70);
  QCOMPARE(state.PianoVelocity, 70);
}

void FillGuardTest::theChannelTabsTakeNothingWhileTheSessionFills() {
  StartedApp program;
  QVERIFY(program.start());
  MainWindow& main = program.app().mainWindow();
  main.Switch_Mode(QsMode::Mix);
  QTabBar* tabs = main.panelBar().channelTabs();
  QTRY_VERIFY(tabs->isVisibleTo(&main));
  AppState& state = program.state();
  const int before = state.CurrentChannel;
  {
    const FillGuard filling(state.Fill);
    tabs->setCurrentIndex(before == 4 ? 5 : 4);
  }
  QCOMPARE(state.CurrentChannel, before);
  tabs->setCurrentIndex(7);
  QTRY_COMPARE(state.CurrentChannel, 7);
}

PW_GUI_TEST_MAIN(FillGuardTest)
#include "fill_guard_test.moc"
