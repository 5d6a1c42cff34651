/*
 * Builds the matrix window as a header line, one framed ModulationBlock per Sound and a status
 * line showing the help of the last chosen source. fill refills all four blocks. It runs on
 * construction, on show and activation, on program changes through tieToProgram, and when the
 * global data is decoded while the window is visible. Escape hides the window instead of passing
 * the key on.
 */
#include "gui/envelopes/modulation_window.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/app/qt_user_interface.h"
#include "gui/envelopes/modulation_block.h"
#include "gui/envelopes/modulation_source_help.h"
#include "gui/envelopes/sound_window_ties.h"
#include "gui/shell/window_names.h"
#include "session/request_kinds.h"
#include "session/session.h"

namespace pw::gui {

ModulationWindow::ModulationWindow(Shell shell, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell) {
  setObjectName(windows::Modulation);
  setWindowTitle(QStringLiteral("Sound Modulation Matrix"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 4);
  layout->setSpacing(4);
  // The column titles are spaced out in a monospace font to sit over the blocks' source,
  // destination and level columns.
  auto* header = new QLabel(QStringLiteral("Source                    Destination              Level"), this);
  header->setObjectName(QStringLiteral("Header"));
  header->setTextFormat(Qt::PlainText);
  header->setStyleSheet(QStringLiteral("font-family: monospace;"));
  layout->addWidget(header);
  for (int sound = 0; sound < SoundCount; ++sound) {
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(2, 2, 2, 2);
    auto* title = new QLabel(QStringLiteral("Sound %1").arg(sound + 1), frame);
    title->setObjectName(QStringLiteral("SoundTitle_%1").arg(sound));
    inside->addWidget(title);
    auto* block = new ModulationBlock(shell_, sound, scheduler, frame);
    inside->addWidget(block);
    connect(block, &ModulationBlock::sourceChosen, this,
            [this](int source) { status_->setText(modulationSourceHelp(source)); });
    blocks_[static_cast<std::size_t>(sound)] = block;
    layout->addWidget(frame);
  }
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("StatusBar"));
  status_->setFrameShape(QFrame::Panel);
  status_->setFrameShadow(QFrame::Sunken);
  status_->setMinimumHeight(status_->fontMetrics().height() + 6);
  layout->addWidget(status_);

  // The refill passed to tieToProgram needs no Sound switch: the window shows all four Sounds
  // every time.
  tieToProgram(*this, shell_, [this] { fill(); });
  // The controller sources show the numbers the global data assigns; refill
  // when it comes.
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    if (event == CoreEvent::GlobalDecoded && isVisible()) fill();
  });
  Session& session = shell_.session;
  // A controller A number of 0 is taken as no global data yet, so a global dump is requested; the
  // GlobalDecoded handler above refills the blocks once it arrives.
  if (session.global()[GlobalParam::ControllerA] == 0) session.Request_Dump(RequestGlobal);
  fill();
}

void ModulationWindow::fill() {
  for (ModulationBlock* block : blocks_) block->Modul_Change();
}

bool ModulationWindow::event(QEvent* event) {
  // Refilling on every show and activation picks up edits made elsewhere while the window was
  // hidden or in the background.
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) fill();
  return QWidget::event(event);
}

void ModulationWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace pw::gui
