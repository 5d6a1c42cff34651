/*
 * Turns bank and library listings into display text and, for banks only, an instrument-definition
 * INI, then writes that INI or the patch-name script, MIDI name document and CSV built from the
 * session's bank tables. Each display call sets title_ and text_ together, and only
 * Displ_PrintList fills ini_, so the INI always belongs to the last bank listed. Every save opens
 * a dialog made by saveDialog and then goes through write, which shows the failure reason through
 * the session's UI and returns false. The name exports read the bank tables at the moment they are
 * called.
 */
#include "session/patch_view.h"

#include <system_error>

#include "core/files/item_file.h"
#include "core/models/model_info.h"
#include "core/patchnames/bank_names.h"
#include "core/patchnames/export_names.h"
#include "core/patchnames/midnam_document.h"
#include "core/patchnames/name_csv.h"
#include "session/session.h"

namespace pw {

namespace {

// Both paths are resolved with weakly_canonical, so spellings such as "a/./b" and "a/b" compare
// equal. An empty path or a resolve error on either side counts as a different folder, so an unset
// configured folder never matches.
bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code e1;
  std::error_code e2;
  const auto x = std::filesystem::weakly_canonical(a, e1);
  const auto y = std::filesystem::weakly_canonical(b, e2);
  return !e1 && !e2 && x == y;
}

// Builds a save request with a single filter pair and overwrite confirmation switched on. The file
// name and starting folder are left empty unless they are given.
FileDialogRequest saveDialog(std::string title, std::string filter, std::string pattern, std::string name = {},
                             std::filesystem::path folder = {}) {
  FileDialogRequest r;
  r.verb = FileDialogRequest::Verb::Save;
  r.title = std::move(title);
  r.filters = {{std::move(filter), std::move(pattern)}};
  r.fileName = std::move(name);
  r.folder = std::move(folder);
  r.confirmOverwrite = true;
  return r;
}

}  // namespace

PatchView::PatchView(Session& session) : session_(session) {}

std::string PatchView::caption() const { return title_.empty() ? "Patch View" : "Patch View - " + title_; }

void PatchView::Displ_PrintGrid(const std::string& title, const std::vector<PrintRow>& rows) {
  title_ = title;
  text_ = Build_PrintText(title, rows);
  // Clearing the INI here makes canSaveIni false once a library grid replaces a bank list, so a
  // stale bank INI cannot be saved under a library title.
  ini_.clear();
}

void PatchView::Displ_PrintList(Bank bank, const std::string& title, const std::vector<PrintRow>& rows) {
  title_ = title;
  text_ = Build_PrintText(title, rows);
  ini_ = Build_InstrumentDefinition(bank, title, rows);
}

void PatchView::Show_CurrentBank() {
  const AppState& state = session_.state();
  const bool mixes = state.mixMode();
  // In Mix mode the single mix bank is used. Otherwise the bank set for the current channel is
  // used, which needs CurrentChannel to be a valid index into ChannelBank.
  const Bank bank = mixes ? state.MixBank : state.ChannelBank[static_cast<std::size_t>(state.CurrentChannel)];
  // The bank cache is opened before the tables are read, so the names below come from this bank.
  session_.Open_BankCache(bank);
  const BankTables& banks = session_.banks();
  std::vector<std::string> names;
  // One name per slot: MixSlots names in Mix mode and ProgramSlots names otherwise, each read in
  // slot order.
  const int slots = static_cast<int>(mixes ? MixSlots : ProgramSlots);
  for (int slot = 0; slot < slots; ++slot)
    names.push_back(mixes ? banks.BankMixNames(slot, bank) : banks.BankProgramNames(slot, bank));
  Displ_PrintList(bank, mixes ? mixBankTitle(bank) : programBankTitle(bank), bankGridRows(names));
}

// A save target is refused when its parent folder is the data folder, the factory data folder or
// the folder that holds the settings file.
bool PatchView::isProgramFolder(const std::filesystem::path& file) const {
  const SessionPaths& paths = session_.paths();
  const std::filesystem::path folder = file.parent_path();
  return sameFolder(folder, paths.dataFolder) || sameFolder(folder, paths.factoryData) ||
         sameFolder(folder, paths.settingsFile.parent_path());
}

bool PatchView::write(const std::filesystem::path& path, const std::string& content) {
  if (FileStatus s = Write_WholeFile(path, bytesOf(content)); !s) {
    session_.ui().Show_Message(s.reason);
    return false;
  }
  return true;
}

bool PatchView::Save_InstrumentDefinition() {
  if (ini_.empty()) return false;
  // The dialog reopens after each refusal until the user picks another folder or cancels. A write
  // that fails ends the loop with false instead of reopening the dialog.
  while (const auto path = session_.ui().Choose_File(
             saveDialog("Save As Instrument Definition INI", "Instrument Def(*.ini)", "*.ini"))) {
    if (isProgramFolder(*path)) {
      session_.ui().Show_Message(std::string(ProgramFolderRefusal));
      continue;
    }
    return write(*path, ini_);
  }
  return false;
}

std::string PatchView::patchnameScript() const {
  BankTables& banks = session_.banks();
  const BankNameLists programs = programNameLists(banks);
  const BankNameLists mixes = mixNameLists(banks);
  return Build_PatchnameScript({.model = session_.state().QsModel,
                                .programNames = &programs,
                                .mixNames = &mixes,
                                .cards = cards_});
}

bool PatchView::Create_PatchnameScript() {
  // remembered refers into session state, so the assignment below keeps the chosen path for the
  // next dialog even if the write then fails. The preset is split into a file name and a starting
  // folder.
  std::string& remembered = session_.state().ScriptDirectory;
  const std::filesystem::path preset(remembered);
  const auto path = session_.ui().Choose_File(saveDialog("Create Cubase Patchname File",
                                                         "Cubase Patchname File (*.txt)", "*.txt",
                                                         preset.filename().string(), preset.parent_path()));
  if (!path) return false;
  remembered = path->string();
  // The busy indicator covers only the building of the script, which reads every bank; the dialog
  // and the write are outside it.
  session_.ui().Set_Busy(true);
  const std::string script = patchnameScript();
  session_.ui().Set_Busy(false);
  if (!write(*path, script)) return false;
  // Only the text box changes. title_ and ini_ keep the last list, so the INI of that bank can
  // still be saved.
  text_ = Cut_ForDisplay(script);
  return true;
}

std::string PatchView::midnamDocument() const {
  const ModelInfo* info = modelInfo(session_.state().QsModel);
  // Falls back to "QS" as the model caption when the current model has no ModelInfo entry.
  return Build_MidnamDocument({.model = info != nullptr ? info->menuCaption : "QS",
                               .banks = namedBanks(programNameLists(session_.banks()), session_.models())});
}

std::string PatchView::nameCsv() const {
  return Build_NameCsv(namedBanks(programNameLists(session_.banks()), session_.models()));
}

bool PatchView::exportNames(const std::string& title, const std::string& filter, const std::string& pattern,
                            const std::string& content) {
  const auto path = session_.ui().Choose_File(saveDialog(title, filter, pattern));
  if (!path) return false;
  if (!write(*path, content)) return false;
  session_.ui().Set_Status(" Saved to disk: " + path->filename().string());
  return true;
}

bool PatchView::Export_Midnam() {
  return exportNames("Export MIDI Name Document", "MIDI Name Document (*.midnam)", "*.midnam", midnamDocument());
}

bool PatchView::Export_Csv() {
  return exportNames("Export Names as CSV", "Comma Separated Values (*.csv)", "*.csv", nameCsv());
}

}  // namespace pw
