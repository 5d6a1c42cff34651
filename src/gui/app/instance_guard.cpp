#include "gui/app/instance_guard.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace pw::gui {

namespace {

QString runtimeFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) {
    folder = QDir::tempPath();
  }
  return folder;
}

}  // namespace

InstanceGuard::InstanceGuard(const QString& folder) {
  const QString dir = folder.isEmpty() ? runtimeFolder() : folder;
  QDir().mkpath(dir);
  path_ = QDir(dir).filePath(QStringLiteral("patchwright.lock"));
  lock_ = std::make_unique<QLockFile>(path_);
  // A lock whose process has gone is removed by tryLock itself; only a live instance keeps us out.
  lock_->setStaleLockTime(0);
  held_ = lock_->tryLock(0);
}

InstanceGuard::~InstanceGuard() = default;

}  // namespace pw::gui
