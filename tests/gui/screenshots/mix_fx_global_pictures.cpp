/*
 * Shoots the effects editor once for each configuration 0 to 4. Each picture comes from a default
 * effects dump with the configuration parameter and a list of parameter/value pairs written in,
 * loaded into the edit buffer. Before each shot the first bus tab is clicked and the editor is
 * resized to its content. A final shot clicks the second tab while configuration 4's settings are
 * still loaded. Nothing is shot when the registry cannot show the editor, and the editor is hidden
 * at the end.
 */
#include "mix_fx_global_pictures.h"

#include <QPushButton>
#include <utility>
#include <vector>

#include "core/effects/effects_record.h"
#include "core/sysex/catalogue.h"
#include "gui/app/application.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui {

namespace {

using Settings = std::vector<std::pair<int, int>>;

// The configuration is written before the settings, which are applied in list order. Every return
// value of `Put_EffectsParam` is ignored.
Bytes effectsOf(int config, const Settings& settings) {
  Bytes dump = DefaultEffectsDump();
  (void)Put_EffectsParam(dump, config, EffectsConfigParam, config);
  for (const auto& [param, value] : settings) (void)Put_EffectsParam(dump, config, param, value);
  return dump;
}

// Types first: a parameter exists only for the block types that have it.
const Settings HallWithStereoChorus{
    {11, 1}, {12, 35}, {13, 0},  {14, 60}, {15, 20}, {16, 40}, {17, 1},  {18, 0},  {19, 25}, {20, 0}, {21, 37},
    {22, 5}, {23, 30}, {24, 35}, {25, 25}, {26, 3},  {27, 1},  {28, 0},  {29, 0},  {30, 80}, {31, 2}, {32, 0},
    {33, 0}, {34, 70}, {35, 60}, {36, 80}, {37, 70}, {38, 50}, {39, 40}, {40, 45}, {82, 1},  {83, 1}, {84, 50}};
const Settings TwoReverbs{{11, 32}, {12, 0},  {13, 25},  {14, 30}, {15, 70}, {16, 1},  {17, 20}, {18, 0},
                          {19, 55}, {20, 45}, {21, 2},   {22, 85}, {23, 1},  {24, 5},  {25, 10}, {26, 65},
                          {27, 45}, {28, 75}, {29, 60},  {30, 50}, {31, 35}, {32, 40}, {37, 4},  {38, 70},
                          {82, 7},  {83, 8},  {84, -30}, {85, 8},  {86, 12}, {87, 25}};
const Settings LezlieAndReverb{{12, 1},  {13, 1},  {14, 3},  {16, 60}, {18, 50}, {19, 18}, {20, 0}, {23, 15}, {25, 20},
                               {26, 1},  {27, 0},  {28, 0},  {29, 0},  {30, 75}, {31, 1},  {32, 5}, {34, 60}, {35, 45},
                               {36, 70}, {37, 65}, {38, 40}, {39, 35}, {40, 35}, {82, 1},  {83, 0}, {84, 99}};
const Settings ReverbAndEq{{11, 2},  {12, 20}, {13, 1},  {14, 55}, {15, 40}, {16, 30}, {17, 0},  {18, 0},
                           {19, 37}, {20, 5},  {23, 25}, {25, 20}, {26, 4},  {27, 1},  {28, 0},  {30, 85},
                           {31, 4},  {32, 0},  {34, 80}, {35, 75}, {36, 70}, {37, 80}, {38, 55}, {39, 45},
                           {40, 50}, {62, 2},  {64, 6},  {66, 4},  {68, 3}};
const Settings OverdriveAndLezlie{{11, 0},  {13, 1},  {14, 20},  {15, 30}, {16, 0},  {17, 45}, {18, 25}, {19, 35},
                                  {20, 1},  {21, 4},  {22, -10}, {24, 1},  {25, 4},  {26, 50}, {27, 2},  {28, 0},
                                  {29, 4},  {30, 30}, {31, 0},   {34, 30}, {36, 20}, {37, 1},  {38, 1},  {39, 4},
                                  {40, 0},  {41, 70}, {42, 1},   {43, 0},  {45, 60}, {46, 40}, {47, 70}, {48, 60},
                                  {49, 50}, {50, 45}, {51, 30},  {52, 1},  {53, 20}, {54, 65}, {55, 55}, {62, 1},
                                  {64, 8},  {66, 2},  {68, 5},   {82, 7},  {83, 21}, {84, 60}};

}  // namespace

void shootEffectsPictures(Application& app, const std::function<void(QWidget&, const QString&)>& shoot) {
  WindowRegistry& windows = app.mainWindow().registry();
  // Shows the editor first, so the tab buttons below can be found.
  QWidget* editor = windows.show(windows::EffectsEditor);
  if (editor == nullptr) {
    return;
  }
  // Each configuration number is paired with its settings. The picture is named from `config + 1`,
  // so configuration 0 is saved as fxf_config1.
  const std::vector<std::pair<int, const Settings*>> pictures{
      {0, &HallWithStereoChorus}, {1, &TwoReverbs}, {2, &LezlieAndReverb}, {3, &ReverbAndEq}, {4, &OverdriveAndLezlie}};
  // Looked up once; when it is absent, every picture shows whatever page is current.
  auto* firstTab = editor->findChild<QPushButton*>(QStringLiteral("BusCom_0"));
  for (const auto& [config, settings] : pictures) {
    app.session().Load_IntoEditBuffer(effectsOf(config, *settings));
    // Clicked after every load, so each picture starts on the first page whichever page the
    // previous load left.
    if (firstTab != nullptr) firstTab->click();
    // Pages differ in size, so the editor is fitted to its content before each shot.
    editor->adjustSize();
    shoot(*editor, QStringLiteral("fxf_config%1").arg(config + 1));
  }
  // Runs after the loop, so the editor still holds configuration 4's `OverdriveAndLezlie` settings
  // when the second page is shot.
  if (auto* lezlie = editor->findChild<QPushButton*>(QStringLiteral("BusCom_1"))) {
    lezlie->click();
    editor->adjustSize();
    shoot(*editor, QStringLiteral("fxf_config5_lezlie_overdrive"));
  }
  editor->hide();
}

}  // namespace pw::gui
