/*
 * Builds a help window: a text browser under a bar of Contents, Back and Forward buttons, opened
 * at the index page. Back and Forward drive the browser's own history and follow its availability
 * signals, so each is enabled only while there is a page to go to in its direction.
 */
#include "gui/shell/help_window.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace pw::gui {

namespace {

// Makes a flat, auto-raised tool button with a style icon, using the same text as its label,
// tooltip and accessible name.
QToolButton* navigationButton(QWidget* parent, const char* name, const QString& text, QStyle::StandardPixmap icon) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(text);
  button->setToolTip(text);
  button->setAccessibleName(text);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

HelpWindow::HelpWindow(const QUrl& indexPage, QWidget* parent) : QWidget(parent, Qt::Window), index_(indexPage) {
  setObjectName(QStringLiteral("HelpView"));
  setWindowTitle(QStringLiteral("Patchwright Help"));

  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpText"));
  browser_->setAccessibleName(QStringLiteral("Help page"));
  // Outside links go to the system browser; links between help pages are followed in this browser.
  browser_->setOpenExternalLinks(true);
  browser_->setOpenLinks(true);

  auto* home = navigationButton(this, "HelpHome", QStringLiteral("Contents"), QStyle::SP_DirHomeIcon);
  back_ = navigationButton(this, "HelpBack", QStringLiteral("Back"), QStyle::SP_ArrowBack);
  forward_ = navigationButton(this, "HelpForward", QStringLiteral("Forward"), QStyle::SP_ArrowForward);
  // Both start disabled, since the browser has no history before a second page is shown.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(home, &QToolButton::clicked, this, &HelpWindow::showIndex);
  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);

  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(0, 0, 0, 0);
  bar->addWidget(home);
  bar->addWidget(back_);
  bar->addWidget(forward_);
  bar->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);
  layout->addLayout(bar);
  layout->addWidget(browser_);
  resize(720, 560);
  // The index is shown once the buttons are connected, so the browser's history signals from here
  // on reach them.
  showIndex();
}

void HelpWindow::showPage(const QUrl& page) { browser_->setSource(page); }

}  // namespace pw::gui
