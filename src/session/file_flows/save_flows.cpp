/*
 * Runs each save the user is asked about, in a fixed order. The content is checked first, so a
 * refused list never opens a dialog. Then the dialog is shown, and a cancel at that point returns
 * the default Cancelled outcome. The content is built only after the dialog, because its form
 * depends on the chosen file name. Write errors are shown and returned through the shared failed
 * helper. Except for Save_DumpAllFile, the bank and library savers store the chosen folder through
 * writeChosen.
 */
#include "session/file_flows/save_flows.h"

#include "core/files/bank_file.h"
#include "core/files/mix_with_programs.h"

namespace pw {

namespace {

// Shows the reason and returns it, so a caller can report the failure again without a second
// message box.
SaveOutcome failed(UserInterface& ui, std::filesystem::path path, std::string reason) {
  ui.Show_Message(reason);
  return {SaveOutcome::Status::Failed, std::move(path), std::move(reason)};
}

SaveOutcome writeChosen(UserInterface& ui, FileFolders& folders, const std::filesystem::path& path, ByteView content) {
  // The folder is stored before the write, so even a failed write makes the next bank dialog start
  // in that folder.
  folders.bankFiles = path.parent_path();
  if (FileStatus s = Write_WholeFile(path, content); !s) return failed(ui, path, s.reason);
  return {SaveOutcome::Status::Saved, path, {}};
}

}  // namespace

SaveOutcome Save_ItemFile(UserInterface& ui, ItemKind kind, ByteView message) {
  // Checked before any dialog. A mix-with-programs message of any length other than
  // MixWithProgramsLength is shown as incomplete and returned with an empty path.
  if (kind == ItemKind::MixWithPrograms && message.size() != MixWithProgramsLength) {
    const std::string text = incompleteUnitText(message.size());
    ui.Show_Message(text);
    return {SaveOutcome::Status::Failed, {}, text};
  }
  auto path = ui.Choose_File(itemFileDialog("Save", kind, itemFileName(kind, message)));
  // A cancel returns the default outcome, Cancelled with an empty path.
  if (!path) return {};
  // Single items do not touch FileFolders, and success goes to the status line rather than a
  // message box.
  if (FileStatus s = Write_WholeFile(*path, message); !s) {
    ui.Show_Message(s.reason);
    return {SaveOutcome::Status::Failed, *path, s.reason};
  }
  ui.Set_Status(" Saved to disk: " + path->filename().string());
  return {SaveOutcome::Status::Saved, *path, {}};
}

// The list is returned unchanged whether or not it was refused, so the caller still checks it.
FileRead<BankSaveList> Build_BankSaveList(UserInterface& ui, BankKind kind, const BankSlots& source,
                                          std::optional<Bank> bank) {
  FileRead<BankSaveList> list = makeBankSaveList(kind, source, bank);
  if (!list) ui.Show_Message(list.reason);
  return list;
}

SaveOutcome Save_ItemsFile(UserInterface& ui, FileFolders& folders, DumpKind kind, const std::string& defaultName,
                           FirstFilter first, const std::vector<Bytes>& list) {
  // An empty list is a quiet cancel: no dialog and no message.
  if (list.empty()) return {};
  // Every item is checked before the dialog. The first refused one stops the save, numbered from
  // zero, for example "Item 0 is not saved as a ...".
  for (std::size_t i = 0; i < list.size(); ++i)
    if (auto why = whyNotSavableItem(kind, list[i]))
      return failed(
          ui, {}, "Item " + std::to_string(i) + " is not saved as a " + std::string(dumpKindName(kind)) + ": " + *why);
  const SaveTraits& t = saveTraits(kind);
  auto path = ui.Choose_File(bankSaveDialog(std::string(t.title), saveFilters(kind, first), defaultName, folders));
  if (!path) return {};

  Bytes content;
  // The chosen file name decides between bank and library form, not the filter the user had
  // selected.
  if (isBankFileName(kind, *path)) {
    content = renumberedMessages(kind, list);
    const BankFit fit = bankFitOf(kind, content.size());
    // Only a bank that is not an exact fit asks the question.
    if (fit != BankFit::Exact) {
      // Answering no returns Cancelled, and nothing is written.
      if (!ui.A_MESSBOX(bankFitQuestion(kind, fit))) return {};
      // Runs only after a yes, reshaping the renumbered content to the bank's size.
      content = fitToBank(kind, std::move(content));
    }
  } else {
    // A library of effects is always records with descriptions, or its reader would misread it.
    content = kind == DumpKind::Effects ? effectsRecords(list, FirstFilter::Library) : renumberedMessages(kind, list);
  }
  // Each branch writes through writeChosen, so the bank folder is remembered for these saves.
  return writeChosen(ui, folders, *path, content);
}

SaveOutcome Save_ProgramsFile(UserInterface& ui, FileFolders& folders, const std::string& defaultName,
                              FirstFilter first, const std::vector<Bytes>& list) {
  return Save_ItemsFile(ui, folders, DumpKind::Program, defaultName, first, list);
}
SaveOutcome Save_MixesFile(UserInterface& ui, FileFolders& folders, const std::string& defaultName, FirstFilter first,
                           const std::vector<Bytes>& list) {
  return Save_ItemsFile(ui, folders, DumpKind::Mix, defaultName, first, list);
}
SaveOutcome Save_EffectsFile(UserInterface& ui, FileFolders& folders, const std::string& defaultName, FirstFilter first,
                             const std::vector<Bytes>& list) {
  return Save_ItemsFile(ui, folders, DumpKind::Effects, defaultName, first, list);
}

SaveOutcome Save_SoundLibraryFile(UserInterface& ui, FileFolders& folders, const std::string& defaultName,
                                  const std::vector<Bytes>& records) {
  // Each record must be exactly SoundLibraryRecordLength. An empty list passes this loop and
  // writes an empty file.
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].size() != SoundLibraryRecordLength)
      return failed(ui, {},
                    "Sound " + std::to_string(i) + " is not saved: it has " + std::to_string(records[i].size()) +
                        " characters, a sound library record has " + std::to_string(SoundLibraryRecordLength));
  auto path = ui.Choose_File(
      bankSaveDialog("Save QS Sound Library", {{"QS Sound Library Files (*.qls)", "*.qls"}}, defaultName, folders));
  if (!path) return {};
  Bytes content;
  // The file is the records joined end to end, with no header or separator.
  for (const Bytes& r : records) append(content, r);
  return writeChosen(ui, folders, *path, content);
}

