/*
 * Applies one effects-mode edit to an effects dump in place and returns a log line. The
 * configuration the dump already holds decides which parameter an address reaches. The
 * configuration address itself rewrites that configuration.
 */
#include "virtualqs/effects_edits.h"

#include <algorithm>
#include <string>

#include "core/effects/effects_record.h"
#include "core/sysex/catalogue.h"

namespace pw {

namespace {

inline constexpr int ConfigurationCount = 5;

std::string where(const EffectsAddress& at) {
  return "function " + std::to_string(at.function) + " bus " + std::to_string(at.bus) + " page " +
         std::to_string(at.page) + " pot " + std::to_string(at.pot);
}

}  // namespace

EditOutcome Apply_EffectsEdit(Bytes& dump, const EffectsAddress& at, int value) {
  if (dump.size() != EffectsDumpLength) return EditOutcome::ignored("the effects buffer holds no effects");
  const int config = effectsConfigOf(dump);
  if (isEffectsConfigAddress(at)) {
    // Clamped to the five configurations 0..4, so a value of 7 stores 4.
    const int stored = std::clamp(value, 0, ConfigurationCount - 1);
    Put_EffectsParam(dump, config, EffectsConfigParam, stored);
    return EditOutcome::done("effects configuration = " + std::to_string(stored));
  }
  const int param = effectsParamAt(config, at);
  // Parameter 0 means the current configuration maps nothing to this address.
  if (param == 0)
    return EditOutcome::ignored("configuration " + std::to_string(config) + " has no parameter at " + where(at));
  if (!Put_EffectsParam(dump, config, param, value))
    return EditOutcome::ignored("effects parameter " + std::to_string(param) +
                                " has no place in the stored block type of configuration " + std::to_string(config));
  // The note reads the value back from the dump, so it shows what the dump now holds rather than
  // the value asked for.
  return EditOutcome::done("effects parameter " + std::to_string(param) + " = " +
                           std::to_string(Decode_Effects(dump).Params[static_cast<std::size_t>(param)]));
}

}  // namespace pw
