/*
 * Builds the tracking generator window for the current Sound: an input list, eleven vertical point
 * bars, a GeneratorDrawing of the same points, a Shape menu, Restore and Close. Bar edits go out
 * one field at a time through the form. Drawing, shapes and Restore go through setPoints, which
 * sends only the fields that differ, between two undo seals. activate snapshots every Sound's
 * points and input so Restore can put them back, and a drum kit hands the window over to the drum
 * editor instead. The shared Sound menu switches the Sound shown.
 */
#include "gui/envelopes/tracking_generator_window.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>

#include "core/program/sound_fields.h"
#include "gui/envelopes/sound_window_ties.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/list_label.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// The inputs as this window names them, longer than the sound editor's short
// forms.
const std::array<QString, 23>& inputNames() {
  // Name k belongs to input value k; inputText uses a name only for values 0 to 22.
  static const std::array<QString, 23> names{
      QStringLiteral("Note Number"),     QStringLiteral("Velocity"),      QStringLiteral("Release Velocity"),
      QStringLiteral("Aftertouch"),      QStringLiteral("Poly Pressure"), QStringLiteral("Modul Wheel"),
      QStringLiteral("Pitch Wheel"),     QStringLiteral("MIDI Volume"),   QStringLiteral("Sustain Pedal"),
      QStringLiteral("Pedal 1"),         QStringLiteral("Pedal 2"),       QStringLiteral("Pitch LFO"),
      QStringLiteral("Filter LFO"),      QStringLiteral("Amp LFO"),       QStringLiteral("Pitch Envelope"),
      QStringLiteral("Filter Envelope"), QStringLiteral("Amp Envelope"),  QStringLiteral("Random "),
      QStringLiteral("Trigger Rate"),    QStringLiteral("Controller A "), QStringLiteral("Controller B"),
      QStringLiteral("Controller C"),    QStringLiteral("Controller D")};
  return names;
}

std::optional<QString> inputText(const FieldRow& row, int value) {
  // Only the input field is named; any other row, or an input value outside the 23 names, returns
  // nullopt.
  if (row.number != TrackingGeneratorWindow::InputField || value < 0 ||
      value >= static_cast<int>(inputNames().size())) {
    return std::nullopt;
  }
  return inputNames()[static_cast<std::size_t>(value)];
}

// Point 10 is captioned "10", while points 0 to 9 read "p0" to "p9".
QString pointCaption(int k) { return k == 10 ? QStringLiteral("10") : QStringLiteral("p%1").arg(k); }

}  // namespace

TrackingGeneratorWindow::TrackingGeneratorWindow(Shell shell, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell) {
  setObjectName(windows::TrackingGenerator);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 4);
  layout->setSpacing(6);
  // Stretch 1 gives the points area the spare height.
  layout->addWidget(buildPoints(scheduler), 1);
  layout->addWidget(buildButtons());
  status_ = new QLabel(QStringLiteral("Draw the points with the left button; "
                                      "right click for another Sound"),
                       this);
  status_->setObjectName(QStringLiteral("StatusBar"));
  status_->setFrameShape(QFrame::Panel);
  status_->setFrameShadow(QFrame::Sunken);
  layout->addWidget(status_);

  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popSoundMenu(*this, shell_, mapToGlobal(at)); });
  tieToProgram(*this, shell_, [this] {
    // Each refill first checks for a drum kit; for one, the window hides and the drum editor opens
    // instead of showing the points.
    if (!handOverToDrumEditor(*this, shell_)) fill();
  });
  fill();
}

