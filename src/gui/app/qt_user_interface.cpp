/*
 * Carries out the core's user-interface requests with Qt boxes and dialogs parented to
 * parentWindow_, and each modal one passes through run so that a replaced runModal can answer it.
 * The file dialog builds its name filters from the request's (description, patterns) pairs and
 * remembers the folder of the last chosen file. When opening, it also accepts a typed file of any
 * listed kind. Status and device-state texts are stored and re-emitted as signals, core events
 * become the coreEvent signal, and Set_Busy nests the wait cursor by counting.
 */
#include "gui/app/qt_user_interface.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

#include "gui/shell/message_boxes.h"

namespace pw::gui {

namespace {

QString qText(const std::string& text) { return QString::fromStdString(text); }

// The single extension a filter names ("*.qsp" gives "qsp"), for names typed without one.
QString singleSuffix(const std::string& patterns) {
  const QString p = QString::fromStdString(patterns);
  // Only a lone "*.x" pattern has a suffix: "*.qsp;*.bnk" (a list), "*.a*" (a second star) and
  // "*.*" all give an empty string.
  if (p.contains(QLatin1Char(';')) || !p.startsWith(QLatin1String("*.")) || p.indexOf(QLatin1Char('*'), 1) >= 0 ||
      p == QLatin1String("*.*")) {
    return {};
  }
  return p.mid(2);
}

// The patterns of one dialog filter as the dialog matches them ("*.*" is every file).
QStringList patternsOf(const std::string& patterns) {
  // "*.a; *.b" splits on ';' into "*.a" and " *.b", and empty pieces are dropped before each is
  // trimmed.
  QStringList list = QString::fromStdString(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts);
  for (QString& pattern : list) {
    pattern = pattern.trimmed();
    if (pattern == QLatin1String("*.*")) {
      pattern = QStringLiteral("*");
    }
  }
  return list;
}

// A typed path of an existing file opens if any of the dialog's filters takes it, whichever filter is chosen:
// the dialog would otherwise keep Open disabled until the user found and chose the file's filter. The filter
// follows the typed name, so the file shows in the list too.
void openTypedPathsOfEveryKind(QFileDialog& dialog, const FileDialogRequest& request, const QStringList& nameFilters) {
  // Looked up by the object names the widget-based QFileDialog gives its children.
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (name == nullptr || buttons == nullptr) {
    return;  // the platform's own dialog, which takes typed paths itself
  }
  // patterns[i] lines up with nameFilters[i] because both are built from request.filters in order.
  // The lambda holds copies of both, and its connection ends with the dialog, so the captured
  // dialog reference and button box never outlive it.
  std::vector<QStringList> patterns;
  for (const auto& [description, list] : request.filters) {
    patterns.push_back(patternsOf(list));
  }
  QObject::connect(name, &QLineEdit::textChanged, &dialog,
                   [&dialog, buttons, patterns, nameFilters](const QString& typed) {
                     // A relative name resolves against the folder shown, and an absolute typed
                     // path stays as typed.
                     const QFileInfo file(dialog.directory().filePath(typed.trimmed()));
                     if (typed.trimmed().isEmpty() || !file.isFile()) {
                       return;
                     }
                     const qsizetype current = nameFilters.indexOf(dialog.selectedNameFilter());
                     if (current >= 0 && QDir::match(patterns[static_cast<std::size_t>(current)], file.fileName())) {
                       return;  // the chosen filter shows it: the dialog enables Open itself
                     }
                     // The first filter in request order whose patterns match wins. Selecting it
                     // by code does not enable Open, so the button is enabled by hand.
                     for (std::size_t i = 0; i < patterns.size(); ++i) {
                       if (QDir::match(patterns[i], file.fileName())) {
                         dialog.selectNameFilter(nameFilters[static_cast<qsizetype>(i)]);
                         if (QPushButton* open = buttons->button(QDialogButtonBox::Open)) {
                           open->setEnabled(true);
                         }
                         return;
                       }
                     }
                   });
}

}  // namespace

QString nameFilterOf(const std::string& description, const std::string& patterns) {
  QString text = QString::fromStdString(description).trimmed();
  // The description may already end in its own pattern list; the dialog takes the list from the last brackets.
  if (text.endsWith(QLatin1Char(')'))) {
    const qsizetype open = text.lastIndexOf(QLatin1Char('('));
    if (open >= 0) {
      text = text.left(open).trimmed();
    }
  }
  return text + QStringLiteral(" (") + patternsOf(patterns).join(QLatin1Char(' ')) + QLatin1Char(')');
}

QtUserInterface::QtUserInterface(QObject* parent) : QObject(parent) {
  // Registered so a pw::CoreEvent can be carried through queued signal connections.
  qRegisterMetaType<pw::CoreEvent>("pw::CoreEvent");
  runModal = [](QDialog& box) { return box.exec(); };
  openInBrowser = [](const QUrl& page) { return QDesktopServices::openUrl(page); };
}

// If runModal has been cleared, the box falls back to exec.
int QtUserInterface::run(QDialog& box) { return runModal ? runModal(box) : box.exec(); }

void QtUserInterface::openMessageBox(const std::string& text) {
  MessageBox box(qText(text), parentWindow_);
  QApplication::beep();
  run(box);
}

bool QtUserInterface::ask(const std::string& text, bool okFirst) {
  // okFirst also decides the beep: the OK-first box beeps, while the Cancel-first question is
  // silent.
  QuestionBox box(qText(text), okFirst ? QuestionBox::Order::OkThenCancel : QuestionBox::Order::CancelThenOk,
                  parentWindow_);
  if (okFirst) {
    QApplication::beep();
  }
  return run(box) == QDialog::Accepted;
}

bool QtUserInterface::openQuestion(const std::string& text) { return ask(text, false); }

bool QtUserInterface::openMessBox(const std::string& text) { return ask(text, true); }

void QtUserInterface::A_MESSBOX_Modeless(const QString& text, std::function<void(bool ok)> answered) {
  // Heap-allocated and deleted on close, because this returns before the user answers. The
  // callback runs from finished and receives true only for Accepted.
  auto* box = new QuestionBox(text, QuestionBox::Order::OkThenCancel, parentWindow_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  QApplication::beep();
  connect(box, &QDialog::finished, box, [answered = std::move(answered)](int result) {
    if (answered) {
      answered(result == QDialog::Accepted);
    }
  });
  box->show();
}

int QtUserInterface::openModelBox() {
  ModelBox box(parentWindow_);
  run(box);
  return box.chosenModel();
}

std::optional<std::filesystem::path> QtUserInterface::openFileDialog(const FileDialogRequest& request) {
  // A set chooseFile answers on its own, and no dialog is built.
  if (chooseFile) {
    return chooseFile(request);
  }
  QFileDialog dialog(parentWindow_, qText(request.title));
  dialog.setObjectName(QStringLiteral("FileDialog"));
  const bool save = request.verb == FileDialogRequest::Verb::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save && !request.confirmOverwrite) {
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  }
  QStringList filters;
  for (const auto& [description, patterns] : request.filters) {
    filters << nameFilterOf(description, patterns);
  }
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
  }
  // The default suffix follows the chosen filter, starting from the first one. A filter with no
  // single suffix clears it, so typed names are kept as they are. Capturing request by reference
  // holds only because the dialog lives inside this call.
  if (save && !request.filters.empty()) {
    dialog.setDefaultSuffix(singleSuffix(request.filters.front().second));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &request, filters](const QString& filter) {
      const qsizetype index = filters.indexOf(filter);
      if (index >= 0) {
        dialog.setDefaultSuffix(singleSuffix(request.filters[static_cast<std::size_t>(index)].second));
      }
    });
  }
  // The folder is chosen in this order: the request's own folder, then the folder of the last
  // chosen file, then the process's current directory.
  QString folder = request.folder.empty() ? lastFolder_ : QString::fromStdString(request.folder.string());
  if (folder.isEmpty()) {
    folder = QDir::currentPath();
  }
  dialog.setDirectory(folder);
  if (!request.fileName.empty()) {
    dialog.selectFile(qText(request.fileName));
  }
  if (!save) {
    openTypedPathsOfEveryKind(dialog, request, filters);
  }
  // A cancelled dialog or an empty selection gives nullopt and leaves lastFolder_ unchanged.
  if (run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  const QString chosen = dialog.selectedFiles().constFirst();
  lastFolder_ = QFileInfo(chosen).absolutePath();
  return std::filesystem::path(chosen.toStdString());
}

void QtUserInterface::Set_Status(const std::string& text) {
  status_ = qText(text);
  Q_EMIT statusChanged(status_);
}

void QtUserInterface::Set_DeviceState(const std::string& text) {
  deviceState_ = qText(text);
  Q_EMIT deviceStateChanged(deviceState_);
}

void QtUserInterface::Show_ByteDump(ByteView bytes) {
  if (showByteDump) {
    showByteDump(bytes);
  }
}

void QtUserInterface::Beep() { QApplication::beep(); }

// Calls nest: only the first true sets the wait cursor, and only the matching last false restores
// it. For example, true, true, false keeps the cursor until a second false. A false with nothing
// pending is ignored, so busyDepth_ never goes negative.
void QtUserInterface::Set_Busy(bool busy) {
  if (busy) {
    if (busyDepth_++ == 0) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    }
  } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
    QApplication::restoreOverrideCursor();
  }
}

void QtUserInterface::Notify(CoreEvent event) { Q_EMIT coreEvent(event); }

}  // namespace pw::gui
