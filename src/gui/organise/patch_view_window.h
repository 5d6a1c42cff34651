#pragma once
// The patch view `printers`: the text of a bank's or library's names in an editable box, printed through Qt's
// print support (a PDF file where the machine has no printer), the font dialog, the instrument-definition INI,
// the sequencer patch-name script with its card boxes, and the MIDI name document and CSV exports. The texts
// and files are the session's PatchView.

#include <QPrinter>
#include <QWidget>
#include <array>
#include <memory>

#include "gui/shell/shell.h"
#include "session/patch_view.h"

class QCheckBox;
class QMenuBar;
class QPlainTextEdit;

namespace pw::gui {

class PatchViewWindow final : public QWidget {
  Q_OBJECT
 public:
  explicit PatchViewWindow(Shell shell, QWidget* parent = nullptr);
  ~PatchViewWindow() override;

  PatchView& view() { return *view_; }
  QPlainTextEdit* textBox() const { return text_; }
  QCheckBox* cardBox(int box) const { return cards_[static_cast<std::size_t>(box)]; }
  QMenuBar* menus() const { return menuBar_; }

  // What the library windows and the main window call.
  void Displ_PrintGrid(const QString& title, const std::vector<PrintRow>& rows);
  void Displ_PrintList(Bank bank, const std::string& title, const std::vector<PrintRow>& rows);
  void Show_CurrentBank();
  // Prints the text box as shown, in its font; false when no printer or file was at hand.
  bool Print();
  bool Print_ToPdf(const QString& path);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildMenus();
  void showText();
  void printOn(QPrinter& printer);
  void chooseFont();
  void printSetup();

  Shell shell_;
  std::unique_ptr<PatchView> view_;
  QMenuBar* menuBar_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  std::array<QCheckBox*, CardBoxCount> cards_{};
  QAction* saveIni_ = nullptr;
  QPrinter printer_;
};

}  // namespace pw::gui
