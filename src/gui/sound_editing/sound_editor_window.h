#pragma once
// The sound editor `SoundA`: every parameter of one normal Sound of the current program, section by section, with
// sliders, drag labels, arrows, toggle pictures and value lists. Each change is one Send_SoundParam of the
// window's Sound; the window refills from the program record when it is activated, when a program arrives and
// when undo or redo change the record. A right click on a section offers to paste that section from another
// Sound. There is one window per Sound; a drum kit is never shown here.

#include <QWidget>
#include <array>

#include "core/util/scheduler.h"
#include "gui/shell/shell.h"

class QGroupBox;
class QLabel;
class QMenu;

namespace pw {
struct SoundSection;
}

namespace pw::gui {

class EnvelopeThumbnail;
class FieldControl;
class FieldForm;
class GeneratorBars;
class TogglePicture;
class VelocityCurvePicture;

class SoundEditorWindow final : public QWidget {
  Q_OBJECT
 public:
  // `scheduler` drives the arrows' 100 ms repeat.
  SoundEditorWindow(Shell shell, int sound, Scheduler& scheduler, QWidget* parent = nullptr);

  int sound() const { return sound_; }

  // Activation: the window's Sound becomes the one edits address, and every control is refilled from the record.
  // A Sound that has become a drum kit closes the window and opens the drum editor instead.
  void Snd_Refresh();
  // Refills every control from the record without taking the current Sound.
  void fill();

  FieldForm& form() const { return *form_; }
  FieldControl* control(int field) const;
  QGroupBox* section(const QString& name) const;
  EnvelopeThumbnail* thumbnail(int envelope) const { return thumbnails_[static_cast<std::size_t>(envelope)]; }
  GeneratorBars* generatorBars() const { return bars_; }
  VelocityCurvePicture* curvePicture() const { return curve_; }
  TogglePicture* soundEnable(int sound) const { return enables_[static_cast<std::size_t>(sound)]; }
  // The menu a right click on the section opens (built anew each time).
  QMenu* sectionMenu(const QString& name);

  QString caption() const;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* buildSections();
  QWidget* buildStatusBar();
  void addExtras(QGroupBox& box, const SoundSection& fields);
  void openWindow(const QString& name);
  void pasteSection(const SoundSection& section, int fromSound);

  Shell shell_;
  int sound_;
  FieldForm* form_;
  std::array<EnvelopeThumbnail*, 3> thumbnails_{};
  GeneratorBars* bars_ = nullptr;
  VelocityCurvePicture* curve_ = nullptr;
  std::array<TogglePicture*, 4> enables_{};
};

}  // namespace pw::gui
