/*
 * Builds the modal boxes declared in the header. Each constructor names the dialog, sets the
 * program caption, wraps the core's text in a selectable, word-wrapped label and places it above a
 * centred row of buttons, using the shared helpers below. OK accepts and Cancel rejects, so the
 * caller reads the answer from the dialog result. The model box instead builds one button per
 * entry of Models and records the choice before accepting. Its close handler refuses every close
 * until a button has been pressed.
 */
#include "gui/shell/message_boxes.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "core/models/model_info.h"

namespace pw::gui {

namespace {

// Texts arrive from the core with CR LF between lines.
QString displayText(const QString& text) {
  QString shown = text;
  // Each CR LF pair becomes one LF, so "A\r\nB" shows as two lines with no stray CR; a lone CR is
  // left as it is.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

QLabel* makeTextLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(displayText(text), parent);
  label->setObjectName(QStringLiteral("Label1"));
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setMinimumWidth(300);
  // The accessible name is the converted text, the same string text() later returns.
  label->setAccessibleName(label->text());
  return label;
}

QPushButton* makeButton(const QString& caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAccessibleName(caption);
  button->setMinimumWidth(90);
  return button;
}

// The text above a centred row of buttons, in the order given.
void layOutBox(QDialog* box, QLabel* label, std::initializer_list<QPushButton*> buttonsInOrder) {
  auto* buttons = new QHBoxLayout;
  // The stretches on both sides of the buttons keep the row centred whatever the dialog's width.
  buttons->addStretch();
  for (QPushButton* button : buttonsInOrder) buttons->addWidget(button);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(20, 18, 20, 14);
  layout->setSpacing(16);
  layout->addWidget(label);
  layout->addLayout(buttons);
}

}  // namespace

MessageBox::MessageBox(const QString& text, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Mesx"));
  setWindowTitle(ProgramBoxCaption);
  setModal(true);
  label_ = makeTextLabel(text, this);
  auto* ok = makeButton(QStringLiteral("OK"), "OK", this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layOutBox(this, label_, {ok});
}

QString MessageBox::text() const { return label_->text(); }

QuestionBox::QuestionBox(const QString& text, Order order, QWidget* parent) : QDialog(parent) {
  // Only CancelThenOk gives `msbo`; any other order gives `MsOK`.
  const bool plainQuestion = order == Order::CancelThenOk;
  setObjectName(plainQuestion ? QStringLiteral("msbo") : QStringLiteral("MsOK"));
  setWindowTitle(ProgramBoxCaption);
  label_ = makeTextLabel(text, this);
  ok_ = makeButton(QStringLiteral("OK"), "OK", this);
  cancel_ = makeButton(QStringLiteral("Cancel"), "Cancel", this);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  // OK is the default button in both orders; only its place in the row changes.
  ok_->setDefault(true);
  if (plainQuestion) {
    layOutBox(this, label_, {cancel_, ok_});
  } else {
    layOutBox(this, label_, {ok_, cancel_});
  }
}

QString QuestionBox::text() const { return label_->text(); }

ModelBox::ModelBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("QmodCh"));
  setWindowTitle(ProgramBoxCaption);
  setModal(true);
  // Without the close-button hint the title bar shows no close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 18, 24, 18);
  layout->setSpacing(8);
  auto* label = new QLabel(QStringLiteral("Select Quadrasynth Model:"), this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setAccessibleName(label->text());
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  layout->addWidget(label);
  layout->addSpacing(4);
  for (int model = 0; model < ModelCount; ++model) {
    const QString caption = QString::fromLatin1(Models[model].firstRunCaption);
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("Model_%1").arg(model));
    button->setAccessibleName(caption);
    button->setMinimumWidth(240);
    // Turned off so that Enter does not press whichever model button has focus.
    button->setAutoDefault(false);
    // The model is captured by value, so each button reports its own index. decided_ is set before
    // accept() so that closeEvent lets the box close from then on.
    connect(button, &QPushButton::clicked, this, [this, model] {
      chosen_ = model;
      decided_ = true;
      accept();
    });
    layout->addWidget(button);
  }
}

QPushButton* ModelBox::modelButton(int model) const {
  // Looks the button up by the object name the constructor gave it; for an index with no button,
  // findChild returns nullptr.
  return findChild<QPushButton*>(QStringLiteral("Model_%1").arg(model));
}

void ModelBox::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the box open when a close is asked for before a model is chosen.
  if (!decided_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace pw::gui
