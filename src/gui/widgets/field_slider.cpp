/*
 * A FieldControl made of a QSlider, a ValueLabel and an optional ArrowPair, laid out by
 * orientation. Slider moves reach change() through valueChanged. show() runs under the fill guard,
 * so the valueChanged that setValue emits is dropped. A click on the value label goes min → middle
 * → max through Cycle_SliderValue. Every slider shares one application-wide jump-to-press style.
 */
#include "gui/widgets/field_slider.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QSlider>

#include "gui/widgets/cycle_slider_value.h"
#include "gui/widgets/value_label.h"

namespace pw::gui {

namespace {

// The thumb jumps to where the track is pressed instead of paging towards it.
class JumpToPressStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // A left press on the track sets the thumb straight to that spot, so it sends one value rather
    // than a series of page steps.
    if (hint == SH_Slider_AbsoluteSetButtons) return Qt::LeftButton;
    if (hint == SH_Slider_PageSetButtons) return Qt::NoButton;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QStyle* jumpToPressStyle() {
  // The style is shared by all sliders and parented to qApp. The QPointer lets a later call build
  // a new one if it has been deleted.
  static QPointer<JumpToPressStyle> style;
  if (style.isNull()) {
    style = new JumpToPressStyle;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

FieldSlider::FieldSlider(const ControlContext& context, const FieldRow& row, FieldSetter setter,
                         Qt::Orientation orientation, Arrows arrows, QWidget* parent)
    : FieldControl(context, row, std::move(setter), parent) {
  slider_ = new QSlider(orientation, this);
  slider_->setStyle(jumpToPressStyle());
  // The range is set before the final fill so the slider shows values outside QSlider's default
  // 0..99.
  slider_->setRange(row.min, row.max);
  slider_->setSingleStep(1);
  // A tenth of the range, at least 1: 0..127 gives 12, and 0..5 gives 1 since 5 / 10 is 0.
  slider_->setPageStep(std::max(1, (row.max - row.min) / 10));
  slider_->setFocusPolicy(Qt::StrongFocus);
  label_ = new ValueLabel(this);
  if (arrows == Arrows::Shown) arrows_ = new ArrowPair(*this, orientation, context.scheduler, this);
  // With the default OfThePart the slider handles arrow keys itself, and each step comes back
  // through valueChanged.
  setFocusPart(slider_);

  if (orientation == Qt::Vertical) {
    QBoxLayout* layout = body(QBoxLayout::TopToBottom);
    layout->addWidget(label_, 0, Qt::AlignHCenter);
    layout->addWidget(slider_, 1, Qt::AlignHCenter);
    if (arrows_ != nullptr) layout->addWidget(arrows_, 0, Qt::AlignHCenter);
  } else {
    QBoxLayout* layout = body(QBoxLayout::LeftToRight);
    if (arrows_ != nullptr) layout->addWidget(arrows_);
    layout->addWidget(slider_, 1);
    layout->addWidget(label_);
  }

  connect(slider_, &QSlider::sliderPressed, this, &FieldControl::pressed);
  // Fires for drags, keys and the wheel. During a fill the guard makes change() return at once.
  connect(slider_, &QSlider::valueChanged, this, [this](int value) { change(value); });
  connect(label_, &ValueLabel::pressed, this, &FieldControl::pressed);
  connect(label_, &ValueLabel::clicked, this,
          [this] { change(Cycle_SliderValue(value(), this->row().min, this->row().max)); });
  fill(value());
}

void FieldSlider::show(int value) {
  slider_->setValue(value);
  label_->setText(text(value));
}

void FieldSlider::putValueFirst() {
  // body() returns the layout already built here; the direction argument only matters on first
  // use.
  QBoxLayout* layout = body(slider_->orientation() == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  layout->removeWidget(label_);
  // Index 0 puts the label above a vertical slider or left of a horizontal one, with the same
  // alignment it was first added with.
  layout->insertWidget(0, label_, 0, slider_->orientation() == Qt::Vertical ? Qt::AlignHCenter : Qt::Alignment());
}

void FieldSlider::nameParts(const QString& name) {
  slider_->setObjectName(name + QStringLiteral("_slider"));
  label_->setObjectName(name + QStringLiteral("_value"));
  if (arrows_ != nullptr) arrows_->nameAfter(name);
}

}  // namespace pw::gui
