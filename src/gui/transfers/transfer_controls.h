#pragma once
// Small builders the transfer and MIDI windows share: every control gets its objectName and an accessible name
// (its caption, else its tooltip), and texts from the core (CR LF between lines) are shown as Qt lines.

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <string>

namespace pw::gui::transfers {

inline QString qText(const std::string& text) { return QString::fromStdString(text); }

// The core joins lines with CR LF; a text widget wants plain line feeds.
inline QString shownText(const std::string& text) {
  QString shown = qText(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

inline QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAccessibleName(caption);
  button->setAutoDefault(false);
  return button;
}

inline QLabel* makeLabel(const QString& text, const QString& name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAccessibleName(text.trimmed().isEmpty() ? name : text.trimmed());
  return label;
}

// A control without a caption: its tooltip is also what a screen reader says.
inline void setTip(QWidget* widget, const QString& tip) {
  widget->setToolTip(tip);
  widget->setAccessibleName(tip);
}

}  // namespace pw::gui::transfers
