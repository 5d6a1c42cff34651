#pragma once
// The core's way to the user, in windows: the information and question boxes, the model box, file dialogs, the
// main window's status fields, the byte-dump window and the change notifications every open window listens to.
//
// Every box runs through `runModal`, which the application leaves as QDialog::exec and tests replace with an
// answering machine that records what was shown.

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>

#include "session/user_interface.h"

class QDialog;
class QUrl;
class QWidget;

Q_DECLARE_METATYPE(pw::CoreEvent)

namespace pw::gui {

class QtUserInterface final : public QObject, public UserInterface {
  Q_OBJECT
 public:
  explicit QtUserInterface(QObject* parent = nullptr);

  void Set_Status(const std::string& text) override;
  void Set_DeviceState(const std::string& text) override;
  void Show_ByteDump(ByteView bytes) override;
  void Beep() override;
  void Set_Busy(bool busy) override;
  void Notify(CoreEvent event) override;

  // The `MsOK` box shown without waiting (modal flag other than -1): the answer arrives later.
  void A_MESSBOX_Modeless(const QString& text, std::function<void(bool ok)> answered);

  // Runs a box and returns its result code (QDialog::Accepted or Rejected).
  std::function<int(QDialog& box)> runModal;
  // Chooses a file instead of the file dialog when set (tests, scripted use).
  std::function<std::optional<std::filesystem::path>(const FileDialogRequest&)> chooseFile;
  // Windows parent their boxes to this one (the main window once it exists).
  void setParentWindow(QWidget* window) { parentWindow_ = window; }
  QWidget* parentWindow() const { return parentWindow_; }
  // Shows the byte-dump window with the bytes.
  std::function<void(ByteView bytes)> showByteDump;
  // Opens a page in the system's web browser; false when none could be launched. Tests replace it.
  std::function<bool(const QUrl& page)> openInBrowser;

  const QString& lastStatus() const { return status_; }
  const QString& lastDeviceState() const { return deviceState_; }

 Q_SIGNALS:
  void statusChanged(const QString& text);
  void deviceStateChanged(const QString& text);
  void coreEvent(pw::CoreEvent event);

 protected:
  void openMessageBox(const std::string& text) override;
  bool openQuestion(const std::string& text) override;
  bool openMessBox(const std::string& text) override;
  int openModelBox() override;
  std::optional<std::filesystem::path> openFileDialog(const FileDialogRequest& request) override;

 private:
  int run(QDialog& box);
  bool ask(const std::string& text, bool okFirst);

  QWidget* parentWindow_ = nullptr;
  QString status_;
  QString deviceState_;
  QString lastFolder_;
  int busyDepth_ = 0;
};

// "Description (*.a *.b)" for a dialog, from the core's (description, "*.a;*.b") pair.
QString nameFilterOf(const std::string& description, const std::string& patterns);

}  // namespace pw::gui
