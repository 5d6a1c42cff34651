#pragma once
// The dump-all manager's image: a program bank, an effects bank, a mix bank and one global dump held apart from
// the bank tables. It is filled from dump-all files, single bank files, the user bank of the bank tables, items
// dragged in from the bank windows or a receive of all three banks, and written whole or bank by bank to a file
// or to the instrument. Every load checks the whole file before it changes anything: a refused file leaves all
// three lists as they were and the user is told which file and why.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/files/dump_all.h"
#include "core/files/file_kinds.h"
#include "core/util/file_status.h"
#include "session/file_flows/file_dialogs.h"

namespace pw {

class Session;

class DumpAllManager {
 public:
  explicit DumpAllManager(Session& session);
  DumpAllManager(const DumpAllManager&) = delete;
  DumpAllManager& operator=(const DumpAllManager&) = delete;

  // ---- What the three lists show (kinds Program, Effects, Mix).
  const std::vector<std::string>& lines(DumpKind kind) const { return listOf(kind).lines; }
  // The file the list was loaded from ("" after a load from the user banks).
  const std::string& fileName(DumpKind kind) const { return listOf(kind).file; }
  const std::vector<Bytes>& slots(DumpKind kind) const { return listOf(kind).slots; }
  BankSlots image() const;
  const Bytes& global() const { return global_; }  // AllGlb: 31 bytes or empty

  // ---- Enabling.
  bool bankComplete(DumpKind kind) const;  // the list holds a whole bank
  bool allComplete() const;                // all three do
  bool noneEmpty() const;

  // ---- Loads. Each returns whether something was loaded; a refusal has been shown with the file and the reason.
  // A dump-all file (LoadTOLib, DragDrop_All): exactly 79479 bytes, every block whole.
  bool LoadTOLib(const std::filesystem::path& path);
  // A file dropped on a list: a dump-all file fills all three lists, any other file the list's own kind.
  bool Drop_File(DumpKind list, const std::filesystem::path& path);
  // A file named on the command line (PRE_LOAD_ALL): a dump-all file whole, anything else as a program bank.
  bool PRE_LOAD_ALL(const std::filesystem::path& path);
  // The open dialogs, shown again after each refused file until one is loaded or the user cancels.
  bool Open_DumpAllFile();
  bool Load_BankFile(DumpKind kind);
  bool Load_Global_Data();
  // Slots of bank 0 of the bank tables (the user bank as last received or cached).
  void Load_FromUserBank(DumpKind kind);
  void Load_FromUserBanks();

  // ---- Moving items. `slots` are the dragged slots in order, `target` the slot dropped on (-1: after the last).
  // Slots dragged inside a list move there, the others closing up; slots of a bank window's bank are copied into
  // the list from `target` on. A drop that does not fit (another kind, an empty list, past the bank's end) is
  // refused with the reason and nothing changes.
  bool Move_Slots(DumpKind kind, const std::vector<int>& slots, int target);
  bool Copy_FromBank(DumpKind listKind, DumpKind itemKind, Bank bank, const std::vector<int>& slots, int target);

  // ---- Saving and sending.
  bool Save_DumpAllFile();
  bool Save_Bank(DumpKind kind);
  bool Send_DumpAll();
  bool Send_Bank(DumpKind kind);
  // Receives all three user banks; Receive_Finished (on the pool's end) then loads them from the user banks.
  void Receive_DumpAll();
  bool Receive_Finished();
  bool receiveRunning() const { return receiving_; }

  FileFolders& folders() { return folders_; }

 private:
  enum class Style { FromFile, FromUserBank };
  struct List {
    std::vector<Bytes> slots;
    std::vector<std::string> lines;
    std::string file;
    Style style = Style::FromFile;
  };
  List& listOf(DumpKind kind);
  const List& listOf(DumpKind kind) const;
  void setList(DumpKind kind, std::vector<Bytes> slots, std::string file, Style style);
  void refreshLines(DumpKind kind);
  bool refuse(const std::string& text);
  std::optional<Bytes> readFile(const std::filesystem::path& path);
  bool loadDumpAll(const std::filesystem::path& path, const Bytes& bytes);
  bool loadBlock(DumpKind kind, const std::filesystem::path& path, const Bytes& bytes);

  Session& session_;
  std::array<List, 3> lists_;
  Bytes global_;
  FileFolders folders_;
  bool receiving_ = false;
};

// The refusal texts put after the path: " file does not contain QS Programs " and the like; `dropped` gives the
// texts of files dropped on a list (" file does not contain QS Effects!").
std::string dumpAllBankRefusal(DumpKind kind, bool dropped);
inline constexpr std::string_view NotDumpAllText = " is not a QS6, QS7, QS8 dump-all file! ";
inline constexpr std::string_view NotDumpAllOpenText = " is not a QS dump-all file! ";

// A list line: the slot as two digits below 10 ("00", "07"), else as many as it needs, then the text.
std::string dumpAllSlotLabel(int slot);

}  // namespace pw
