#pragma once
// `parmix`: the value menus the mix window's pan, output, bus and octave cells pop up. Each acts on the row whose
// cell was clicked last (the pop-up row): choosing an entry sends that field for that channel, even the value it
// already holds.

#include <QObject>
#include <array>

class QMenu;
class QWidget;

namespace pw {
class Session;
}

namespace pw::gui {

enum class MixValueMenu { Pan, Output, Bus, Octave };

class MixValueMenus final : public QObject {
  Q_OBJECT
 public:
  MixValueMenus(Session& session, QWidget* owner);

  // Opens the field's menu at `globalPos` for channel `row`; it does not wait for the choice.
  void popFor(MixValueMenu which, int row, QPoint globalPos);
  QMenu* menu(MixValueMenu which) const { return menus_[static_cast<std::size_t>(which)]; }
  int popupRow() const { return popupRow_; }

 private:
  Session& session_;
  std::array<QMenu*, 4> menus_{};
  int popupRow_ = 0;
};

}  // namespace pw::gui
