/*
 * Registers every subsystem's windows and commands with the shell through one function per folder,
 * each handed the same Shell.
 */
#include "gui/app/window_catalogue.h"

#include "gui/banks/bank_windows.h"
#include "gui/drum_editing/drum_editing_windows.h"
#include "gui/drum_module/drum_module_windows.h"
#include "gui/envelopes/envelope_windows.h"
#include "gui/genetics/genetics_windows.h"
#include "gui/keyboard_zones/keyboard_zones_windows.h"
#include "gui/library/library_windows.h"
#include "gui/mix_editing/mix_editing_windows.h"
#include "gui/mix_fx_global/mix_fx_global_windows.h"
#include "gui/mix_loader/mix_loader_windows.h"
#include "gui/monitor/midi_monitor_window.h"
#include "gui/organise/organise_windows.h"
#include "gui/performance/mouse_piano.h"
#include "gui/performance/performance_windows.h"
#include "gui/seek/seek_windows.h"
#include "gui/shell/shell_windows.h"
#include "gui/sound_editing/sound_editing_windows.h"
#include "gui/sound_editing/sound_editor_registration.h"
#include "gui/transfers/transfer_windows.h"
#include "gui/wave_select/wave_select_windows.h"

namespace pw::gui {

// The calls run in a fixed order, starting with the shell's own windows and then transfers, the
// mouse piano and the banks. Anything a registration relies on being registered earlier must stay
// above it in this list.
void registerAllWindows(Shell& shell) {
  registerShellWindows(shell);
  registerTransferWindows(shell);
  registerMousePiano(shell);
  registerBankWindows(shell);
  // The sound editor and the other sound-editing windows are registered by two separate functions.
  registerSoundEditor(shell);
  registerSoundEditingWindows(shell);
  registerMixFxGlobalWindows(shell);
  registerMidiMonitor(shell);
  registerDrumEditingWindows(shell);
  registerWaveSelectWindows(shell);
  registerGeneticsWindows(shell);
  registerSeekWindows(shell);
  registerOrganiseWindows(shell);
  registerDrumModuleWindows(shell);
  registerPerformanceWindows(shell);
  registerKeyboardZoneWindows(shell);
  registerMixLoaderWindow(shell);
  registerLibraryWindows(shell);
  registerMixEditingWindows(shell);
  registerEnvelopeWindows(shell);
}

}  // namespace pw::gui
