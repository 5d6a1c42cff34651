#pragma once
// A session for fuzz targets: a manual clock, the in-process port service wired to a device the target chooses,
// the answering user, its files (settings, bank caches) in memory and new for every input (so no input depends on
// the one before, and no input waits for a disk), and the preset names of model 0 read once per process.

#include <filesystem>

#include "answering_ui.h"
#include "core/models/model_loader.h"
#include "core/util/file_store.h"
#include "core/util/scheduler.h"
#include "harness.h"
#include "midi/in_process_port_service.h"
#include "session/session.h"

namespace pw::fuzz {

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
      : ports(device, clock),
        session(
            ports, clock, ui,
            SessionPaths{
                .settingsFile = Folder / "patchwright.ini", .dataFolder = Folder, .factoryData = PW_SOURCE_DATA_DIR},
            files) {
    // What the session takes from the model tables on start-up: the preset banks' names. (Its own copy of the
    // tables serves only the sound clipboard's descriptions, which no fuzzed route reaches, and copying thousands
    // of wave names for every input cost more than most inputs.)
    session.banks().applyPresetNames(modelZeroTables());
    MidiLinkState& link = session.state().Link;
    link.MidiInQsEnabled = true;
    link.MidiOutQsEnabled = true;
    link.MidiOutQsDevice = 1;
    session.link().Fill_DeviceLists();
  }

  inline static const std::filesystem::path Folder = "/fuzzed-session";
  MemoryFiles files;
  InProcessPortService ports;
  AnsweringUi ui;
  Session session;
};

}  // namespace pw::fuzz
