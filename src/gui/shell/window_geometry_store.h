#pragma once
// Where each window was and how large, kept between runs in the per-user configuration folder (a file of its own,
// apart from the settings file).

#include <QString>
#include <memory>

class QSettings;
class QWidget;

namespace pw::gui {

class WindowGeometryStore {
 public:
  // `file` empty: windows.ini in the user's Patchwright configuration folder.
  explicit WindowGeometryStore(const QString& file = {});
  ~WindowGeometryStore();

  // Restores a remembered geometry; false (nothing changed) when none is known or it would be off every screen.
  bool restore(QWidget& window) const;
  void save(const QWidget& window);
  void sync();
  QString fileName() const;

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace pw::gui
