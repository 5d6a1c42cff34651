// The lock-free queue between a driver thread and the owner: whole messages, in order, and a full ring refuses
// instead of overwriting.
#include <gtest/gtest.h>

#include <thread>

#include "midi/rtmidi/byte_ring.h"

namespace pw::test {
namespace {

Bytes messageNumber(int n) {
  Bytes message(static_cast<std::size_t>(1 + n % 500), static_cast<Byte>(n % 128));
  message.front() = 0xF0;
  return message;
}

TEST(ByteRingTest, MessagesCrossBetweenTwoThreadsWholeAndInOrder) {
  ByteRing ring(4096);  // small, so the producer has to wait for the consumer again and again
  constexpr int Count = 20000;
  std::thread producer([&] {
    for (int n = 0; n < Count; ++n) {
      const Bytes message = messageNumber(n);
      while (!ring.push(message)) {
        std::this_thread::yield();
      }
    }
  });
  int received = 0;
  Bytes message;
  while (received < Count) {
    if (!ring.pop(message)) {
      std::this_thread::yield();
      continue;
    }
    ASSERT_EQ(message, messageNumber(received)) << "message " << received;
    ++received;
  }
  producer.join();
  EXPECT_FALSE(ring.pop(message));
}

TEST(ByteRingTest, AFullRingRefusesAndKeepsWhatItHas) {
  ByteRing ring(64);
  const Bytes twenty(20, 0x11);
  EXPECT_TRUE(ring.push(twenty));
  EXPECT_TRUE(ring.push(twenty));
  EXPECT_FALSE(ring.push(twenty));  // 3 x 24 bytes do not fit in 64
  Bytes message;
  ASSERT_TRUE(ring.pop(message));
  EXPECT_EQ(message, twenty);
  EXPECT_TRUE(ring.push(Bytes{0x22}));
  ASSERT_TRUE(ring.pop(message));
  EXPECT_EQ(message, twenty);
  ASSERT_TRUE(ring.pop(message));
  EXPECT_EQ(message, Bytes{0x22});
  EXPECT_FALSE(ring.pop(message));
}

}  // namespace
}  // namespace pw::test
