#pragma once
// `pointers`, the tracking generator of the current Sound: its input (a list
// button) and eleven points p0..p10, each a bar 0..100 with its value box,
// drawn together as a graph that the left button draws over. A shape list sets
// all points at once ("Initialize", "Linear Up", "Linear Down"); "Restore" puts
// back the points and input the Sound had when the window was activated. Every
// change is sent at once; a drawing, a shape or a restore is one undo step. A
// right click on the window offers the Sound menu to show another Sound.

#include <QWidget>
#include <array>

#include "core/util/scheduler.h"
#include "gui/envelopes/generator_drawing.h"
#include "gui/shell/shell.h"

class QLabel;
class QMenu;
class QPushButton;

namespace pw::gui {

class FieldForm;
class FieldSlider;
class ListLabel;

class TrackingGeneratorWindow final : public QWidget {
  Q_OBJECT
 public:
  using Points = GeneratorDrawing::Points;
  static constexpr int InputField = 108;
  static constexpr int FirstPointField = 109;

  TrackingGeneratorWindow(Shell shell, Scheduler& scheduler, QWidget* parent = nullptr);

  QString caption() const;
  // Shows the current Sound's points and input; nothing is sent.
  void fill();
  // Sets the points (and with `input` >= 0 the input) of the current Sound:
  // each changed one is sent, all as one undo step named `text`.
  void setPoints(const Points& points, const std::string& text, int input = -1);
  void Restore();

  GeneratorDrawing* drawing() const { return drawing_; }
  FieldSlider* point(int k) const { return points_[static_cast<std::size_t>(k)]; }
  ListLabel* input() const { return input_; }
  QMenu* shapeList() const { return shapes_; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* buildPoints(Scheduler& scheduler);
  QWidget* buildButtons();
  Points recordPoints(int sound) const;
  void activate();

  Shell shell_;
  FieldForm* form_ = nullptr;
  ListLabel* input_ = nullptr;
  GeneratorDrawing* drawing_ = nullptr;
  std::array<FieldSlider*, GeneratorDrawing::PointCount> points_{};
  QMenu* shapes_ = nullptr;
  QLabel* status_ = nullptr;
  struct Remembered {
    Points points{};
    int input = 0;
  };
  std::array<Remembered, 4> remembered_{};  // per Sound, at activation
};

}  // namespace pw::gui
