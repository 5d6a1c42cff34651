#include "virtualqs/reply_faults.h"

#include <algorithm>

namespace pw {

namespace {

bool due(int every, std::size_t count) { return every > 0 && count % static_cast<std::size_t>(every) == 0; }

}  // namespace

ReplyFate ReplyFaults::apply(Bytes& reply) {
  ++count_;
  if (due(options_.dropEvery, count_)) return ReplyFate::Dropped;
  if (due(options_.truncateEvery, count_) && reply.size() > 2) {
    // The reply still ends in F7, so the editor sees a complete message of the wrong length.
    const std::size_t cut = std::min(options_.truncateBy, reply.size() - 2);
    reply.erase(reply.end() - 1 - static_cast<std::ptrdiff_t>(cut), reply.end() - 1);
    return ReplyFate::Truncated;
  }
  return ReplyFate::Sent;
}

}  // namespace pw
