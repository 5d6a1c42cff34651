/*
 * Builds the patch view window. It shows the text produced by a PatchView (bank listings, print
 * lists, patch-name scripts) in an editable plain-text box. Menu actions and the card check boxes
 * call the PatchView, and showText() copies its caption, text and INI availability back into the
 * widgets. Printing uses the text box contents as the user left them, not the PatchView text, in
 * the box's current font. The QPrinter member is kept between Print Setup and Print, so choices
 * made in setup apply to the next print.
 */
#include "gui/organise/patch_view_window.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "gui/app/qt_user_interface.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

QAction* addItem(QMenu* menu, const QString& text, const char* name) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// The texts are the instrument's one byte per character: shown as Latin-1, so nothing is lost on the way.
QString latin1(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

PatchViewWindow::PatchViewWindow(Shell shell, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell), view_(std::make_unique<PatchView>(shell.session)) {
  setObjectName(windows::PatchView);
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("Menus"));
  menuBar_->setNativeMenuBar(false);
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("Text1"));
  text_->setAccessibleName(QStringLiteral("Patch list"));
  // Sets the default listing font. The File > Font dialog can change it later, and printing
  // follows that choice.
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(8.25);
  text_->setFont(font);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);

  auto* options = new QGroupBox(QStringLiteral("Cubase Script Options"), this);
  options->setObjectName(QStringLiteral("Frame1"));
  auto* grid = new QGridLayout(options);
  auto* label = new QLabel(QStringLiteral("Include Ext. Cards:"), options);
  grid->addWidget(label, 0, 0, 1, 4);
  // Box b is labelled with bank A for b below 4 and bank B from 4 on, with the pair 2·(b%4)+1 to
  // 2·(b%4)+2. It goes in row 1+b%4 and column b/4. For example, box 5 gives "Card Bank B 3-4" at
  // row 2, column 1. Toggling a box writes straight into the PatchView's card flags.
  for (int box = 0; box < CardBoxCount; ++box) {
    const QString caption =
        QStringLiteral("Card Bank %1 %2-%3").arg(box < 4 ? 'A' : 'B').arg(2 * (box % 4) + 1).arg(2 * (box % 4) + 2);
    auto* check = new QCheckBox(caption, options);
    check->setObjectName(QStringLiteral("Check1_%1").arg(box));
    connect(check, &QCheckBox::toggled, this,
            [this, box](bool on) { view_->cards()[static_cast<std::size_t>(box)] = on; });
    grid->addWidget(check, 1 + box % 4, box / 4);
    cards_[static_cast<std::size_t>(box)] = check;
  }
  label->setBuddy(cards_[0]);
  auto* script = new QPushButton(QStringLiteral("Create Cubase Script"), options);
  script->setObjectName(QStringLiteral("Command1"));
  grid->addWidget(script, 5, 0, 1, 2);
  connect(script, &QPushButton::clicked, this, [this] {
    // Only a successful script creation replaces the shown text.
    if (view_->Create_PatchnameScript()) showText();
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 4);
  layout->setMenuBar(menuBar_);
  layout->addWidget(text_, 1);
  layout->addWidget(options);
  buildMenus();
  showText();
  resize(520, 600);
}

PatchViewWindow::~PatchViewWindow() = default;

void PatchViewWindow::buildMenus() {
  QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  QAction* font = addItem(file, QStringLiteral("Fo&nt"), "mnuFont");
  QAction* setup = addItem(file, QStringLiteral("Print Setup"), "mnuPrintSetup");
  QAction* print = addItem(file, QStringLiteral("&Print"), "mnuPrint");
  // The Print shortcut fires anywhere in this window, not just when the text box has focus.
  print->setShortcut(QKeySequence::Print);
  print->setShortcutContext(Qt::WindowShortcut);
  saveIni_ = addItem(file, QStringLiteral("Save As Instr Def ini"), "mnuSaveIni");
  QAction* script = addItem(file, QStringLiteral("Create Cubase Patchname File"), "mnuScript");
  QAction* midnam = addItem(file, QStringLiteral("Export MIDNAM File..."), "mnuMidnam");
  QAction* csv = addItem(file, QStringLiteral("Export CSV File..."), "mnuCsv");
  file->addSeparator();
  QAction* exit = addItem(file, QStringLiteral("E&xit"), "mnuExit");
  connect(font, &QAction::triggered, this, &PatchViewWindow::chooseFont);
  connect(setup, &QAction::triggered, this, &PatchViewWindow::printSetup);
  connect(print, &QAction::triggered, this, &PatchViewWindow::Print);
  connect(saveIni_, &QAction::triggered, this, [this] { view_->Save_InstrumentDefinition(); });
  connect(script, &QAction::triggered, this, [this] {
    if (view_->Create_PatchnameScript()) showText();
  });
  connect(midnam, &QAction::triggered, this, [this] { view_->Export_Midnam(); });
  connect(csv, &QAction::triggered, this, [this] { view_->Export_Csv(); });
  connect(exit, &QAction::triggered, this, &QWidget::close);
}

