#pragma once
// Faults the virtual instrument can put into its replies, to show how the editor copes with a bad cable or a busy
// instrument: every n-th reply lost, every n-th reply cut short, every reply late.

#include <chrono>
#include <cstddef>

#include "core/util/bytes.h"

namespace pw {

struct ReplyFaultOptions {
  int dropEvery = 0;                   // 0: never; n: replies n, 2n, 3n, ... are not sent
  int truncateEvery = 0;               // 0: never; n: replies n, 2n, ... lose bytes before their closing F7
  std::size_t truncateBy = 1;          // how many bytes such a reply loses (it keeps at least F0 and F7)
  std::chrono::milliseconds delay{0};  // added before every reply leaves
};

enum class ReplyFate { Sent, Dropped, Truncated };

// Counts the replies and decides each one's fate.
class ReplyFaults {
 public:
  explicit ReplyFaults(ReplyFaultOptions options = {}) : options_(options) {}

  const ReplyFaultOptions& options() const { return options_; }
  // New options; the count of replies goes on.
  void setOptions(const ReplyFaultOptions& options) { options_ = options; }

  // Counts one reply and applies the faults due for it; a dropped reply is left as it was.
  ReplyFate apply(Bytes& reply);
  std::size_t repliesCounted() const { return count_; }

 private:
  ReplyFaultOptions options_;
  std::size_t count_ = 0;
};

}  // namespace pw
