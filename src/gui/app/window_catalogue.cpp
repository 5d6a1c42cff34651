#include "gui/app/window_catalogue.h"

#include "gui/banks/bank_windows.h"
#include "gui/envelopes/envelope_windows.h"
#include "gui/mix_fx_global/mix_fx_global_windows.h"
#include "gui/monitor/midi_monitor_window.h"
#include "gui/performance/mouse_piano.h"
#include "gui/shell/shell_windows.h"
#include "gui/sound_editing/sound_editor_registration.h"
#include "gui/sound_editing/sound_editing_windows.h"
#include "gui/transfers/transfer_windows.h"

namespace pw::gui {

void registerAllWindows(Shell& shell) {
  registerShellWindows(shell);
  registerTransferWindows(shell);
  registerMousePiano(shell);
  registerBankWindows(shell);
  registerSoundEditor(shell);
  registerSoundEditingWindows(shell);
  registerMixFxGlobalWindows(shell);
  registerMidiMonitor(shell);
  registerEnvelopeWindows(shell);
}

}  // namespace pw::gui
