// The toggle picture: it shows the bound switch without sending; a click or Space sends the other value once and
// shows the matching picture; refills never send.
#include <QToolButton>

#include "gui/widgets/toggle_picture.h"
#include "widgets_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

class ToggleTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    bench = std::make_unique<KitBench>();
    // Row 19 is a 0/1 switch shown as a checkable button, so its checked state is the bound value.
    toggle = bench->place(
        new TogglePicture(bench->context(), displayRow(19, "Key Track", 0, 1, {.display = ValueDisplay::Switch}),
                          bench->sent.setter()),
        QStringLiteral("KeyTrack"));
  }
  void cleanup() { bench.reset(); }

  void showsTheBoundSwitchWithoutSending();
  void aClickSendsTheOtherValueOnce();
  void spaceTogglesItFromTheKeyboard();
  void refillsNeverSend();
  void aWindowsOwnPicturesAreShown();
  void theTextFaceShowsTheValuesText();
  void aSwitchOnOnlyAtOneTurnsOnFromAnyOtherValue();

 private:
  std::unique_ptr<KitBench> bench;
  TogglePicture* toggle = nullptr;
};

void ToggleTest::showsTheBoundSwitchWithoutSending() {
  toggle->fill(1);
  QVERIFY(toggle->isOn());
  toggle->fill(0);
  QVERIFY(!toggle->isOn());
  QVERIFY(bench->sent.values.empty());
  QVERIFY(toggle->button()->isCheckable());
  QCOMPARE(toggle->button()->accessibleName(), QStringLiteral("Key Track"));
  // The button's object name is the toggle's name with "_button" added.
  QCOMPARE(toggle->button()->objectName(), QStringLiteral("KeyTrack_button"));
}

void ToggleTest::aClickSendsTheOtherValueOnce() {
  toggle->fill(0);
  // Each click sends the opposite of what is shown: from 0 it sends 1, then from 1 it sends 0, one
  // value per click.
  QTest::mouseClick(toggle->button(), Qt::LeftButton);
  QCOMPARE(bench->sent.values, std::vector<int>{1});
  QVERIFY(toggle->isOn());
  QTest::mouseClick(toggle->button(), Qt::LeftButton);
  QCOMPARE(bench->sent.values, (std::vector<int>{1, 0}));
  QVERIFY(!toggle->isOn());
  QCOMPARE(toggle->value(), 0);
}

void ToggleTest::spaceTogglesItFromTheKeyboard() {
  toggle->fill(1);
  toggle->setFocus();
  // Space on the focused button toggles as a click does, so from 1 it sends 0.
  QTest::keyClick(toggle->button(), Qt::Key_Space);
  QCOMPARE(bench->sent.values, std::vector<int>{0});
  QVERIFY(!toggle->isOn());
}

void ToggleTest::refillsNeverSend() {
  // The last fill wins: the sequence ends on 1, so the toggle shows on, yet none of the four fills
  // is sent.
  for (int value : {1, 0, 1, 1}) toggle->fill(value);
  QVERIFY(bench->sent.values.empty());
  QVERIFY(toggle->isOn());
}

void ToggleTest::aWindowsOwnPicturesAreShown() {
  QPixmap off(8, 8), on(8, 8);
  off.fill(Qt::black);
  on.fill(Qt::green);
  QIcon pictures;
  pictures.addPixmap(off, QIcon::Normal, QIcon::Off);
  pictures.addPixmap(on, QIcon::Normal, QIcon::On);
  // Pictures given by the window replace the default ones; the green "on" picture must come back
  // from the button's own icon.
  TogglePicture own(bench->context(), numberRow(1, "Enable", 0, 1), bench->sent.setter(), pictures);
  QCOMPARE(own.button()->icon().pixmap(8, QIcon::Normal, QIcon::On).toImage().pixelColor(2, 2), QColor(Qt::green));
}

void ToggleTest::theTextFaceShowsTheValuesText() {
  static constexpr std::array<std::string_view, 2> texts{"OFF", "THRU"};
  // The text face shows the row's texts instead of a picture: index 0 is "OFF" and 1 is "THRU".
  auto* text = bench->place(
      new TogglePicture(bench->context(),
                        displayRow(19, " Midi Out", 0, 1, {.display = ValueDisplay::Switch, .texts = texts}),
                        bench->sent.setter(), {}, nullptr, TogglePicture::Face::Text),
      QStringLiteral("G_Mout"));
  text->fill(1);
  QCOMPARE(text->button()->text(), QStringLiteral("THRU"));
  QVERIFY(bench->sent.values.empty());
  // Clicking from THRU sends 0 and the face changes to "OFF" at once.
  QTest::mouseClick(text->button(), Qt::LeftButton);
  QCOMPARE(bench->sent.values, std::vector<int>{0});
  QCOMPARE(text->button()->text(), QStringLiteral("OFF"));
}

void ToggleTest::aSwitchOnOnlyAtOneTurnsOnFromAnyOtherValue() {
  auto* gm = bench->place(
      new TogglePicture(bench->context(), displayRow(17, " General Midi ", 0, 1, {.display = ValueDisplay::OnIfOne}),
                        bench->sent.setter(), {}, nullptr, TogglePicture::Face::Text),
      QStringLiteral("G_Gm"));
  gm->fill(5);
  QCOMPARE(gm->button()->text(), QStringLiteral("OFF"));
  QVERIFY(!gm->isOn());
  // From any value other than 1, a click sends 1 rather than flipping bits, so 5 becomes 1, not 0
  // or 6.
  QTest::mouseClick(gm->button(), Qt::LeftButton);
  QCOMPARE(bench->sent.values, std::vector<int>{1});
  QCOMPARE(gm->button()->text(), QStringLiteral("ON"));
}

PW_GUI_TEST_MAIN(ToggleTest)
#include "widgets_toggle_test.moc"
