#pragma once
// The small modal boxes every part of the program uses to talk to the user: the information box `Mesx`, the
// question boxes `msbo` (Cancel, OK) and `MsOK` (OK, Cancel), and the first-run model box `QmodCh`. Each is a
// plain dialog; whoever shows one decides how it runs (the application runs it modally, tests answer it).

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace pw::gui {

inline const QString ProgramBoxCaption = QStringLiteral("QS Patchwright");

// `Mesx`: a text and one "OK" button.
class MessageBox final : public QDialog {
  Q_OBJECT
 public:
  explicit MessageBox(const QString& text, QWidget* parent = nullptr);
  QString text() const;

 private:
  QLabel* label_;
};

// `msbo` and `MsOK`: a text and two buttons; accepted means OK (answer 1), rejected Cancel (answer 0).
class QuestionBox final : public QDialog {
  Q_OBJECT
 public:
  enum class Order {
    CancelThenOk,  // `msbo`: "Cancel" on the left, "OK" on the right
    OkThenCancel,  // `MsOK`: "OK" first and the default button, then "Cancel"
  };
  QuestionBox(const QString& text, Order order, QWidget* parent = nullptr);
  QString text() const;
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  QLabel* label_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

// `QmodCh`: "Select Quadrasynth Model:" above one button per model. It has no close box: a model must be chosen.
class ModelBox final : public QDialog {
  Q_OBJECT
 public:
  explicit ModelBox(QWidget* parent = nullptr);
  // The model whose button was pressed, 0..4; 0 until one is.
  int chosenModel() const { return chosen_; }
  QPushButton* modelButton(int model) const;

 protected:
  void reject() override {}  // Esc does not leave the box without a model
  void closeEvent(QCloseEvent* event) override;

 private:
  int chosen_ = 0;
  bool decided_ = false;
};

}  // namespace pw::gui
