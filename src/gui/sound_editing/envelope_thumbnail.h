#pragma once
// A small picture of one envelope of a Sound, drawn from its stages: delay along the base line, attack up to the
// top, decay down to the sustain level, the sustain-decay flat at that level, release back to the base line. Every
// time unit is as wide as every other, so longer envelopes look longer. A click (or Space) opens its window.

#include "gui/sound_editing/picture_button.h"

namespace pw::gui {

struct EnvelopeStages {
  int delay = 0;
  int attack = 0;
  int decay = 0;
  int sustain = 0;  // level 0..99
  int sustainDecay = 0;
  int release = 0;
};

class EnvelopeThumbnail final : public PictureButton {
  Q_OBJECT
 public:
  explicit EnvelopeThumbnail(QWidget* parent = nullptr);

  void setStages(const EnvelopeStages& stages);
  const EnvelopeStages& stages() const { return stages_; }
  // The corners of the drawn line, left to right, in widget coordinates.
  QPolygonF outline() const;

  QSize sizeHint() const override { return {180, 44}; }

 protected:
  void drawPicture(QPainter& painter) override;

 private:
  EnvelopeStages stages_;
};

}  // namespace pw::gui
