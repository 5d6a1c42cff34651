/*
 * Builds a MIDI channel mixer dialog with one vertical slider per channel, all driving the single
 * controller picked from a built-in list. values_ stores the last value for every listed
 * controller on every channel. Choosing a controller refills the sliders from that table without
 * sending anything. Moving a slider updates the table and sends the controller on that channel,
 * even when the instrument is off-line. The dialog starts on the main-volume controller.
 */
#include "gui/performance/channel_mixer_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

constexpr int MaxValue = 127;

// One row per channel slider: "Ch 1".."Ch 16", 0..127.
const FieldRow& channelRow(int channel) {
  // Both arrays are built once, on the first call, and kept static, so the text given to each row
  // lasts for the program's run. For example, channel 0 gets number 0, name "Ch 1" and maximum
  // 127.
  static const std::array<std::string, ChannelCount> names = [] {
    std::array<std::string, ChannelCount> n;
    for (int c = 0; c < ChannelCount; ++c) n[static_cast<std::size_t>(c)] = "Ch " + std::to_string(c + 1);
    return n;
  }();
  static const std::array<FieldRow, ChannelCount> rows = [] {
    std::array<FieldRow, ChannelCount> r{};
    for (int c = 0; c < ChannelCount; ++c) {
      r[static_cast<std::size_t>(c)] =
          FieldRow{.number = c, .name = names[static_cast<std::size_t>(c)], .max = MaxValue};
    }
    return r;
  }();
  return rows[static_cast<std::size_t>(channel)];
}

}  // namespace

ChannelMixerWindow::ChannelMixerWindow(Shell shell, QWidget* parent) : QDialog(parent), shell_(shell) {
  setObjectName(windows::ChannelMixer);
  setWindowTitle(QStringLiteral("Midi Channel Mixer"));
  Session& session = shell_.session;

  controllers_ = new QListWidget(this);
  controllers_->setObjectName(QStringLiteral("con"));
  controllers_->setAccessibleName(QStringLiteral("Controller"));
  for (const std::string& entry : builtInControllerList()) controllers_->addItem(qText(entry));
  controllers_->setMaximumWidth(150);
  connect(controllers_, &QListWidget::currentRowChanged, this, &ChannelMixerWindow::Choose_Controller);
  name_ = new QLabel(this);
  name_->setObjectName(QStringLiteral("conName"));
  name_->setAlignment(Qt::AlignCenter);

  auto* sliders = new QGridLayout;
  // The sliders share the session's Fill state and scheduler through this context.
  const ControlContext context{.fill = session.state().Fill, .scheduler = session.scheduler()};
  for (int c = 0; c < ChannelCount; ++c) {
    auto* slider = new FieldSlider(
        context, channelRow(c), [this, c](int value) { moved(c, value); }, Qt::Vertical, Arrows::None, this);
    slider->setObjectName(QStringLiteral("chs_%1").arg(c));
    slider->setCaption(QString::number(c + 1));
    sliders_[static_cast<std::size_t>(c)] = slider;
    sliders->addWidget(slider, 0, c);
  }
  auto* reset = new QPushButton(QStringLiteral("Reset"), this);
  reset->setObjectName(QStringLiteral("Reset"));
  reset->setAutoDefault(false);
  connect(reset, &QPushButton::clicked, this, &ChannelMixerWindow::Reset);

  auto* right = new QVBoxLayout;
  right->addWidget(name_);
  right->addLayout(sliders, 1);
  right->addWidget(reset, 0, Qt::AlignRight);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(controllers_);
  layout->addLayout(right, 1);

  shell_.noteInput.attach(this);
  // Setting the row already triggers Choose_Controller through currentRowChanged. The explicit
  // call covers the case where the current row was already this one and no signal fires.
  controllers_->setCurrentRow(MainVolumeController);
  Choose_Controller(MainVolumeController);
}

void ChannelMixerWindow::Choose_Controller(int controller) {
  // Rows outside the listed range are ignored, for example -1 when the list has no current row.
  if (controller < 0 || controller >= ListedControllerCount) return;
  controller_ = controller;
  name_->setText(controllers_->item(controller)->text());
  // The guard holds the shared Fill state during the refill, so showing stored values is not taken
  // as slider moves and nothing is sent.
  const FillGuard filling(shell_.session.state().Fill);
  for (int c = 0; c < ChannelCount; ++c) {
    sliders_[static_cast<std::size_t>(c)]->fill(
        values_[static_cast<std::size_t>(controller)][static_cast<std::size_t>(c)]);
  }
}

void ChannelMixerWindow::moved(int channel, int value) {
  // The value is stored under the current controller first, so switching away and back shows it
  // again.
  values_[static_cast<std::size_t>(controller_)][static_cast<std::size_t>(channel)] = value;
  shell_.session.Send_Controller(Delivery::EvenOffLine, channel, controller_, value);
}

void ChannelMixerWindow::Reset() {
  for (int c = 0; c < ChannelCount; ++c) {
    // fill only moves the slider. The explicit moved call is what stores 64 and sends it on each
    // channel.
    sliders_[static_cast<std::size_t>(c)]->fill(ResetValue);
    moved(c, ResetValue);
  }
}

}  // namespace pw::gui