SaveOutcome Save_DumpAllFile(UserInterface& ui, FileFolders& folders, const BankSaveList& list,
                             const std::function<Bytes()>& obtainGlobal) {
  // This refusal returns Failed but shows no message and opens no dialog.
  if (!isWholeBankList(list)) return {SaveOutcome::Status::Failed, {}, "the lists are not three whole banks"};
  auto path = ui.Choose_File(
      bankSaveDialog("Save QS Dump All Sysex",
                     {{"QuadraSynth (*._qs)", "*._qs"}, {"QS Dump All Sysex (*.syx)", "*.syx"}, {"All files (*.*)", "*.*"}},
                     {}, folders));
  if (!path) return {};
  // The global dump is asked for only after a file is chosen, so a cancel never triggers it. An
  // empty function passes empty bytes on.
  const Bytes global = obtainGlobal ? obtainGlobal() : Bytes{};
  const std::optional<Bytes> content = dumpAllContent(list, global);
  // The returned path is the chosen one even though nothing was written to it.
  if (!content) {
    const std::string text = "Can't save file  - missing Global Data";
    ui.Show_Message(text);
    return {SaveOutcome::Status::Failed, *path, text};
  }
  // Writes directly rather than through writeChosen, so folders.bankFiles keeps its previous
  // value.
  if (FileStatus s = Write_WholeFile(*path, *content); !s) return failed(ui, *path, s.reason);
  ui.Show_Message("All QS data Saved - " + path->string());
  return {SaveOutcome::Status::Saved, *path, {}};
}

// A passing check returns without any box being shown.
FileStatus Check_BankFile(UserInterface& ui, BankKind kind, const std::filesystem::path& path, Bank bank) {
  FileStatus status = checkBankFile(kind, path, bank);
  if (status.ok()) return status;
  // A preset bank gets a question box whose answer is ignored; any other bank gets a plain
  // message. Both return the failed status.
  if (bank.isPreset())
    (void)ui.A_MESSBOX(status.reason);
  else
    ui.Show_Message(status.reason);
  return status;
}

}  // namespace pw