QWidget* TrackingGeneratorWindow::buildPoints(Scheduler& scheduler) {
  Session& session = shell_.session;
  form_ = new FieldForm(
      {.fill = session.state().Fill, .scheduler = scheduler, .texts = inputText},
      [this, &session](const FieldRow& row, int value) {
        // The form sends to the current Sound, and the drawing is then redrawn from that Sound's
        // program record.
        session.Send_SoundParam(row.number, value);
        // The graph follows its bar at once.
        drawing_->setPoints(recordPoints(session.state().CurrentSound));
      },
      this);
  auto* area = new QWidget(this);
  auto* grid = new QGridLayout(area);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(4);

  input_ = qobject_cast<ListLabel*>(form_->add({.kind = ControlKind::ListLabel,
                                                .name = QStringLiteral("Input"),
                                                .row = SoundField(InputField),
                                                .caption = QStringLiteral("&Input"),
                                                .captionPlace = CaptionPlace::Left},
                                               area));
  // The input spans the eleven bar columns of row 0 and the bars fill row 1; the drawing takes
  // column 11 over both rows and gets the spare width.
  grid->addWidget(input_, 0, 0, 1, GeneratorDrawing::PointCount);
  for (int k = 0; k < GeneratorDrawing::PointCount; ++k) {
    FieldControl* bar = form_->add({.kind = ControlKind::VerticalSlider,
                                    .name = QStringLiteral("p_%1").arg(k),
                                    .row = SoundField(FirstPointField + k),
                                    .caption = pointCaption(k)},
                                   area);
    points_[static_cast<std::size_t>(k)] = qobject_cast<FieldSlider*>(bar);
    points_[static_cast<std::size_t>(k)]->slider()->setMinimumHeight(110);
    grid->addWidget(bar, 1, k, Qt::AlignHCenter);
  }
  drawing_ = new GeneratorDrawing(area);
  drawing_->setObjectName(QStringLiteral("Graph"));
  drawing_->setAccessibleName(QStringLiteral("Tracking generator points"));
  drawing_->setToolTip(QStringLiteral("Draw the eleven points with the left button"));
  grid->addWidget(drawing_, 0, GeneratorDrawing::PointCount, 2, 1);
  grid->setColumnStretch(GeneratorDrawing::PointCount, 1);

  for (FieldControl* control : form_->controls()) {
    // Undo is sealed on every press of a bar or the input, before its first change is sent.
    connect(control, &FieldControl::pressed, this, [&session] { session.Seal_Undo(); });
  }
  connect(drawing_, &GeneratorDrawing::pointsDrawn, this,
          [this](const Points& points) { setPoints(points, "Draw TRACK GEN"); });
  return area;
}

QWidget* TrackingGeneratorWindow::buildButtons() {
  auto* bar = new QWidget(this);
  auto* line = new QHBoxLayout(bar);
  line->setContentsMargins(0, 0, 0, 0);
  auto* shape = new QPushButton(QStringLiteral("&Shape"), bar);
  shape->setObjectName(QStringLiteral("cmdShape"));
  shapes_ = new QMenu(shape);
  shapes_->setObjectName(QStringLiteral("ShapeList"));
  // Each entry builds the eleven points from pointOf(k) and sends them under the shape's name; its
  // object name drops the spaces, e.g. "Shape_LinearUp".
  const auto addShape = [this](const QString& name, auto pointOf) {
    QAction* entry = shapes_->addAction(name);
    entry->setObjectName(QStringLiteral("Shape_") + QString(name).remove(QLatin1Char(' ')));
    connect(entry, &QAction::triggered, this, [this, name, pointOf] {
      Points points{};
      for (int k = 0; k < GeneratorDrawing::PointCount; ++k) points[static_cast<std::size_t>(k)] = pointOf(k);
      setPoints(points, name.toStdString());
    });
  };
  addShape(QStringLiteral("Initialize"), [](int) { return 0; });
  // Linear Up gives 0, 10, ..., 100 for k = 0 to 10, and Linear Down gives the same values in
  // reverse.
  addShape(QStringLiteral("Linear Up"), [](int k) { return 10 * k; });
  addShape(QStringLiteral("Linear Down"), [](int k) { return 100 - 10 * k; });
  shape->setMenu(shapes_);
  auto* restore = new QPushButton(QStringLiteral("Res&tore"), bar);
  restore->setObjectName(QStringLiteral("cmdRestore"));
  restore->setToolTip(
      QStringLiteral("Puts back the points and input the Sound "
                     "had when this window was activated"));
  connect(restore, &QPushButton::clicked, this, &TrackingGeneratorWindow::Restore);
  auto* close = new QPushButton(QStringLiteral("&Close"), bar);
  close->setObjectName(QStringLiteral("cmdClose"));
  // Close hides the window.
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  line->addWidget(shape);
  line->addStretch(1);
  line->addWidget(restore);
  line->addWidget(close);
  return bar;
}

