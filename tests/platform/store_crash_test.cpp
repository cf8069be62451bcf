// A process killed with SIGKILL keeps every value it flushed and never leaves a damaged file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/runtime/log.h"
#include "platform/store/store.h"
#include "support/temp_dir.h"

namespace {

using Ack = std::function<void()>;

// Runs body in a child process, which reports progress by calling ack(); once the parent has seen
// `acks` reports (and `lateMicros` more) it kills the child with SIGKILL, wherever it is. The child
// never exits by itself.
void killChildAfter(int acks, const std::function<void(const Ack&)>& body, int lateMicros = 0) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(fds[0]);
    sb::log::setQuiet(true);
    try {
      body([fd = fds[1]] {
        const char one = 1;
        if (write(fd, &one, 1) != 1) _exit(4);
      });
    } catch (...) {
      _exit(3);
    }
    for (;;) pause();
  }
  close(fds[1]);
  for (int seen = 0; seen < acks;) {
    char c;
    const ssize_t n = read(fds[0], &c, 1);
    if (n <= 0) break;  // the child died on its own: reported below
    ++seen;
  }
  if (lateMicros > 0) usleep(static_cast<useconds_t>(lateMicros));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended with status " << status;
}

struct StoreCrash : ::testing::Test {
  sbtest::TempDir dir;
  std::string file = dir.file("store.db");
};

TEST_F(StoreCrash, AFlushedValueSurvivesSigkillRightAfterTheFlush) {
  killChildAfter(1, [this](const Ack& ack) {
    auto s = sb::Store::openFile(file);
    s->setInt("COIN", 26200);
    s->setString("MODE_CONTINUE", "Classic");
    s->setFloat("GAMESPEED", 1.2f);
    if (!s->flush()) _exit(5);
    ack();
    for (;;) pause();  // killed here, with the store still open
  });
  auto s = sb::Store::openFile(file);
  EXPECT_EQ(s->damagedCopy(), "");
  EXPECT_EQ(s->getInt("COIN"), 26200);
  EXPECT_EQ(s->getString("MODE_CONTINUE"), "Classic");
  EXPECT_EQ(s->getFloat("GAMESPEED"), 1.2f);
}

TEST_F(StoreCrash, AnUnflushedWriteNeverReachesOrCorruptsTheFile) {
  {
    auto s = sb::Store::openFile(file);
    s->setInt("COIN", 5);
    ASSERT_TRUE(s->flush());
  }
  killChildAfter(1, [this](const Ack& ack) {
    auto s = sb::Store::openFile(file);
    s->setInt("COIN", 999);
    for (int i = 0; i < 2000; ++i) s->setString("junk" + std::to_string(i), std::string(1000, 'j'));
    ack();
    for (;;) pause();
  });
  sb::log::clearCaptured();
  auto s = sb::Store::openFile(file);
  EXPECT_EQ(s->damagedCopy(), "");
  EXPECT_EQ(sb::log::captured(), "");
  EXPECT_EQ(s->getInt("COIN"), 5);
  EXPECT_FALSE(s->hasKey("junk0"));
}

// Every flush writes a batch that belongs together; a kill in the middle of one must leave either the
// whole batch or none of it, and never lose an acknowledged one. The kill lands a little later each
// round, so some rounds hit a flush in progress.
TEST_F(StoreCrash, AKillDuringAFlushKeepsTheLastCommitWhole) {
  constexpr int kBatch = 50;
  constexpr int kAcked = 3;
  for (int round = 0; round < 8; ++round) {
    const std::string roundFile = dir.file("round" + std::to_string(round) + ".db");
    killChildAfter(kAcked, [&](const Ack& ack) {
      auto s = sb::Store::openFile(roundFile);
      for (int n = 1;; ++n) {
        s->setInt("N", n);
        for (int k = 0; k < kBatch; ++k)
          s->setString("pad" + std::to_string(k), std::to_string(n) + "|" + std::string(2000, 'p'));
        if (!s->flush()) _exit(5);
        ack();
      }
    }, round * 400);  // the kill falls anywhere in the flushes that follow
    auto s = sb::Store::openFile(roundFile);
    EXPECT_EQ(s->damagedCopy(), "") << "round " << round;
    const int n = s->getInt("N");
    EXPECT_GE(n, kAcked) << "round " << round;
    const std::string prefix = std::to_string(n) + "|";
    for (int k = 0; k < kBatch; ++k)
      EXPECT_EQ(s->getString("pad" + std::to_string(k)).substr(0, prefix.size()), prefix)
          << "round " << round << ", key " << k;
  }
}

}  // namespace
