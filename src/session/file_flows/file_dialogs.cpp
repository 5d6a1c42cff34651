/*
 * Builds the file-dialog requests the librarian hands to the user interface. Each request carries
 * a verb, a title and filter pairs of label and pattern in display order; bank saves also get a
 * starting folder and an overwrite question. The private request helper fills the common fields
 * for item and bank dialogs and turns the verb string into Open or Save. filtersOf holds one bank,
 * library and sysex filter per dump kind, and saveFilters orders them by the chosen first filter.
 * Nothing here keeps state: the starting folder is read from the caller's FileFolders, and the
 * savers update it.
 */
#include "session/file_flows/file_dialogs.h"

namespace pw {

namespace {

using Filters = std::vector<std::pair<std::string, std::string>>;

// Shared last entry of the item and bank dialogs' filter lists.
const std::pair<std::string, std::string> AllFiles{"All files (*.*)", "*.*"};

// Leaves folder and confirmOverwrite at their defaults, so item and bank dialogs start wherever
// the interface chooses and replace without asking.
FileDialogRequest request(std::string_view verb, std::string title, Filters filters, std::string fileName) {
  FileDialogRequest r;
  // Only the exact text "Load" opens, so "load" or "Open" both give a Save dialog.
  r.verb = verb == "Load" ? FileDialogRequest::Verb::Open : FileDialogRequest::Verb::Save;
  r.title = std::move(title);
  r.filters = std::move(filters);
  r.fileName = std::move(fileName);
  return r;
}

using Filter = std::pair<std::string, std::string>;

// One filter of each file form for a dump kind; saveFilters only reorders these three.
struct KindFilters {
  Filter bank, library, sysex;
};

KindFilters filtersOf(DumpKind kind) {
  switch (kind) {
    case DumpKind::Mix:
      return {{"QS Mix Bank(*.qbm)", "*.qbm"}, {"QS Mix Library(*.qlm)", "*.qlm"}, {"Sysex bank(*.syx)", "*.syx"}};
    case DumpKind::Effects:
      return {{"Effect Bank (*.bfx)", "*.bfx"}, {"Effect Library (*.lfx)", "*.lfx"}, {"Sysex Bank(*.syx)", "*.syx"}};
    // Every kind other than Mix and Effects, Program included, takes the program filters.
    default:
      return {
          {"QS Program Bank(*.qbp)", "*.qbp"}, {"Programs Library (*.qlp)", "*.qlp"}, {"Sysex bank(*.syx)", "*.syx"}};
  }
}

}  // namespace

// Example: a mix with FirstFilter::SysEx gives .syx, .qlm, .qbm, then all files; the library and
// bank filters keep their relative order.
std::vector<std::pair<std::string, std::string>> saveFilters(DumpKind kind, FirstFilter first) {
  const KindFilters f = filtersOf(kind);
  const Filter all{"All files (*.*)", "*.*"};
  switch (first) {
    case FirstFilter::Library: return {f.library, f.bank, f.sysex, all};
    case FirstFilter::SysEx: return {f.sysex, f.library, f.bank, all};
    // Bank leaves the switch and shares the final return with any value outside the listed three.
    case FirstFilter::Bank: break;
  }
  return {f.bank, f.library, f.sysex, all};
}

// The filters arrive already ordered, usually from saveFilters, and are shown as given.
FileDialogRequest bankSaveDialog(std::string title, Filters filters, std::string fileName,
                                 const FileFolders& folders) {
  FileDialogRequest r;
  r.verb = FileDialogRequest::Verb::Save;
  r.title = std::move(title);
  r.filters = std::move(filters);
  r.fileName = std::move(fileName);
  // Starts where the last bank save went, because writeChosen stores each chosen file's parent
  // folder back into bankFiles.
  r.folder = folders.bankFiles;
  r.confirmOverwrite = true;
  return r;
}

// The filters follow the content's length, not the user's choice. A program content of exactly
// ProgramBankLength offers .qbp and .syx; any other length offers only the library. Effects always
// get the library filter whatever the length. No folder is set here.
FileDialogRequest organizerSaveDialog(DumpKind kind, std::size_t contentLength, bool destination) {
  FileDialogRequest r;
  r.verb = FileDialogRequest::Verb::Save;
  r.title = destination ? "Save Destination Bank" : "Save Source Bank";
  r.confirmOverwrite = true;
  switch (kind) {
    case DumpKind::Program:
      if (contentLength == ProgramBankLength)
        r.filters = {{"QS Program Bank (*.qbp)", "*.qbp"}, {"QS Bank Sysex (*.syx)", "*.syx"}};
      else
        r.filters = {{"Program Library (*.qlp)", "*.qlp"}};
      break;
    case DumpKind::Mix:
      if (contentLength == MixBankLength)
        r.filters = {{"QS Mix Bank (*.qbm)", "*.qbm"}, {"QS Bank Sysex (*.syx)", "*.syx"}};
      else
        r.filters = {{"Mix Library (*.qlm)", "*.qlm"}};
      break;
    // Every kind other than Program and Mix, Effects included, lands here.
    default: r.filters = {{"EFFECT Library (*.lfx)", "*.lfx"}}; break;
  }
  return r;
}

// The title is the verb plus the item's name, for example "Load Single QS Program". The filter
// order is the item's own extension, then sysex, then all files.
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
    case ItemKind::MixWithPrograms:
      // Unlike the other kinds, this title carries no verb, so load and save dialogs read the
      // same.
      return request(verb, "QS Mix with Programs", {{"Single QS Mix (*.qmp)", "*.qmp"}, sysex, AllFiles},
                     std::move(fileName));
  }
  // Reached only with a kind outside the listed four; gives a default request.
  return {};
}

// Program and mix banks lead with a combined filter of bank, all-data and sysex extensions, so
// every file of that kind shows at once.
FileDialogRequest bankFileDialog(std::string_view verb, BankKind kind, std::string fileName) {
  const std::pair<std::string, std::string> sysex{"Sysex (*.syx)", "*.syx"};
  const std::pair<std::string, std::string> allData{"QS All Data (*._qs)", "*._qs"};
  switch (kind) {
    case BankKind::Programs:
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
    case BankKind::Effects:
      return request(verb, std::string(verb) + " QS Effect Bank",
                     {{"QS Effect Banks(*.bfx)", "*.bfx"}, sysex, AllFiles}, std::move(fileName));
    // The whole-synth dialog accepts the all-data form or sysex, with no bank-only filter.
    case BankKind::All:
      return request(verb, std::string(verb) + " QS All Bank",
                     {{"QuadraSynth (*._qs)", "*._qs"}, {"QS Sysex (*.syx)", "*.syx"}, AllFiles}, std::move(fileName));
  }
  // Reached only with a kind outside the listed four; gives a default request.
  return {};
}

}  // namespace pw
