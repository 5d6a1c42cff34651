/*
 * Builds the detail window for one mix channel: a FieldForm of four sliders, octave and output
 * lists, five exclusive bus buttons and an enable toggle. Every edit goes through send, which
 * targets whatever channel is current in the session at that moment. Fill_Channel reads that
 * channel's row and sets every control while holding a FillGuard on the same fill state that the
 * edit handlers are guarded with. Showing or activating the window refills it and takes a snapshot
 * of the row, which Restore sends back. Core events refill it only while it is visible, and the
 * right button pops a menu that switches channel or opens the all-channels window.
 */
#include "gui/mix_editing/mix_parameters_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "gui/app/qt_user_interface.h"
#include "gui/mix_editing/mix_all_channels_window.h"
#include "gui/mix_editing/mix_texts.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/toggle_picture.h"
#include "gui/widgets/undo_keys.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// The sliders in their order on screen, named by their numbers.
struct SliderSpec {
  const char* name;
  int param;
  const char* caption;
};
// Restore walks this table too, so each field listed here is sent back; an entry's index is also
// its column in the slider grid.
constexpr std::array<SliderSpec, 4> Sliders{{
    {"vs_0", MixParam::Volume, "&Volume"},
    {"vs_3", MixParam::Pan, "&Pan"},
    {"vs_1", MixParam::FxLevel, "&FX Level"},
    {"vs_2", MixParam::Semitone, "&Semi Tune"},
}};

// Index i stands for octave i - 2: "-2 OCT" at index 0 is -2 and "===" at index 2 is 0. Both the
// handler and Fill_Channel convert with this offset.
const QStringList OctaveTexts{"-2 OCT", "-1 OCT", "===", "+1 OCT", "+2 OCT"};
// The index is the bus value, and it is also the button's id in busGroup_ and its slot in buses_.
const QStringList BusTexts{"B 1", "B 2", "B 3", "B 4", "PR"};

}  // namespace

