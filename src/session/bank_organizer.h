#pragma once
// The bank organiser: a new bank or library built from an opened program, mix or effects file. Items are dragged
// from the source list into the destination, exchanged inside either list, renamed, deleted, topped up with
// initial items, auditioned on the instrument and saved as a file. It works on its own copies and never touches
// the bank tables. Opening a file checks it whole first: a refused file changes neither list.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/files/file_kinds.h"
#include "core/util/bytes.h"

namespace pw {

class Session;

class BankOrganizer {
 public:
  enum class Side { Source, Destination };

  explicit BankOrganizer(Session& session);
  BankOrganizer(const BankOrganizer&) = delete;
  BankOrganizer& operator=(const BankOrganizer&) = delete;

  // The kind of the opened file (none before the first); both lists hold items of this kind.
  std::optional<DumpKind> kind() const { return kind_; }
  const std::vector<Bytes>& items(Side side) const { return listOf(side).items; }
  // One line per item: the three-digit number, two blanks, the name (effects: the description).
  std::vector<std::string> lines(Side side) const;
  // The line without its five-character number prefix.
  std::string namePart(Side side, int index) const;
  bool modified(Side side) const { return listOf(side).modified; }
  const std::filesystem::path& sourcePath() const { return sourcePath_; }
  // "Organize", then "Organize Programs", "Organize Mixes" or "Organize Effects".
  std::string caption() const;
  std::size_t capacity() const;  // of the destination: 128 programs, 100 mixes, 128 effects

  // ---- Opening. The questions about unsaved lists, then the dialog, shown again after each refused file.
  bool Open_File(DumpKind kind);
  // A named file (a dropped one): refused with the file and the reason when it is not a file of `kind`.
  bool Open_Path(DumpKind kind, const std::filesystem::path& path);
  // A file dropped on the source list: opened as the kind its name and length make it (after the questions about
  // unsaved lists), or refused with the file and the reason.
  bool Open_Dropped(const std::filesystem::path& path);
  // The kind a file's name and length make it, if the organiser takes it.
  static std::optional<DumpKind> kindOfFile(const std::filesystem::path& path, std::size_t length);

  // ---- Moving items. Each returns whether the list changed.
  // A drag inside one list: the two items exchange places (the destination needs more than one line).
  bool Exchange(Side side, int pressed, int released);
  // A drag from the source into the destination: appended while the destination has room.
  bool Append_ToDestination(int sourceIndex);
  bool Rename(Side side, int index, const std::string& text);
  bool Delete(int destinationIndex);
  void Clear_Destination();
  // Programs up to 128, mixes up to 100 with the initial item; effects get nothing.
  std::size_t Fill_WithBlanks();

  // ---- Saving and auditioning.
  // The file content of a list: renumbered user dumps (programs, mixes) or effects records as they are.
  Bytes content(Side side) const;
  bool Save(Side side);
  // "Dump " + the name padded or cut to 15 characters + " to edit".
  std::string auditionCaption(int sourceIndex) const;
  bool Audition(int sourceIndex);

 private:
  struct List {
    std::vector<Bytes> items;
    bool modified = false;
  };
  List& listOf(Side side) { return side == Side::Source ? source_ : destination_; }
  const List& listOf(Side side) const { return side == Side::Source ? source_ : destination_; }
  std::string nameOf(const Bytes& item) const;
  bool askToSave(Side side, const std::string& question);
  void askBeforeOpening(DumpKind kind);
  bool load(DumpKind kind, const std::filesystem::path& path, const Bytes& bytes, bool tellRefusal);

  Session& session_;
  std::optional<DumpKind> kind_;
  List source_;
  List destination_;
  std::filesystem::path sourcePath_;
};

}  // namespace pw
