/*
 * Builds the trigger window: one column per setup value, each with a heading, a vertical slider
 * and a sunken value panel, and Send and Auto Send below. On show or activation it claims the
 * external input and loads the current trigger's held values into the sliders. It takes the panel
 * text and the enabled state of Send from the DM editor when that window exists. A released slider
 * writes its value through the session's DM state, refreshes the editor's panel and may auto-send.
 * Deactivating or hiding the window gives the input back.
 */
#include "gui/drum_module/trigger_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/dm/dm_tables.h"
#include "gui/drum_module/dm_editor_window.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

TriggerWindow::TriggerWindow(Shell shell, QWidget* parent)
    : QDialog(parent), shell_(shell), claim_(shell.session.state().Link, ExternalInputCalibration) {
  setObjectName(windows::Trigger);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* grid = new QGridLayout;
  // Column c uses field c, so the first ValueCount setup fields become the columns in order.
  const auto fields = dmSetupFields();
  for (int c = 0; c < ValueCount; ++c) {
    const DmField& field = fields[static_cast<std::size_t>(c)];
    auto* heading = new QLabel(qText(field.heading), this);
    heading->setAlignment(Qt::AlignCenter);
    auto* slider = new QSlider(Qt::Vertical, this);
    // The slider and panel names come from the field's control name with a "_slider" or "_value"
    // suffix.
    slider->setObjectName(QStringLiteral("%1_slider").arg(QLatin1String(field.control.data(), field.control.size())));
    slider->setRange(field.min, field.max);
    slider->setAccessibleName(qText(field.tooltip));
    slider->setToolTip(qText(field.tooltip));
    slider->setMinimumHeight(140);
    // The held byte changes when the slider is let go; while it is dragged only the panel follows.
    slider->setTracking(false);
    heading->setBuddy(slider);
    auto* panel = new QLabel(this);
    panel->setObjectName(QStringLiteral("%1_value").arg(QLatin1String(field.control.data(), field.control.size())));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setMinimumWidth(32);
    grid->addWidget(heading, 0, c);
    grid->addWidget(slider, 1, c, Qt::AlignHCenter);
    grid->addWidget(panel, 2, c);
    sliders_[static_cast<std::size_t>(c)] = slider;
    panels_[static_cast<std::size_t>(c)] = panel;
    // While the slider is dragged only sliderMoved fires, and it updates the panel alone.
    connect(slider, &QSlider::sliderMoved, panel, [panel](int value) { panel->setNum(value); });
    // valueChanged fires on release, and also when activate() calls setValue; filling_ keeps the
    // second case from writing back.
    connect(slider, &QSlider::valueChanged, this, [this, c](int value) { changed(c, value); });
  }
  send_ = new QPushButton(QStringLiteral("Send"), this);
  send_->setObjectName(QStringLiteral("SendT"));
  send_->setToolTip(QStringLiteral("Send Setup to DM"));
  send_->setAutoDefault(false);
  connect(send_, &QPushButton::clicked, this, &TriggerWindow::send);
  autoSend_ = new QCheckBox(QStringLiteral("Auto Send"), this);
  autoSend_->setObjectName(QStringLiteral("AutoS"));
  auto* below = new QHBoxLayout;
  below->addWidget(send_);
  below->addWidget(autoSend_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(below);
}

void TriggerWindow::Show_Trigger(int trigger) {
  // Out-of-range numbers are pinned, so -3 gives trigger 0. A hidden window is refreshed by its
  // next Show instead.
  trigger_ = std::clamp(trigger, 0, DmTriggerCount - 1);
  if (isVisible()) activate();
}

void TriggerWindow::activate() {
  setWindowTitle(QStringLiteral("Trigger %1").arg(trigger_ + 1));
  // qobject_cast gives null without a DM editor: the panels stay empty and Send stays disabled.
  auto* editor = qobject_cast<DmEditorWindow*>(shell_.windows.existing(windows::DmEditor));
  const DmBuffers& held = shell_.session.dm().buffers();
  // filling_ makes changed() only update the panel for the values set here, so loading never
  // writes or sends.
  filling_ = true;
  const auto fields = dmSetupFields();
  for (int c = 0; c < ValueCount; ++c) {
    const DmParam param = fields[static_cast<std::size_t>(c)].param;
    panels_[static_cast<std::size_t>(c)]->setText(editor != nullptr ? editor->setupPanelText(param, trigger_)
                                                                    : QString());
    // A value dmValue cannot give shows as 0.
    sliders_[static_cast<std::size_t>(c)]->setValue(dmValue(held, param, trigger_).value_or(0));
  }
  filling_ = false;
  // Auto Send is disabled together with Send, and changed() checks it is enabled before sending.
  const bool sendable = editor != nullptr && editor->setupSendable();
  send_->setEnabled(sendable);
  autoSend_->setEnabled(sendable);
}

void TriggerWindow::changed(int column, int value) {
  panels_[static_cast<std::size_t>(column)]->setNum(value);
  if (filling_) return;
  const DmParam param = dmSetupFields()[static_cast<std::size_t>(column)].param;
  // When Set_Value refuses the value, the editor is not refreshed and nothing is sent.
  if (!shell_.session.dm().Set_Value(param, trigger_, value)) return;
  if (auto* editor = qobject_cast<DmEditorWindow*>(shell_.windows.existing(windows::DmEditor))) {
    editor->Show_SetupValue(param, trigger_);
  }
  if (autoSend_->isChecked() && autoSend_->isEnabled()) send();
}

void TriggerWindow::send() {
  // Checking the enabled state keeps both the button and Auto Send from sending while the editor
  // is absent or says the setup cannot be sent.
  if (send_->isEnabled()) shell_.session.dm().Send_Setup();
}

bool TriggerWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      // claim() does nothing when the claim is already held, so Show followed by WindowActivate
      // claims only once but refreshes twice.
      claim_.claim();
      activate();
      break;
    case QEvent::WindowActivate:
      claim_.claim();
      activate();
      break;
    case QEvent::WindowDeactivate:
    // release() restores the earlier mode only if no other window has set its own in the meantime.
    case QEvent::Hide: claim_.release(); break;
    case QEvent::KeyPress: {
      // Keys no control took play notes, as in every editor; Esc still closes the window.
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() != Qt::Key_Escape && shell_.noteInput.Key_Down(*key)) return true;
      break;
    }
    case QEvent::KeyRelease:
      // A key release that note input takes is consumed, like its press.
      if (shell_.noteInput.Key_Up(*static_cast<QKeyEvent*>(event))) return true;
      break;
    default: break;
  }
  return QDialog::event(event);
}

}  // namespace pw::gui
