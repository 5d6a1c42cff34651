/*
 * Lays out four SoundColumn widgets side by side and keeps them in step with the session. Program
 * loads, undo changes and mode changes all end in Show_Program, which refills every column. A
 * right click in a column arrives as soundMenuRequested and pops up one shared QMenu, which
 * soundMenu clears and refills for that Sound each time. A column's mode toggle also refills all
 * four columns directly.
 */
#include "gui/sound_editing/program_panel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>

#include "gui/app/qt_user_interface.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/sound_editing/sound_column.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

ProgramPanel::ProgramPanel(const Shell& shell, QWidget* parent) : QFrame(parent), shell_(shell) {
  setObjectName(windows::ProgramPanel);
  setAccessibleName(QStringLiteral("Program"));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 4, 4, 4);
  row->setSpacing(4);
  for (int sound = 0; sound < SoundCount; ++sound) {
    auto* column = new SoundColumn(shell_, sound, this);
    columns_[static_cast<std::size_t>(sound)] = column;
    row->addWidget(column);
    connect(column, &SoundColumn::soundMenuRequested, this,
            [this](int s, const QPoint& at) { soundMenu(s)->popup(at); });
    connect(column, &SoundColumn::modeChanged, this, &ProgramPanel::Show_Program);
  }
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, &ProgramPanel::onCoreEvent);
  shell_.noteInput.attach(this);
  Show_Program();
  adjustSize();
}

void ProgramPanel::onCoreEvent(CoreEvent event) {
  switch (event) {
    case CoreEvent::ProgramLoaded:
    case CoreEvent::UndoChanged:
    // Other core events leave the columns as they are.
    case CoreEvent::ModeChanged: Show_Program(); break;
    default: break;
  }
}

void ProgramPanel::Show_Program() {
  // Refills also come in the middle of a drag (each edit changes the undo list): the controls keep the mouse and
  // the focus, and the fill guard keeps them from sending.
  for (SoundColumn* column : columns_) column->Show_Sound();
}

QMenu* ProgramPanel::soundMenu(int sound) {
  if (menu_ == nullptr) {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("SoundMenu"));
  }
  // The single menu is cleared and refilled on each request, so its captions, targets and enabled
  // states match the Sound and the session at the moment it opens.
  menu_->clear();
  Session& session = shell_.session;
  // Filling the menu already makes this Sound current, before any entry is chosen.
  session.state().CurrentSound = sound;
  QAction* copy = menu_->addAction(QStringLiteral("&Copy Sound %1").arg(sound + 1), this,
                                   [this, sound] { shell_.session.Copy_Sound(sound); });
  copy->setObjectName(QStringLiteral("SoundCopy"));
  const SoundClipboard& clipboard = session.soundClipboard();
  // With nothing copied, the paste entry shows a plain caption and is disabled; otherwise the
  // clipboard supplies the caption.
  QAction* paste =
      menu_->addAction(clipboard.copied ? qText(clipboard.pasteCaption()) : QStringLiteral("&Paste Sound "), this,
                       [this, sound] { pasteSound(sound); });
  paste->setObjectName(QStringLiteral("SoundPaste"));
  paste->setEnabled(clipboard.copied);
  QAction* init = menu_->addAction(QStringLiteral("Initialize Sound %1").arg(sound + 1), this,
                                   [this, sound] { shell_.session.Init_Sound(sound); });
  init->setObjectName(QStringLiteral("SoundInit"));
  menu_->addSeparator();
  QAction* library = menu_->addAction(QStringLiteral("&Open Sound Library"), this,
                                      [this] { shell_.windows.open(windows::SoundLibrary); });
  library->setObjectName(QStringLiteral("SoundLibrary"));
  // Enabled states are read once, when the menu is filled for this opening.
  library->setEnabled(shell_.windows.canOpen(windows::SoundLibrary));
  QAction* modulation =
      menu_->addAction(QStringLiteral("&Modulation"), this, [this] { shell_.windows.open(windows::Modulation); });
  modulation->setObjectName(QStringLiteral("SoundModulation"));
  modulation->setEnabled(shell_.windows.canOpen(windows::Modulation));
  return menu_;
}

void ProgramPanel::pasteSound(int sound) {
  // Only a successful paste sets the status text to a blank.
  if (shell_.session.Paste_SoundClipboard(sound)) shell_.session.status(" ");
}

}  // namespace pw::gui
