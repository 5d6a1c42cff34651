/*
 * Shoots each envelope, modulation and tracking window the registry can open, one at a time, on
 * Sound 1 of whatever program the edit buffer already holds.
 */
#include "envelope_pictures.h"

#include <QTest>
#include <QWidget>

#include "gui/app/application.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui_harness.h"
#include "session/session.h"

namespace pw::gui {

QStringList envelopeWindowNames() {
  return {windows::PitchEnvelope, windows::FilterEnvelope, windows::AmpEnvelope, windows::Modulation,
          windows::TrackingGenerator};
}

void shootEnvelopeWindows(Application& app, const std::function<void(QWidget&)>& shoot) {
  WindowRegistry& registry = app.mainWindow().registry();
  for (const QString& name : envelopeWindowNames()) {
    // A window the registry cannot open is skipped without a picture.
    if (!registry.canOpen(name)) continue;
    // Reset before every open so each window starts on Sound 1.
    app.session().state().CurrentSound = 0;
    registry.open(name);
    QTest::qWaitFor([&app] { return test::quiet(app); });
    if (QWidget* window = registry.existing(name)) {
      shoot(*window);
      window->hide();
    }
  }
}

}  // namespace pw::gui
