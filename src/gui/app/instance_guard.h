#pragma once
// Tells whether Patchwright already runs for this user: a lock file in the user's runtime folder, held for the
// life of the process. A lock left by a crashed run is recognised as stale and taken over.

#include <QString>
#include <memory>

class QLockFile;

namespace pw::gui {

class InstanceGuard {
 public:
  // `folder` empty: the user's runtime folder (XDG_RUNTIME_DIR), else the temporary folder.
  explicit InstanceGuard(const QString& folder = {});
  ~InstanceGuard();
  InstanceGuard(const InstanceGuard&) = delete;
  InstanceGuard& operator=(const InstanceGuard&) = delete;

  // True when this process holds the lock; false when another running instance holds it.
  bool isFirstInstance() const { return held_; }
  QString lockPath() const { return path_; }

 private:
  QString path_;
  std::unique_ptr<QLockFile> lock_;
  bool held_ = false;
};

}  // namespace pw::gui
