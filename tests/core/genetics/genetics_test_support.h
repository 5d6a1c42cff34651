#pragma once
// Parents, tables and a scripted random source for the genetics tests.

#include <deque>
#include <random>
#include <string>

#include "core/genetics/breeding.h"
#include "core/models/model_info.h"
#include "core/models/model_loader.h"
#include "core/program/program_clamp.h"
#include "core/program/program_test_support.h"
#include "core/sysex/catalogue.h"
#include "support/test_paths.h"

namespace pw::test {

inline const ModelTables& realTables() {
  static const ModelTables tables = [] {
    ModelTables t;
    std::string whyNot;
    if (!Load_Model_Tables(0, sourceDataDir(), freshTempDir("genetics-names"), t, &whyNot))
      throw std::runtime_error(whyNot);
    return t;
  }();
  return tables;
}

// A program of normal Sounds that breeding leaves as it is: every value in range, wave groups 0..24.
inline ProgramRecord stableProgram(std::mt19937& rng) {
  ProgramRecord record = randomProgram(rng);
  for (int s = 0; s < SoundCount; ++s) {
    record.sound(s, ModeField) = 0;
    record.sound(s, WaveGroupField) = static_cast<std::int16_t>(randomIn(rng, 0, RhythmWaveGroup));
  }
  Clamp_Program(record, realTables());
  return record;
}

inline Bytes packed(const ProgramRecord& record) { return Pack_Program(record, 0); }

// The window's genes and decoded program, with both parents picked.
struct Family {
  GenePool pool;
  ProgramRecord decoded;
  GeneticsContext context{.tables = realTables(), .qsModel = 0};

  Family(const Bytes& mommy, const Bytes& daddy) {
    EXPECT_TRUE(Load_Parent(pool, GeneSlot::Mommy, mommy, decoded));
    EXPECT_TRUE(Load_Parent(pool, GeneSlot::Daddy, daddy, decoded));
  }
  std::vector<Offspring> breed(BreedMethod method, const GeneSwitches& switches, RandomSource& random) {
    return Breed_Kids(pool, method, switches, random, context, decoded);
  }
};

inline ProgramRecord unpacked(const Bytes& program) {
  ProgramRecord record;
  EXPECT_TRUE(Unpack_Program(program, record));
  return record;
}

// Plays back the numbers it is given, then repeats the last one.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<double> numbers) : numbers_(std::move(numbers)) {}
  double uniform() override {
    ++drawn_;
    if (numbers_.size() > 1) {
      const double r = numbers_.front();
      numbers_.pop_front();
      return r;
    }
    return numbers_.front();
  }
  int drawn() const { return drawn_; }

 private:
  std::deque<double> numbers_;
  int drawn_ = 0;
};

inline GeneSwitches withDetune() {
  GeneSwitches switches;
  switches.Gene[IncludeDetune] = true;
  return switches;
}

}  // namespace pw::test
