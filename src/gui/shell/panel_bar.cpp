/*
 * Builds a strip of four controls laid out left to right and owned by the widget: a mix-name
 * label, a program-name combo box, a bank-select button and sixteen channel tabs. The user's tab
 * changes and combo activations become channelChosen with a zero-based index, and the button
 * becomes bankSelectClicked. The setters below change the same controls while holding a FillGuard
 * on the FillState that the tab and combo connections are wrapped with through guarded(). That
 * shared state keeps the bar's own fills apart from the user's choices.
 */
#include "gui/shell/panel_bar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTabBar>
#include <QToolButton>

#include "gui/widgets/fill_guard.h"

namespace pw::gui {

namespace {

// A small grid of slots: what the bank select windows show.
QIcon bankGridIcon() {
  // Nine 7.5-unit slots on a 9.3-unit pitch in a 32-pixel square, with the centre one blue; the
  // last column starts at 3 + 2 × 9.3 = 21.6 and ends at 29.1.
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x33, 0x3b, 0x47), 1.5));
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      p.setBrush(row == 1 && column == 1 ? QColor(0x2f, 0x6f, 0xc0) : QColor(0xe8, 0xec, 0xf2));
      p.drawRoundedRect(QRectF(3 + column * 9.3, 3 + row * 9.3, 7.5, 7.5), 1.5, 1.5);
    }
  }
  return QIcon(pixmap);
}

}  // namespace

PanelBar::PanelBar(FillState& fill, QWidget* parent) : QWidget(parent), fill_(fill) {
  setObjectName(QStringLiteral("PanelBar"));

  mixnam_ = new QLabel(QStringLiteral("Not Loaded"), this);
  mixnam_->setObjectName(QStringLiteral("mixnam"));
  mixnam_->setToolTip(QStringLiteral("Mix Name"));
  mixnam_->setAccessibleName(QStringLiteral("Mix Name"));
  mixnam_->setFrameShape(QFrame::StyledPanel);
  mixnam_->setFrameShadow(QFrame::Sunken);
  mixnam_->setMinimumWidth(130);
  mixnam_->setContentsMargins(6, 2, 6, 2);
  QFont nameFont = mixnam_->font();
  nameFont.setBold(true);
  mixnam_->setFont(nameFont);

  soundnam_ = new QComboBox(this);
  soundnam_->setObjectName(QStringLiteral("Soundnam"));
  soundnam_->setToolTip(QStringLiteral("Program Name"));
  soundnam_->setAccessibleName(QStringLiteral("Program Name"));
  soundnam_->setMinimumWidth(190);
  soundnam_->setMaxVisibleItems(16);
  soundnam_->setFont(nameFont);
  soundnam_->addItem(QStringLiteral("Not Loaded"));

  selectSw_ = new QToolButton(this);
  selectSw_->setObjectName(QStringLiteral("SelectSW"));
  selectSw_->setText(QStringLiteral("Banks"));
  selectSw_->setIcon(bankGridIcon());
  selectSw_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  selectSw_->setToolTip(QStringLiteral("Bank Select"));
  selectSw_->setAccessibleName(QStringLiteral("Bank Select"));
  // Flat until the mouse is over it, then raised.
  selectSw_->setAutoRaise(true);

  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("TabChannel"));
  tabs_->setToolTip(QStringLiteral("Midi Channel"));
  tabs_->setAccessibleName(QStringLiteral("Midi Channel"));
  // Tabs keep their natural width and get no scroll buttons, so all sixteen are laid out side by
  // side.
  tabs_->setExpanding(false);
  tabs_->setDrawBase(false);
  tabs_->setUsesScrollButtons(false);
  // The tab index is the channel minus one: tab 0 reads 1, tab 15 reads 16, and channelChosen
  // carries the index.
  for (int channel = 1; channel <= 16; ++channel) {
    tabs_->addTab(QString::number(channel));
    tabs_->setTabToolTip(channel - 1, QStringLiteral("Midi Channel %1").arg(channel));
  }

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(8);
  layout->addWidget(mixnam_);
  layout->addWidget(soundnam_);
  layout->addWidget(selectSw_);
  layout->addSpacing(6);
  layout->addWidget(tabs_, 0, Qt::AlignBottom);
  layout->addStretch(1);

  connect(tabs_, &QTabBar::currentChanged, this, guarded(fill_, [this](int index) { Q_EMIT channelChosen(index); }));
  connect(soundnam_, &QComboBox::activated, this, guarded(fill_, [this](int index) {
            // With a single entry (Program mode or nothing loaded) the combo's index says nothing
            // about a channel. Only a list of more than one entry, where entry i is channel i, is
            // forwarded.
            if (soundnam_->count() > 1) {
              Q_EMIT channelChosen(index);
            }
          }));
  connect(selectSw_, &QToolButton::clicked, this, [this] { Q_EMIT bankSelectClicked(); });
}

void PanelBar::setProgramNames(const QStringList& names, int current) {
  const FillGuard filling(fill_);
  soundnam_->clear();
  // An empty list becomes one placeholder entry, so count() - 1 is at least 0 and the clamp bounds
  // stay ordered; with 16 names, a current of 20 selects 15 and -1 selects 0.
  soundnam_->addItems(names.isEmpty() ? QStringList{QStringLiteral("Not Loaded")} : names);
  soundnam_->setCurrentIndex(std::clamp(current, 0, soundnam_->count() - 1));
}

void PanelBar::setMixName(const QString& name) { mixnam_->setText(name); }

void PanelBar::setMixMode(bool mixMode) {
  mixnam_->setEnabled(mixMode);
  tabs_->setVisible(mixMode);
}

void PanelBar::setCurrentChannel(int channel) {
  const FillGuard filling(fill_);
  tabs_->setCurrentIndex(channel);
  // In Program mode the list has one entry, so any channel above 0 leaves it alone while the tab
  // still moves.
  if (soundnam_->count() > channel) {
    soundnam_->setCurrentIndex(channel);
  }
}

}  // namespace pw::gui
