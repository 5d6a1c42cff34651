#pragma once
// The help pages shipped with the program (HTML in data/help), shown in a window of their own with page links,
// back and forward. Links to outside pages open in the system's browser.

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace pw::gui {

class HelpWindow final : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(const QUrl& indexPage, QWidget* parent = nullptr);

  void showPage(const QUrl& page);
  void showIndex() { showPage(index_); }
  QTextBrowser* browser() const { return browser_; }

 private:
  QUrl index_;
  QTextBrowser* browser_;
  QToolButton* back_;
  QToolButton* forward_;
};

}  // namespace pw::gui
