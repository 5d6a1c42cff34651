/*
 * Shows one channel field, picked from a four-entry list, as sixteen vertical sliders, one for
 * each mix channel. Choosing a different entry rebuilds the sliders through a new FieldForm, and
 * each slider's setter sends that field for its own channel. Every Choose_Entry, show, activation,
 * mix load and undo change refills the sliders from the session's mix record. The refill runs
 * while the session's Fill flag is held, and that is the same flag the form was given.
 */
#include "gui/mix_editing/mix_all_channels_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "gui/app/qt_user_interface.h"
#include "gui/mix_editing/mix_texts.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/undo_keys.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// The sixteen sliders are at least this tall, so the window grows to fit them.
constexpr int SliderHeight = 200;

struct EntrySpec {
  const char* caption;
  int param;
};
// The order must match the Entry enum, because the list row, entry_ and this index are the same
// number.
constexpr std::array<EntrySpec, 4> Entries{{
    {"Chn Volume", MixParam::Volume},
    {"Chn FX Level", MixParam::FxLevel},
    {"Chn Semi Tune", MixParam::Semitone},
    {"Chn Panning", MixParam::Pan},
}};

}  // namespace

MixAllChannelsWindow::MixAllChannelsWindow(const Shell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell) {
  setObjectName(windows::MixAllChannels);
  setWindowTitle(QStringLiteral("Mix - All Channels"));
  // After an undo or redo key the sliders are refilled so they show the restored values.
  installUndoKeys(*this, shell.session, [this] { refill(); });
  auto* layout = new QHBoxLayout(this);

  auto* side = new QVBoxLayout;
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List1"));
  list_->setAccessibleName(QStringLiteral("Channel field"));
  for (const EntrySpec& e : Entries) list_->addItem(QString::fromLatin1(e.caption));
  // Sized to fit the longest caption plus 32 pixels.
  list_->setFixedWidth(list_->fontMetrics().horizontalAdvance(QStringLiteral("Chn Semi Tune")) + 32);
  connect(list_, &QListWidget::currentRowChanged, this, &MixAllChannelsWindow::Choose_Entry);
  side->addWidget(list_, 1);
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  close->setObjectName(QStringLiteral("Close"));
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  side->addWidget(close);
  layout->addLayout(side);

  sliderArea_ = new QWidget(this);
  sliderArea_->setObjectName(QStringLiteral("Sliders"));
  sliderArea_->setLayout(new QHBoxLayout);
  sliderArea_->layout()->setContentsMargins(0, 0, 0, 0);
  sliderArea_->layout()->setSpacing(2);
  layout->addWidget(sliderArea_, 1);

  // Events that arrive while hidden are dropped, because showEvent refills anyway.
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    if (isVisible() && (event == CoreEvent::MixLoaded || event == CoreEvent::UndoChanged)) refill();
  });
  shell_.noteInput.attach(list_);
  shell_.noteInput.attach(this);
  // entry_ starts at -1, so this first call sees a new entry and builds the sliders.
  Choose_Entry(VolumeEntry);
}

int MixAllChannelsWindow::param() const { return Entries[static_cast<std::size_t>(entry_)].param; }

void MixAllChannelsWindow::Choose_Entry(int entry) {
  // Out-of-range rows are ignored, such as the -1 that currentRowChanged reports when no row is
  // current.
  if (entry < 0 || entry >= static_cast<int>(Entries.size())) return;
  if (entry != entry_) {
    entry_ = entry;
    rebuild();
  }
  // The signal is blocked so that setting the row does not re-enter Choose_Entry through
  // currentRowChanged.
  if (list_->currentRow() != entry) {
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(entry);
  }
  refill();
}

void MixAllChannelsWindow::rebuild() {
  // The old form and sliders go before the new ones are built, so the slider area never holds two
  // sets.
  delete form_;
  for (FieldSlider*& slider : sliders_) {
    delete slider;
    slider = nullptr;
  }
  Session& session = shell_.session;
  form_ = new FieldForm({.fill = session.state().Fill, .scheduler = session.scheduler(), .texts = mixSliderText}, {},
                        this);
  // The field is captured by value in each setter, so a slider always sends the field it was built
  // for.
  const int field = param();
  for (int channel = 0; channel < MixChannelCount; ++channel) {
    auto* slider = static_cast<FieldSlider*>(
        form_->add({.kind = ControlKind::VerticalSlider,
                    .name = QStringLiteral("vs_%1").arg(channel),
                    .row = *mixChannelField(field),
                    .caption = QString::number(channel + 1),
                    .setter = [this, channel, field](int value) { shell_.session.Send_MixParam(channel, field, value); }},
                   sliderArea_));
    slider->slider()->setMinimumHeight(SliderHeight);
    // Each grab of a slider is a step of undo of its own, however far it is dragged.
    connect(slider, &FieldControl::pressed, this, [this] { shell_.session.Seal_Undo(); });
    sliderArea_->layout()->addWidget(slider);
    sliders_[static_cast<std::size_t>(channel)] = slider;
  }
}

void MixAllChannelsWindow::refill() {
  const MixRecord& mix = shell_.session.mix();
  const FillGuard filling(shell_.session.state().Fill);
  const int field = param();
  for (int channel = 0; channel < MixChannelCount; ++channel) {
    FieldSlider* slider = sliders_[static_cast<std::size_t>(channel)];
    // Stored values are clamped to the slider row's range before filling. A value beyond the
    // maximum shows as the maximum.
    slider->fill(slider->row().clamp(mix.Channels[static_cast<std::size_t>(channel)][field]));
  }
}

void MixAllChannelsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MixAllChannelsWindow::changeEvent(QEvent* event) {
  // Becoming active refills from the record. The entry is unchanged, so no rebuild happens.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Choose_Entry(entry_);
  QWidget::changeEvent(event);
}

void MixAllChannelsWindow::showEvent(QShowEvent* event) {
  Choose_Entry(entry_);
  QWidget::showEvent(event);
}

}  // namespace pw::gui
