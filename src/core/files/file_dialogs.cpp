/*
 * Builds the dialog requests for loading and saving single items and whole banks. Each request
 * gets a title from the verb and kind. Its filter list starts with the kind's own files and ends
 * with SysEx and all files. request() gives Open only for the exact verb "Load"; any other verb
 * gives Save.
 */
#include "core/files/file_dialogs.h"

namespace pw {

namespace {

using Filters = std::vector<std::pair<std::string, std::string>>;

// The shared last entry of every filter list.
const std::pair<std::string, std::string> AllFiles{"All files (*.*)", "*.*"};

FileDialogRequest request(std::string_view verb, std::string title, Filters filters, std::string fileName) {
  FileDialogRequest r;
  // The comparison is case-sensitive, so "load" or "Open" give a Save dialog.
  r.verb = verb == "Load" ? FileDialogRequest::Verb::Open : FileDialogRequest::Verb::Save;
  r.title = std::move(title);
  r.filters = std::move(filters);
  r.fileName = std::move(fileName);
  return r;
}

}  // namespace

FileDialogRequest itemFileDialog(std::string_view verb, ItemKind kind, std::string fileName) {
  const std::pair<std::string, std::string> sysex{"Sysex (*.syx)", "*.syx"};
  switch (kind) {
    case ItemKind::Program:
      return request(verb, std::string(verb) + " Single QS Program",
                     {{"Single QS Program (*.qsp)", "*.qsp"}, sysex, AllFiles}, std::move(fileName));
    case ItemKind::Mix:
      return request(verb, std::string(verb) + " Single QS Mix", {{"Single QS Mix (*.qsm)", "*.qsm"}, sysex, AllFiles},
                     std::move(fileName));
    case ItemKind::Effects:
      return request(verb, std::string(verb) + " Single Effect", {{"Single Effect (*.qfx)", "*.qfx"}, sysex, AllFiles},
                     std::move(fileName));
    // Unlike the other items, this title does not begin with the verb.
    case ItemKind::MixWithPrograms:
      return request(verb, "QS Mix with Programs", {{"Single QS Mix (*.qmp)", "*.qmp"}, sysex, AllFiles},
                     std::move(fileName));
  }
  // An out-of-range kind gets a default-constructed request.
  return {};
}

FileDialogRequest bankFileDialog(std::string_view verb, BankKind kind, std::string fileName) {
  const std::pair<std::string, std::string> sysex{"Sysex (*.syx)", "*.syx"};
  const std::pair<std::string, std::string> allData{"QS All Data (*._qs)", "*._qs"};
  switch (kind) {
    case BankKind::Programs:
      // The first filter joins program banks, dump-all and SysEx files, so one choice shows every
      // file a program bank is read from.
      return request(verb, std::string(verb) + " QS Program Bank",
                     {{"All Program Files (*.qbp;*._qs;*.syx)", "*.qbp;*._qs;*.syx"},
                      {"Program Bank (*.qbp)", "*.qbp"},
                      allData,
                      sysex,
                      AllFiles},
                     std::move(fileName));
    case BankKind::Mixes:
      return request(verb, std::string(verb) + " QS Mix Bank",
                     {{"All Mix Files (*.qbm;*._qs;*.syx)", "*.qbm;*._qs;*.syx"},
                      {"Mix Bank (*.qbm)", "*.qbm"},
                      allData,
                      sysex,
                      AllFiles},
                     std::move(fileName));
    // The effects bank dialog has no QS All Data filter, unlike the program and mix dialogs.
    case BankKind::Effects:
      return request(verb, std::string(verb) + " QS Effect Bank",
                     {{"QS Effect Banks(*.bfx)", "*.bfx"}, sysex, AllFiles}, std::move(fileName));
    case BankKind::All:
      return request(verb, std::string(verb) + " QS All Bank",
                     {{"QuadraSynth (*._qs)", "*._qs"}, {"QS Sysex (*.syx)", "*.syx"}, AllFiles}, std::move(fileName));
  }
  return {};
}

}  // namespace pw
