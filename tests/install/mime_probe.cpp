// Tells, for each file named, the file type the desktop gives it through the shared MIME database that
// XDG_DATA_DIRS leads to: by name and contents, and by contents alone. One line per file:
// PATH <tab> TYPE <tab> TYPE BY CONTENTS <tab> READABLE NAME

#include <QCoreApplication>
#include <QFile>
#include <QMimeDatabase>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QMimeDatabase database;
  for (const QString& path : QCoreApplication::arguments().mid(1)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "mime_probe: cannot read %s\n", qPrintable(path));
      return 1;
    }
    const QMimeType byName = database.mimeTypeForFile(path);
    const QMimeType byContents = database.mimeTypeForData(file.readAll());
    std::printf("%s\t%s\t%s\t%s\n", qPrintable(path), qPrintable(byName.name()), qPrintable(byContents.name()),
                qPrintable(byName.comment()));
  }
  return 0;
}
