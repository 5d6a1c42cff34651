/*
 * Moves a program's Sound fields and name codes between a decoded program and one slot of the gene
 * pool, in both directions. Set_Par loads a slot from a decoded program, and Load_Parent first
 * unpacks a parent message for it. Let_Par writes the kid slot back and turns every Sound into a
 * normal Sound. keepDrumKit then restores a drum kit from a saved program. Only the Mommy slot
 * also keeps a decoded copy, which later drum-kit restores read.
 */
#include "core/genetics/gene_pool.h"

#include "core/program/program_name.h"

namespace pw {

void Set_Par(GenePool& pool, GeneSlot slot, const ProgramRecord& decoded) {
  for (int s = 0; s < SoundCount; ++s) {
    GeneVector& genes = pool.Genes.of(slot, s);
    // Position 0 holds the mode, and it is always stored as 0, so no slot ever carries a drum-kit
    // mode as a gene.
    genes[ModeField] = 0;
    for (int f = 1; f < SoundFieldCount; ++f) genes[static_cast<std::size_t>(f)] = decoded.sound(s, f);
  }
  // The name codes go only into the vector of Sound index 0; the other Sounds' positions 121..130
  // are not written here.
  GeneVector& first = pool.Genes.of(slot, 0);
  for (int k = 0; k < ProgramNameLength; ++k)
    first[static_cast<std::size_t>(FirstNameGene + k)] = decoded.NameCodes[static_cast<std::size_t>(k)];
  // Daddy and the kid only get genes; Mommy's whole record is kept for restoring her drum kits.
  if (slot == GeneSlot::Mommy) pool.Mommy = decoded;
}

void Let_Par(const GenePool& pool, const GeneSwitches& switches, ProgramRecord& decoded) {
  for (int s = 0; s < SoundCount; ++s) {
    const GeneVector& genes = pool.Genes.of(GeneSlot::Kid, s);
    // Mode 0 for every Sound, so any drum kit is lost here until keepDrumKit puts it back.
    decoded.sound(s, ModeField) = 0;
    for (int f = 1; f < SoundFieldCount; ++f) decoded.sound(s, f) = genes[static_cast<std::size_t>(f)];
  }
  // Each Sound that is not excluded overwrites the name codes in turn, so the highest-numbered
  // such Sound decides the name.
  for (int s = 0; s < SoundCount; ++s) {
    if (switches.excluded(s)) continue;
    const GeneVector& genes = pool.Genes.of(GeneSlot::Kid, s);
    for (int k = 0; k < ProgramNameLength; ++k)
      decoded.NameCodes[static_cast<std::size_t>(k)] = genes[static_cast<std::size_t>(FirstNameGene + k)];
  }
  // The name text is rebuilt even when no Sound was copied, so it always matches NameCodes.
  decoded.ProgramName = nameFromCodes(decoded.NameCodes);
}

bool Load_Parent(GenePool& pool, GeneSlot slot, ByteView program, ProgramRecord& decoded) {
  // When unpacking fails, the function returns before Set_Par, so the gene pool is left as it was.
  if (!Unpack_Program(program, decoded)) return false;
  Set_Par(pool, slot, decoded);
  return true;
}

void keepDrumKit(const ProgramRecord& source, int sound, ProgramRecord& record) {
  // A Sound that is not a drum kit in `source` is left as `record` has it.
  if (!source.isDrumKit(sound)) return;
  // Mode 1 marks the Sound as a drum kit again; its drum parameters follow for all DrumCount
  // drums.
  record.sound(sound, ModeField) = 1;
  record.sound(sound, SoundEnableField) = source.sound(sound, SoundEnableField);
  for (int d = 0; d < DrumCount; ++d)
    record.DrumParams[static_cast<std::size_t>(d)][static_cast<std::size_t>(sound)] =
        source.DrumParams[static_cast<std::size_t>(d)][static_cast<std::size_t>(sound)];
}

}  // namespace pw
