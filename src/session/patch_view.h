#pragma once
// The patch view: a list of program or mix names as text to read, edit and print; the instrument-definition INI
// of the bank last listed; the sequencer patch-name script of all banks; and the MIDI name document and CSV of
// the bank names, the same exports the command line makes. The printing itself is the window's.

#include <filesystem>
#include <string>
#include <vector>

#include "core/patchnames/patchname_script.h"
#include "core/patchnames/print_list.h"

namespace pw {

class Session;

class PatchView {
 public:
  explicit PatchView(Session& session);
  PatchView(const PatchView&) = delete;
  PatchView& operator=(const PatchView&) = delete;

  // What the text box shows, the title of the list and the INI text (empty after Displ_PrintGrid).
  const std::string& text() const { return text_; }
  const std::string& title() const { return title_; }
  const std::string& iniText() const { return ini_; }
  bool canSaveIni() const { return !ini_.empty(); }
  // "Patch View", or "Patch View - " + the list's title.
  std::string caption() const;
  CardBoxes& cards() { return cards_; }

  // A library's list: the title, an empty line, then per row its two columns with a blank between.
  void Displ_PrintGrid(const std::string& title, const std::vector<PrintRow>& rows);
  // A bank's list, and its INI text.
  void Displ_PrintList(Bank bank, const std::string& title, const std::vector<PrintRow>& rows);
  // The main window's "Patch View and Print": the program bank of the current channel in Program mode, the mix
  // bank in Mix mode, as the bank tables hold them.
  void Show_CurrentBank();

  // The saves, each with its dialog; false when cancelled or refused (the reason has been shown).
  bool Save_InstrumentDefinition();
  // Writes the whole script and shows it, cut to what the text box holds.
  bool Create_PatchnameScript();
  bool Export_Midnam();
  bool Export_Csv();
  std::string patchnameScript() const;
  std::string midnamDocument() const;
  std::string nameCsv() const;

 private:
  bool isProgramFolder(const std::filesystem::path& file) const;
  bool write(const std::filesystem::path& path, const std::string& content);
  bool exportNames(const std::string& title, const std::string& filter, const std::string& pattern,
                   const std::string& content);

  Session& session_;
  std::string text_;
  std::string title_;
  std::string ini_;
  CardBoxes cards_{};
};

inline constexpr std::string_view ProgramFolderRefusal = "You cannot save this file in the editor's folder!";

}  // namespace pw
