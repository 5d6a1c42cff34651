#pragma once
// The envelope windows `envelp`, `envelf` and `envela`: one envelope of the current Sound as a graph with five
// draggable handles, a bar with its value box per stage, a master slider that moves the five later stages together,
// "Sync All Sounds" (each change goes to all four Sounds), "Restore" (the values the Sound had when the window was
// activated) and "Close". Every change is sent at once; one press of a control (a drag, a master move) is one undo
// step. A right click offers the Sound menu to show another Sound.

#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "core/util/scheduler.h"
#include "gui/envelopes/envelope_kinds.h"
#include "gui/shell/shell.h"

class QCheckBox;
class QSlider;

namespace pw::gui {

class EnvelopeGraph;
class FieldForm;
class FieldSlider;

class EnvelopeWindow final : public QWidget {
  Q_OBJECT
 public:
  EnvelopeWindow(Shell shell, const EnvelopeKind& kind, Scheduler& scheduler, QWidget* parent = nullptr);

  const EnvelopeKind& kind() const { return kind_; }
  QString caption() const;

  // Shows the current Sound's stages (activation and a Sound switch); nothing is sent.
  void fill();
  // Sets every stage back to the value the current Sound had when the window was last activated.
  void Restore();

  EnvelopeGraph* graph() const { return graph_; }
  FieldSlider* stage(int stage) const { return stages_[static_cast<std::size_t>(stage)]; }
  QSlider* master() const { return master_; }
  QCheckBox* syncAll() const { return syncAll_; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* buildStages();
  QWidget* buildButtons();
  void activate();
  // The current Sound's stages as the bars show them (each within its bar's range).
  EnvelopeValues shownValues() const;
  // Sends every stage whose value differs from the shown one, to the current Sound or with "Sync All Sounds" to
  // all four; calls with the same `mergeKey` between two presses are one undo step.
  void sendStages(const EnvelopeValues& target, const std::string& mergeKey);
  void moveMaster(int value);

  Shell shell_;
  EnvelopeKind kind_;
  FieldForm* form_ = nullptr;
  EnvelopeGraph* graph_ = nullptr;
  std::array<FieldSlider*, EnvelopeStageCount> stages_{};
  QSlider* master_ = nullptr;
  QCheckBox* syncAll_ = nullptr;
  // What the master slider moves from: the stages and its own value when it was pressed (or, for a key, before
  // the step).
  struct MasterStart {
    EnvelopeValues values{};
    int slider = 0;
  };
  std::optional<MasterStart> masterStart_;
  int masterValue_ = 0;
  std::array<EnvelopeValues, 4> remembered_{};  // per Sound, at activation
};

}  // namespace pw::gui
