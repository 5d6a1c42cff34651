/*
 * Fills the user bank with captured programs and with effects varied by slot, then opens the
 * program, mix and effects select windows with details and one item selected in each, for their
 * pictures. The captures are written into the bank before the windows show them.
 */
#include "bank_pictures.h"

#include <QDir>
#include <QFile>

#include "core/effects/effects_layout.h"
#include "core/effects/effects_record.h"
#include "core/files/bank_tables.h"
#include "core/sysex/catalogue.h"
#include "gui/app/application.h"
#include "gui/banks/bank_select_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/bank_grid.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// The programs captured from a real instrument go into the first user slots, so the Sound columns show real waves.
void putRealProgramsIntoTheUserBank(BankTables& banks) {
  const QDir captures(QStringLiteral(PW_SHARED_DIR "/fixtures/real"));
  (void)banks.Open_BankCache(UserBank);
  int slot = 0;
  // Capture files numbered 1 to 21 are tried. Missing files and dumps of the wrong length are
  // skipped, and slot advances only on success, so the programs found fill the first slots without
  // gaps.
  for (int index = 1; index <= 21; ++index) {
    QFile file(captures.filePath(QStringLiteral("qs61-edit-buffer-%1.syx").arg(index)));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = file.readAll();
    const Bytes dump(bytes.begin(), bytes.end());
    if (dump.size() != ProgramDumpLength) continue;
    (void)banks.setProgram(UserBank, slot, readdress(dump, static_cast<Byte>(Opcode::UserProgramDump), Byte(slot)));
    ++slot;
  }
}

// Effects of every configuration in the user bank, the way a user bank of edited effects looks.
void varyTheUserEffects(BankTables& banks) {
  constexpr int Configurations = 5;
  for (int slot = 0; slot < int(EffectsSlots); ++slot) {
    Bytes effects = banks.BankEffects(slot, UserBank);
    // The configuration of a slot is (slot * 3) % 5: slots 0 to 4 get 0, 3, 1, 4 and 2, so every
    // five slots in a row use all five. Slots whose effects cannot take the value are left as they
    // were.
    if (Put_EffectsParam(effects, effectsConfigOf(effects), EffectsConfigParam, (slot * 3) % Configurations)) {
      (void)banks.setEffects(UserBank, slot, effects);
    }
  }
}

}  // namespace

void stageBankWindowsForPictures(Application& app) {
  WindowRegistry& windows = app.mainWindow().registry();
  putRealProgramsIntoTheUserBank(app.session().banks());
  varyTheUserEffects(app.session().banks());
  if (auto* programs = windows.windowAs<BankSelectWindow>(windows::ProgramSelect)) {
    programs->show();
    programs->Show_Bank(UserBank);
    programs->Set_Display(BankSelectWindow::WithDetails);
    programs->grid()->selectItem(4);
  }
  if (auto* mixes = windows.windowAs<BankSelectWindow>(windows::MixSelect)) {
    mixes->show();
    mixes->Set_Display(BankSelectWindow::WithDetails);
    mixes->grid()->selectItem(0);
  }
  if (auto* effects = windows.windowAs<BankSelectWindow>(windows::EffectsSelect)) {
    effects->show();
    // Refreshed because the user effects were rewritten above.
    effects->Refresh_Bank();
    effects->grid()->selectItem(2);
  }
}

}  // namespace pw::gui
