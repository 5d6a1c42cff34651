/*
 * Registers a factory for every window of this folder: one envelope window per entry of
 * envelopeKinds(), named by the kind's window, plus the modulation and tracking generator windows,
 * each built on demand with the captured shell and the session's scheduler.
 */
#include "gui/envelopes/envelope_windows.h"

#include "gui/envelopes/envelope_window.h"
#include "gui/envelopes/modulation_window.h"
#include "gui/envelopes/tracking_generator_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui {

void registerEnvelopeWindows(Shell& shell) {
  WindowRegistry& registry = shell.windows;
  for (const EnvelopeKind& kind : envelopeKinds()) {
    // The factory keeps a reference to `kind`, so the entries envelopeKinds() yields must stay
    // alive as long as the registry can create windows.
    registry.addWindow({.name = kind.window, .create = [shell, &kind](QWidget* parent) -> QWidget* {
                          return new EnvelopeWindow(shell, kind, shell.session.scheduler(), parent);
                        }});
  }
  registry.addWindow({.name = windows::Modulation, .create = [shell](QWidget* parent) -> QWidget* {
                        return new ModulationWindow(shell, shell.session.scheduler(), parent);
                      }});
  registry.addWindow({.name = windows::TrackingGenerator, .create = [shell](QWidget* parent) -> QWidget* {
                        return new TrackingGeneratorWindow(shell, shell.session.scheduler(), parent);
                      }});
}

}  // namespace pw::gui