MixParametersWindow::MixParametersWindow(const Shell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell) {
  setObjectName(windows::MixParameters);
  // Fill_Channel is handed to the undo keys as their callback, so they can redraw this window from
  // the session.
  installUndoKeys(*this, shell.session, [this] { Fill_Channel(); });
  Session& session = shell_.session;
  FillState& fill = session.state().Fill;
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto* sliders = new QGroupBox(QStringLiteral("Volume    Pan    FX Level"), this);
  sliders->setObjectName(QStringLiteral("SliderFrame"));
  // With mixSliderText, the FX level slider reads "PRG" at 100. Each control change sends its
  // row's field number for the current channel.
  form_ = new FieldForm({.fill = fill, .scheduler = session.scheduler(), .texts = mixSliderText},
                        [this](const FieldRow& row, int value) { send(row.number, value); }, this);
  std::vector<ControlSpec> specs;
  for (std::size_t i = 0; i < Sliders.size(); ++i) {
    // The dereference relies on mixChannelField knowing every parameter in Sliders.
    specs.push_back({.kind = ControlKind::VerticalSlider,
                     .name = QString::fromLatin1(Sliders[i].name),
                     .row = *mixChannelField(Sliders[i].param),
                     .caption = QString::fromLatin1(Sliders[i].caption),
                     .place = {0, static_cast<int>(i)}});
  }
  sliders->setLayout(form_->grid(specs));
  for (FieldControl* control : form_->controls()) {
    if (auto* slider = qobject_cast<FieldSlider*>(control)) slider->slider()->setMinimumHeight(180);
    // For sliders, undo is sealed when a control is pressed, not for each value it sends after the
    // press.
    connect(control, &FieldControl::pressed, this, [this] { shell_.session.Seal_Undo(); });
  }
  top->addWidget(sliders);

  auto* side = new QVBoxLayout;
  auto* transpose = new QLabel(QStringLiteral("Transpose:          Semi Tune "), this);
  transpose->setObjectName(QStringLiteral("TransposeCaption"));
  side->addWidget(transpose);
  octave_ = new QComboBox(this);
  octave_->setObjectName(QStringLiteral("OctCb"));
  octave_->setAccessibleName(QStringLiteral("Octave"));
  octave_->addItems(OctaveTexts);
  transpose->setBuddy(octave_);
  // The chosen index is turned back into an octave: "+1 OCT" at index 3 sends 1.
  connect(octave_, &QComboBox::activated, this, guarded(fill, [this](int index) {
            shell_.session.Seal_Undo();
            send(MixParam::Octave, index - 2);
          }));
  side->addWidget(octave_);

  auto* outputCaption = new QLabel(QStringLiteral("&Output:"), this);
  outputCaption->setObjectName(QStringLiteral("OutCaption"));
  side->addWidget(outputCaption);
  output_ = new QComboBox(this);
  output_->setObjectName(QStringLiteral("OutCb"));
  output_->setAccessibleName(QStringLiteral("Output"));
  // The entries are the output values 0 to 3 in order, so the list index is the value sent and the
  // value shown.
  for (int value = 0; value <= 3; ++value) output_->addItem(mixCellText(MixParam::Output, value));
  outputCaption->setBuddy(output_);
  connect(output_, &QComboBox::activated, this, guarded(fill, [this](int index) {
            shell_.session.Seal_Undo();
            send(MixParam::Output, index);
          }));
  side->addWidget(output_);

  auto* busCaption = new QLabel(QStringLiteral("FX Bus Route:"), this);
  busCaption->setObjectName(QStringLiteral("BusCaption"));
  side->addWidget(busCaption);
  auto* busRow = new QHBoxLayout;
  busGroup_ = new QButtonGroup(this);
  // Exclusive, so checking the channel's bus in Fill_Channel unchecks the button that was on
  // before.
  busGroup_->setExclusive(true);
  for (int bus = 0; bus < 5; ++bus) {
    auto* button = new QPushButton(BusTexts.at(bus), this);
    button->setObjectName(QStringLiteral("FXBus_%1").arg(bus));
    button->setAccessibleName(QStringLiteral("FX Bus %1").arg(BusTexts.at(bus)));
    button->setCheckable(true);
    button->setMaximumWidth(44);
    busGroup_->addButton(button, bus);
    busRow->addWidget(button);
    buses_[static_cast<std::size_t>(bus)] = button;
  }
  // idClicked delivers the id given in addButton, which is the bus number 0 to 4.
  connect(busGroup_, &QButtonGroup::idClicked, this, guarded(fill, [this](int bus) {
            shell_.session.Seal_Undo();
            send(MixParam::FxBus, bus);
          }));
  side->addLayout(busRow);

  const ControlContext context{.fill = fill, .scheduler = session.scheduler()};
  // Unlike the sliders, the toggle seals undo on each value it sends.
  enable_ = new TogglePicture(
      context, *mixChannelField(MixParam::Enable),
      [this](int value) {
        shell_.session.Seal_Undo();
        send(MixParam::Enable, value);
      },
      {}, this, TogglePicture::Face::Picture);
  enable_->setObjectName(QStringLiteral("ChnEn"));
  enable_->setCaption(QStringLiteral("Chn. &Enabled"), CaptionPlace::Left);
  side->addWidget(enable_);
  side->addStretch(1);
  top->addLayout(side);
  layout->addLayout(top);

  auto* buttons = new QHBoxLayout;
  // The helper creates the button, names it and appends it to the bottom row, returning it so it
  // can be connected.
  const auto button = [this, buttons](const QString& caption, const char* name) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    buttons->addWidget(b);
    return b;
  };
  connect(button(QStringLiteral("&Restore"), "Restore"), &QPushButton::clicked, this, &MixParametersWindow::Restore);
  connect(button(QStringLiteral("Mix &All"), "MixAll"), &QPushButton::clicked, this,
          [this] { shell_.windows.open(windows::MixAllChannels); });
  // Done only hides the window, as Escape does, so the window and its snapshot remain.
  connect(button(QStringLiteral("&Done"), "Done"), &QPushButton::clicked, this, &QWidget::hide);
  layout->addLayout(buttons);

  buildChannelMenu();
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    // Events that arrive while the window is hidden are skipped; showEvent refills it, so nothing
    // is lost.
    if (!isVisible()) return;
    if (event == CoreEvent::MixLoaded || event == CoreEvent::UndoChanged || event == CoreEvent::ChannelSelected) {
      Fill_Channel();
    }
  });
  shell_.noteInput.attach(this);
  // The controls get the current channel's values before the window is first shown.
  Fill_Channel();
}

