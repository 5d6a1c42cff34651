/*
 * Builds the Help menu's version line and the About dialog. The dialog has the application icon at
 * the left, with the bold version heading and the description beside it, and an OK button that
 * accepts the dialog. Each of its widgets gets an object name and an accessible name so it can be
 * found by name.
 */
#include "gui/shell/about_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/shell/toolbar_icons.h"

namespace pw::gui {

// The three numbers come from PW_VERSION_MAJOR, PW_VERSION_MINOR and PW_VERSION_PATCH; with 1, 4
// and 2 the line reads "PATCHWRIGHT Ver. 1.4.2".
QString versionLine() {
  return QStringLiteral("PATCHWRIGHT Ver. %1.%2.%3").arg(PW_VERSION_MAJOR).arg(PW_VERSION_MINOR).arg(PW_VERSION_PATCH);
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About Patchwright"));

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Picture1"));
  picture->setAccessibleName(QStringLiteral("Patchwright"));
  picture->setPixmap(applicationIcon().pixmap(64, 64));
  picture->setAlignment(Qt::AlignTop);

  auto* title = new QLabel(versionLine(), this);
  title->setObjectName(QStringLiteral("lblVersion"));
  // The heading's accessible name follows its text, so it carries the version too.
  title->setAccessibleName(title->text());
  QFont bold = title->font();
  bold.setBold(true);
  // A quarter larger than the label's own font: a 10-point font becomes 12.5 points.
  bold.setPointSizeF(bold.pointSizeF() * 1.25);
  title->setFont(bold);

  auto* text = new QLabel(QStringLiteral("Editor and librarian for the Alesis QS family of synthesizers:\n"
                                         "QuadraSynth, QS6, QS6.1/6.2, QS7, QS8, QSR and S4 Plus.\n\n"
                                         "Receives, edits and sends programs, mixes, effects and global settings\n"
                                         "over MIDI System Exclusive, and keeps them in files and libraries."),
                          this);
  text->setObjectName(QStringLiteral("lblDescription"));
  text->setAccessibleName(QStringLiteral("About Patchwright"));
  text->setWordWrap(true);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OK"));
  ok->setAccessibleName(QStringLiteral("OK"));
  // As the default button, OK is pressed by Enter and accepts the dialog.
  ok->setDefault(true);
  ok->setMinimumWidth(90);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* words = new QVBoxLayout;
  words->addWidget(title);
  words->addSpacing(6);
  words->addWidget(text);
  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  top->addWidget(picture);
  // Stretch factor 1 gives the text column the width the picture leaves.
  top->addLayout(words, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 18, 20, 14);
  layout->addLayout(top);
  layout->addSpacing(10);
  layout->addLayout(buttons);
}

}  // namespace pw::gui
