/*
 * Builds a small dialog with four vertical sliders, A to D. Each slider sends the controller
 * number held in the instrument's global data for its letter. The values go out on either the
 * global channel or a channel picked from a combo box that is hidden until the Channel menu item
 * toggles it. Opening the dialog requests the global dump that supplies those numbers. Hovering
 * over a slider shows its letter and current controller number in the title. The dialog can be
 * kept on top.
 */
#include "gui/performance/controllers_window.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>

#include "core/global/global_fields.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/field_slider.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// The four rows are A–D, numbered 0–3, each ranging from 0 to 127. The controller numbers are not
// fixed here; they are looked up later.
constexpr std::array<FieldRow, ControllersWindow::SliderCount> Rows{{
    {.number = 0, .name = "A", .max = 127},
    {.number = 1, .name = "B", .max = 127},
    {.number = 2, .name = "C", .max = 127},
    {.number = 3, .name = "D", .max = 127},
}};
// Combo entry 0 stands for the global channel. Entry n (1–16) stands for channel n-1.
constexpr int GlobalChannelEntry = 0;

}  // namespace

ControllersWindow::ControllersWindow(Shell shell, QWidget* parent) : QDialog(parent), shell_(shell) {
  setObjectName(windows::Controllers);
  setWindowTitle(QStringLiteral("Controllers"));
  Session& session = shell_.session;

  auto* menus = new QMenuBar(this);
  QMenu* options = menus->addMenu(QStringLiteral("&Options"));
  onTop_ = options->addAction(QStringLiteral("Always on Top!"));
  onTop_->setObjectName(QStringLiteral("mnuOnTop"));
  onTop_->setCheckable(true);
  connect(onTop_, &QAction::toggled, this, [this](bool on) {
    // Changing window flags hides a visible window in Qt, so the window is shown again if it was
    // visible.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown) show();
  });
  QAction* channelEntry = menus->addAction(QStringLiteral("&Channel"));
  channelEntry->setObjectName(QStringLiteral("mnuChannel"));

  channels_ = new QComboBox(this);
  channels_->setObjectName(QStringLiteral("chl"));
  channels_->setAccessibleName(QStringLiteral("Channel"));
  channels_->addItem(QString());
  for (int c = 1; c <= ChannelCount; ++c) channels_->addItem(QStringLiteral("Channel %1").arg(c));
  channels_->hide();
  connect(channelEntry, &QAction::triggered, this, [this] {
    // Toggles the channel combo and resizes the dialog to fit it with or without the combo.
    channels_->setVisible(!channels_->isVisible());
    adjustSize();
  });

  auto* row = new QHBoxLayout;
  const ControlContext context{.fill = session.state().Fill, .scheduler = session.scheduler()};
  for (int i = 0; i < SliderCount; ++i) {
    auto* slider = new FieldSlider(
        context, Rows[static_cast<std::size_t>(i)], [this, i](int value) { moved(i, value); }, Qt::Vertical,
        Arrows::None, this);
    slider->setObjectName(QStringLiteral("VScc_%1").arg(i));
    slider->setCaption(QString(QChar(u'A' + i)));
    slider->setToolTip(QStringLiteral("Controller %1").arg(QChar(u'A' + i)));
    // The dialog filters each slider's events to update its title on hover.
    slider->installEventFilter(this);
    sliders_[static_cast<std::size_t>(i)] = slider;
    row->addWidget(slider);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menus);
  layout->addLayout(row, 1);
  layout->addWidget(channels_);

  shell_.noteInput.attach(this);
  // The controller numbers come from the instrument's global data: ask for it now.
  session.state().LastAnswer = 0;
  session.Request_Dump(RequestGlobal);
  channels_->setCurrentIndex(GlobalChannelEntry);
}

// Reads the controller number for slider i from global parameters starting at ControllerA, at the
// time of the call. A later global dump therefore changes what each slider sends.
int ControllersWindow::controllerNumber(int i) const { return shell_.session.global()[GlobalParam::ControllerA + i]; }

int ControllersWindow::channel() const {
  const int entry = channels_->currentIndex();
  // For example, "Channel 3" at index 3 sends on channel 2, while entry 0 follows the session's
  // current global channel.
  return entry <= GlobalChannelEntry ? shell_.session.state().GlobalChannel : entry - 1;
}

void ControllersWindow::moved(int i, int value) {
  // Unlike the channel mixer, these controllers use UnlessOffLine delivery.
  shell_.session.Send_Controller(Delivery::UnlessOffLine, channel(), controllerNumber(i), value);
}

bool ControllersWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    for (int i = 0; i < SliderCount; ++i) {
      if (watched == sliders_[static_cast<std::size_t>(i)]) {
        // For example, hovering over slider B when the global data holds 7 gives the title
        // "Controller B (7)".
        setWindowTitle(QStringLiteral("Controller %1 (%2)").arg(QChar(u'A' + i)).arg(controllerNumber(i)));
      }
    }
  }
  // Passes the event on to the normal handling, so the slider still receives it.
  return QDialog::eventFilter(watched, event);
}

bool ControllersWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
    // The global channel can change while the dialog is hidden or inactive, so the first entry's
    // label is redrawn on each show or activation, numbered from 1.
    channels_->setItemText(GlobalChannelEntry,
                           QStringLiteral("Global Channel (%1)").arg(shell_.session.state().GlobalChannel + 1));
  }
  return QDialog::event(event);
}

}  // namespace pw::gui
