/*
 * Runs real programs through SpawnCommandRunner to check exit status, captured output, literal
 * arguments, failed starts and the time limit.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/app/CommandRunner.h"

namespace {

using namespace std::chrono_literals;

TEST(SpawnCommandRunner, ReportsExitStatusAndOutputWithoutAShell) {
  platform::SpawnCommandRunner runner;
  // Standard output and standard error land in one string, in the order written.
  const auto ok = runner.Run({"sh", "-c", "echo out; echo err >&2; exit 3"});
  EXPECT_TRUE(ok.started);
  EXPECT_EQ(ok.exitStatus, 3);
  EXPECT_EQ(ok.output, "out\nerr\n");

  // Arguments reach the program as they are: nothing expands them.
  const auto literal = runner.Run({"echo", "$HOME;", "*", "a b"});
  EXPECT_EQ(literal.output, "$HOME; * a b\n");

  const auto missing = runner.Run({"no-such-program-of-ours"});
  EXPECT_FALSE(missing.started);
  EXPECT_NE(missing.output.find("no-such-program-of-ours"), std::string::npos);
}

TEST(SpawnCommandRunner, KillsAProgramThatOutstaysItsTime) {
  // The program sleeps 30 seconds, far past the 200 ms limit, so the runner has to end it.
  platform::SpawnCommandRunner runner(200ms);
  const auto slow = runner.Run({"sleep", "30"});
  EXPECT_TRUE(slow.started);
  EXPECT_EQ(slow.exitStatus, -1) << "killed, not ended by itself";
}

}  // namespace