void MixParametersWindow::buildChannelMenu() {
  channelMenu_ = new QMenu(this);
  channelMenu_->setObjectName(QStringLiteral("chn"));
  QAction* all = channelMenu_->addAction(QStringLiteral("All Channels"));
  all->setObjectName(QStringLiteral("chn_all"));
  connect(all, &QAction::triggered, this, [this] { shell_.windows.open(windows::MixAllChannels); });
  // Entries read "Chn 1" and up, while their object names count from 0.
  for (int channel = 0; channel < MixChannelCount; ++channel) {
    QAction* entry = channelMenu_->addAction(QStringLiteral("Chn %1").arg(channel + 1));
    entry->setObjectName(QStringLiteral("chn_%1").arg(channel));
    // The chosen channel becomes the current one and is shown; the snapshot stays the one of the activation.
    connect(entry, &QAction::triggered, this, [this, channel] {
      // When the chosen channel is already current, no selection is made, and the call below still
      // redraws the window.
      if (shell_.session.state().CurrentChannel != channel) shell_.session.Select_Channel(channel);
      Fill_Channel();
    });
  }
}

void MixParametersWindow::send(int param, int value) {
  // The channel is read at each call, so edits follow any channel change made after the window
  // opened.
  shell_.session.Send_MixParam(shell_.session.state().CurrentChannel, param, value);
}

void MixParametersWindow::Fill_Channel() {
  Session& session = shell_.session;
  const int channel = session.state().CurrentChannel;
  // The caption counts channels from 1, so channel 0 shows as "MIX (Chn 1)".
  setWindowTitle(QStringLiteral("MIX (Chn %1)").arg(channel + 1));
  const MixChannelRow& row = session.mix().Channels[static_cast<std::size_t>(channel)];
  const FillGuard filling(session.state().Fill);
  // Each stored value is clamped to its field's range before a slider shows it, so an out-of-range
  // value still lands inside the slider.
  form_->fill([&row](const FieldRow& field) { return field.clamp(row[field.number]); });
  const FieldRow& outputRow = *mixChannelField(MixParam::Output);
  output_->setCurrentIndex(outputRow.clamp(row[MixParam::Output]));
  // The clamped octave plus 2 gives the list index: a stored -1 selects index 1, "-1 OCT".
  octave_->setCurrentIndex(mixChannelField(MixParam::Octave)->clamp(row[MixParam::Octave]) + 2);
  const int bus = mixChannelField(MixParam::FxBus)->clamp(row[MixParam::FxBus]);
  // The clamped bus picks the button, and the exclusive group clears the others.
  buses_[static_cast<std::size_t>(bus)]->setChecked(true);
  enable_->fill(row[MixParam::Enable]);
}

void MixParametersWindow::takeSnapshot() {
  // The optional holds its own copy of the row, so later sends do not change what Restore puts
  // back.
  snapshot_ = shell_.session.mix().Channels[static_cast<std::size_t>(shell_.session.state().CurrentChannel)];
}

void MixParametersWindow::Restore() {
  // Restore does nothing until the window has been shown or activated once.
  if (!snapshot_) return;
  const MixChannelRow saved = *snapshot_;
  // Undo is sealed once for the whole series of sends that follows, not once per field.
  shell_.session.Seal_Undo();
  for (const SliderSpec& s : Sliders) send(s.param, saved[s.param]);
  send(MixParam::Output, saved[MixParam::Output]);
  send(MixParam::Octave, saved[MixParam::Octave]);
  send(MixParam::FxBus, saved[MixParam::FxBus]);
  // Refills from the session after the sends, instead of from the saved row.
  Fill_Channel();
}

void MixParametersWindow::keyPressEvent(QKeyEvent* event) {
  // Escape hides the window and is not passed on; every other key goes to QWidget.
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MixParametersWindow::changeEvent(QEvent* event) {
  // Each time the window becomes active it refills and retakes the snapshot, so Restore goes back
  // to the values present at the latest activation.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    Fill_Channel();
    takeSnapshot();
  }
  QWidget::changeEvent(event);
}

void MixParametersWindow::showEvent(QShowEvent* event) {
  // Showing does the same as activation: the window refills, then takes a snapshot of the current
  // channel.
  Fill_Channel();
  takeSnapshot();
  QWidget::showEvent(event);
}

void MixParametersWindow::contextMenuEvent(QContextMenuEvent* event) {
  // The event is accepted here, so the channel menu is the window's only context menu.
  channelMenu_->popup(event->globalPos());
  event->accept();
}

}  // namespace pw::gui
