/*
 * Builds four value menus (pan, output, bus, octave) owned by the given widget, each entry bound
 * to one fixed value of its field. popFor first records the channel it is opening for, ticks the
 * entry matching that channel's value and pops the menu without waiting. A triggered entry seals
 * undo and sends its value for the recorded row, so every menu acts on the channel of the latest
 * pop.
 */
#include "gui/mix_editing/mix_value_menus.h"

#include <QMenu>
#include <QWidget>

#include "core/mix/mix_fields.h"
#include "session/session.h"

namespace pw::gui {

namespace {

struct MenuSpec {
  const char* name;
  int param;
  int first;  // the value of the first entry
  QStringList entries;
};

// A function-local static, built once on first use and shared by the constructor and popFor.
const std::array<MenuSpec, 4>& menuSpecs() {
  static const std::array<MenuSpec, 4> specs{{
      {"Pan", MixParam::Pan, 0, {"3<", "2<", "1<", "><", ">1", ">2", ">3", "PR"}},
      {"Output", MixParam::Output, 0, {"L/R", "AUX", "OFF", "PRG"}},
      {"Bus", MixParam::FxBus, 0, {"BUS 1", "BUS 2", "BUS 3", "BUS 4", "PROG"}},
      {"Oct", MixParam::Octave, -2, {"-2 Oct", "-1 Oct", "==", "+1 Oct", "+2 Oct"}},
  }};
  return specs;
}

}  // namespace

MixValueMenus::MixValueMenus(Session& session, QWidget* owner) : QObject(owner), session_(session) {
  setObjectName(QStringLiteral("parmix"));
  for (std::size_t m = 0; m < menuSpecs().size(); ++m) {
    const MenuSpec& spec = menuSpecs()[m];
    auto* menu = new QMenu(owner);
    menu->setObjectName(QString::fromLatin1(spec.name));
    menu->setTitle(QString::fromLatin1(spec.name));
    for (int i = 0; i < spec.entries.size(); ++i) {
      QAction* entry = menu->addAction(spec.entries.at(i));
      entry->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(spec.name)).arg(i));
      const int param = spec.param;
      // An entry's value is first + index: in the octave menu "-2 Oct" sends -2 and "==" at index
      // 2 sends 0.
      const int value = spec.first + i;
      connect(entry, &QAction::triggered, this, [this, param, value] {
        session_.Seal_Undo();
        session_.Send_MixParam(popupRow_, param, value);
      });
    }
    menus_[m] = menu;
  }
}

void MixValueMenus::popFor(MixValueMenu which, int row, QPoint globalPos) {
  // The row is stored before the menu opens, since the entry handlers read it only when an entry
  // is triggered.
  popupRow_ = row;
  QMenu* shown = menu(which);
  const MenuSpec& spec = menuSpecs()[static_cast<std::size_t>(which)];
  // The channel's value is ticked, so the menu reads as its list.
  const int value = session_.mix().Channels[static_cast<std::size_t>(row)][spec.param];
  const QList<QAction*> entries = shown->actions();
  for (int i = 0; i < entries.size(); ++i) {
    entries.at(i)->setCheckable(true);
    // A value that matches no entry leaves every entry unticked.
    entries.at(i)->setChecked(spec.first + i == value);
  }
  shown->popup(globalPos);
}

}  // namespace pw::gui