QString TrackingGeneratorWindow::caption() const {
  // Sound index 0 shows as "Snd 1".
  return QStringLiteral("TRACK GENERATOR (Snd %1)").arg(shell_.session.state().CurrentSound + 1);
}

TrackingGeneratorWindow::Points TrackingGeneratorWindow::recordPoints(int sound) const {
  Points points{};
  for (int k = 0; k < GeneratorDrawing::PointCount; ++k) {
    const FieldRow& row = SoundField(FirstPointField + k);
    // Each point is read from the program record and clamped to its row's range.
    points[static_cast<std::size_t>(k)] = row.clamp(shell_.session.program().sound(sound, row.number));
  }
  return points;
}

void TrackingGeneratorWindow::fill() {
  const Session& session = shell_.session;
  const int sound = session.state().CurrentSound;
  // The FillGuard on the session's Fill state spans the title, the form and the drawing.
  const FillGuard filling(shell_.session.state().Fill);
  setWindowTitle(caption());
  form_->fill([&session, sound](const FieldRow& row) { return row.clamp(session.program().sound(sound, row.number)); });
  // During a stroke the drawing ignores this, so the points being drawn stay on screen.
  drawing_->setPoints(recordPoints(sound));
}

void TrackingGeneratorWindow::setPoints(const Points& points, const std::string& text, int input) {
  Session& session = shell_.session;
  const int sound = session.state().CurrentSound;
  const Points now = recordPoints(sound);
  std::vector<Session::SoundFieldValue> edits;
  // A negative input means none is given; a given input is sent only when it differs from the
  // record.
  if (input >= 0 && input != session.program().sound(sound, InputField)) {
    edits.push_back({.sound = sound, .field = InputField, .value = input});
  }
  for (int k = 0; k < GeneratorDrawing::PointCount; ++k) {
    // Each point is clamped to 0..100 before comparing, so 120 is sent as 100, and only if the
    // record differs from 100.
    const int value = std::clamp(points[static_cast<std::size_t>(k)], 0, GeneratorDrawing::Maximum);
    if (value != now[static_cast<std::size_t>(k)])
      edits.push_back({.sound = sound, .field = FirstPointField + k, .value = value});
  }
  // Seal_Undo runs before and after the send, as on a control press, so these edits are framed
  // apart from the presses around them.
  session.Seal_Undo();
  // One change goes out as a plain field send, two or more as one Send_SoundFields call named
  // `text`, and none sends nothing; e.g. Linear Up over all-zero points changes points 1 to 10,
  // which gives ten edits and one call.
  if (edits.size() == 1) {
    session.Send_SoundParam(edits.front().field, edits.front().value);
  } else if (!edits.empty()) {
    session.Send_SoundFields(edits, text);
  }
  session.Seal_Undo();
  // Refills so the bars and the drawing show the record after the send.
  fill();
}

void TrackingGeneratorWindow::Restore() {
  // The snapshot used is the one of the Sound current now, so after a switch through the Sound
  // menu Restore puts back that Sound's values.
  const Remembered& then = remembered_[static_cast<std::size_t>(shell_.session.state().CurrentSound)];
  setPoints(then.points, "Restore TRACK GEN", then.input);
}

void TrackingGeneratorWindow::activate() {
  // For a drum kit the window hands over and the earlier snapshots stay as they were.
  if (handOverToDrumEditor(*this, shell_)) return;
  fill();
  // All four Sounds are recorded, so Restore also works for a Sound chosen later in the Sound
  // menu, until the next activation takes a new snapshot.
  for (int sound = 0; sound < SoundCount; ++sound) {
    remembered_[static_cast<std::size_t>(sound)] = {.points = recordPoints(sound),
                                                    .input = shell_.session.program().sound(sound, InputField)};
  }
}

bool TrackingGeneratorWindow::event(QEvent* event) {
  // Each activation, including a return from another window, refills and takes a new snapshot for
  // Restore.
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) activate();
  return QWidget::event(event);
}

void TrackingGeneratorWindow::keyPressEvent(QKeyEvent* event) {
  // Escape hides the window rather than passing the key on.
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace pw::gui