// Copies the view's caption and text into the window. Instrument-definition saving is enabled only
// when the view allows it.
void PatchViewWindow::showText() {
  setWindowTitle(qText(view_->caption()));
  text_->setPlainText(latin1(view_->text()));
  saveIni_->setEnabled(view_->canSaveIni());
}

// Each entry point fills the view with new content and then shows the window, even if it was
// closed.
void PatchViewWindow::Displ_PrintGrid(const QString& title, const std::vector<PrintRow>& rows) {
  view_->Displ_PrintGrid(title.toStdString(), rows);
  showText();
  show();
}

void PatchViewWindow::Displ_PrintList(Bank bank, const std::string& title, const std::vector<PrintRow>& rows) {
  view_->Displ_PrintList(bank, title, rows);
  showText();
  show();
}

void PatchViewWindow::Show_CurrentBank() {
  view_->Show_CurrentBank();
  showText();
  show();
}

// Printing from a temporary QTextDocument leaves the on-screen text box untouched.
void PatchViewWindow::printOn(QPrinter& printer) {
  // The text box as the user left it, in its font (name, size, bold as chosen).
  QTextDocument document;
  document.setDefaultFont(text_->font());
  document.setPlainText(text_->toPlainText());
  document.print(&printer);
}

// Uses a throwaway high-resolution printer set to PDF output, so the user's chosen printer
// settings stay as they are.
bool PatchViewWindow::Print_ToPdf(const QString& path) {
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(path);
  printOn(pdf);
  return true;
}

bool PatchViewWindow::Print() {
  shell_.ui.Set_Busy(true);
  // Printing goes ahead directly when setup chose PDF output, named a printer, or the system lists
  // at least one printer.
  const bool hasPrinter = printer_.outputFormat() == QPrinter::PdfFormat || !printer_.printerName().isEmpty() ||
                          !QPrinterInfo::availablePrinters().isEmpty();
  bool printed = false;
  if (hasPrinter) {
    printOn(printer_);
    printed = true;
  } else {
    // No printer on this machine: the list goes to a PDF file of the user's choice.
    FileDialogRequest request;
    request.verb = FileDialogRequest::Verb::Save;
    request.title = "Print to PDF File";
    request.filters = {{"PDF File (*.pdf)", "*.pdf"}};
    request.confirmOverwrite = true;
    // Cancelling the file dialog returns no path, so nothing is printed and Print returns false.
    if (const auto path = shell_.ui.Choose_File(request)) printed = Print_ToPdf(QString::fromStdString(path->string()));
  }
  // The busy state set at entry is cleared on every path through the method.
  shell_.ui.Set_Busy(false);
  return printed;
}

// The dialog edits printer_ in place, so its choices last for later Print calls.
void PatchViewWindow::printSetup() {
  QPrintDialog dialog(&printer_, this);
  dialog.setWindowTitle(QStringLiteral("Print Setup"));
  shell_.ui.runModal(dialog);
}

void PatchViewWindow::chooseFont() {
  QFontDialog dialog(text_->font(), this);
  if (shell_.ui.runModal(dialog) == QDialog::Accepted) text_->setFont(dialog.selectedFont());
}

void PatchViewWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Escape hides the window rather than closing it, and the view's content is kept.
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace pw::gui
