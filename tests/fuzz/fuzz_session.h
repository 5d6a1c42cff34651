#pragma once
// A session for fuzz targets: a manual clock, the in-process port service wired to a device the target chooses,
// the answering user, its files in a folder emptied for every input (so no input depends on the one before), and
// the model tables of model 0 read once per process.

#include <filesystem>

#include "answering_ui.h"
#include "core/models/model_loader.h"
#include "session/session.h"
#include "core/util/scheduler.h"
#include "harness.h"
#include "midi/in_process_port_service.h"

namespace pw::fuzz {

inline const std::filesystem::path& freshSessionFolder() {
  static const TempFolder folder("session");
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path(), ignored))
    std::filesystem::remove_all(entry.path(), ignored);
  return folder.path();
}

inline const ModelTables& modelZeroTables() {
  static const ModelTables tables = [] {
    ModelTables loaded;
    check(Load_Model_Tables(0, PW_SOURCE_DATA_DIR, {}, loaded));
    return loaded;
  }();
  return tables;
}

struct FuzzSession {
  FuzzSession(ManualClock& clock, InProcessDevice& device)
      : folder(freshSessionFolder()),
        ports(device, clock),
        session(
            ports, clock, ui,
            SessionPaths{
                .settingsFile = folder / "patchwright.ini", .dataFolder = folder, .factoryData = PW_SOURCE_DATA_DIR}) {
    session.models() = modelZeroTables();
    session.banks().applyPresetNames(session.models());
    MidiLinkState& link = session.state().Link;
    link.MidiInQsEnabled = true;
    link.MidiOutQsEnabled = true;
    link.MidiOutQsDevice = 1;
    session.link().Fill_DeviceLists();
  }

  std::filesystem::path folder;
  InProcessPortService ports;
  AnsweringUi ui;
  Session session;
};

}  // namespace pw::fuzz
