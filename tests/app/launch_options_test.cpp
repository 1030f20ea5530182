// The game's command line: the flags it takes, the help that lists every
// flag and environment variable, the version, and the one-line error with
// the usage and exit code 2 for anything it cannot take.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "core/GameVariables.h"
#include "engine/base/EngineVariables.h"
#include "tests/support/Harness.h"

namespace {

using TOLVE::CommandLine;
using TOLVE::ParseCommandLine;

CommandLine Parse(std::vector<std::string> args) {
  // The parser expects arguments as main receives them, with the program's name first, so the
  // tests can list just the flags.
  args.insert(args.begin(), "tolve");
  std::vector<const char*> argv;
  // The pointers borrow from the strings in args, so they are collected only after the insert
  // above, which may move those strings.
  for (const std::string& a : args) argv.push_back(a.c_str());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// Counts line breaks, not pieces of text: "a\nb" gives 1, because the last line has no end.
std::size_t Lines(const std::string& text) {
  std::size_t n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

TEST(CommandLine, TheFlagsChooseTheSaveTheAssetsAndTheFrames) {
  const std::string folder = tolve::test::OutputDir();
  const CommandLine none = Parse({});
  ASSERT_TRUE(none.launch);
  // Without flags the paths stay unset rather than empty, and 0 stands for no frame count given.
  EXPECT_FALSE(none.launch->saveFile);
  EXPECT_FALSE(none.launch->assetFolder);
  EXPECT_EQ(none.launch->frames, 0);
  EXPECT_TRUE(none.out.empty());
  EXPECT_TRUE(none.err.empty());

  // The asset folder has to be a real one, because a path that is not a folder is refused; the
  // output folder serves for that.
  const CommandLine all = Parse({"--save", "/tmp/elsewhere/save.db", "--assets", folder, "--frames", "12"});
  ASSERT_TRUE(all.launch);
  EXPECT_EQ(all.launch->saveFile, std::filesystem::path("/tmp/elsewhere/save.db"));
  EXPECT_EQ(all.launch->assetFolder, std::filesystem::path(folder));
  EXPECT_EQ(all.launch->frames, 12);

  // A value joined with an equals sign must be read like one given as the next argument.
  const CommandLine joined = Parse({"--save=/tmp/s.db", "--frames=1"});
  ASSERT_TRUE(joined.launch);
  EXPECT_EQ(joined.launch->saveFile, std::filesystem::path("/tmp/s.db"));
  EXPECT_EQ(joined.launch->frames, 1);
}

TEST(CommandLine, HelpListsEveryFlagAndEveryVariableWithWhatHoldsWhenItIsUnset) {
  for (const char* flag : {"--help", "-h"}) {
    const CommandLine help = Parse({flag});
    EXPECT_FALSE(help.launch);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.err.empty());
    for (const char* name : {"--help", "--version", "--save FILE", "--assets DIR", "--frames N"})
      EXPECT_NE(help.out.find(name), std::string::npos) << name;
    for (const auto& v : TOLVE::Variables::kAll) {
      // The line break after the name makes the match end where the name ends, so a variable whose
      // name merely begins with this one cannot stand in for it.
      EXPECT_NE(help.out.find(std::string(v.name) + "\n"), std::string::npos) << v.name;
      EXPECT_NE(help.out.find(std::string(v.fallback)), std::string::npos) << v.name;
    }
    for (const auto& v : engine::Variables::kAll) {
      EXPECT_NE(help.out.find(std::string(v.name) + "\n"), std::string::npos) << v.name;
      EXPECT_NE(help.out.find(std::string(v.fallback)), std::string::npos) << v.name;
    }
  }
}

TEST(CommandLine, VersionPrintsTheNameAndTheBuildsVersion) {
  const CommandLine version = Parse({"--version"});
  EXPECT_FALSE(version.launch);
  EXPECT_EQ(version.exitCode, 0);
  // The whole output is compared, so an extra line or a missing line break fails too.
  EXPECT_EQ(version.out, TOLVE::VersionText() + "\n");
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // starts-with check. The next line then makes sure that something follows the prefix.
  EXPECT_EQ(TOLVE::VersionText().rfind("Tolve ", 0), 0u);
  EXPECT_GT(TOLVE::VersionText().size(), std::string("Tolve ").size());
}

TEST(CommandLine, WhatItCannotTakeGetsOneErrorLineTheUsageAndExitCodeTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string error;  // a part of the first line
  };
  const std::string missing = tolve::test::OutputDir() + "/no-such-folder";
  // The cases cover an unknown flag, a stray argument, a flag without its value, a path of the
  // wrong kind, and frame counts that are zero, negative or not numeric. The three bad counts must
  // share one wording.
  const std::vector<Case> cases = {
      {{"--fullscreen"}, "--fullscreen"},
      {{"save.db"}, "save.db"},
      {{"--save"}, "--save"},
      {{"--save", tolve::test::OutputDir()}, "is a folder"},
      {{"--assets", missing}, "is not a folder"},
      {{"--frames", "0"}, "not a number of frames"},
      {{"--frames", "-3"}, "not a number of frames"},
      {{"--frames", "many"}, "not a number of frames"},
  };
  for (const Case& c : cases) {
    const CommandLine result = Parse(c.args);
    const std::string label = c.args.front();
    EXPECT_FALSE(result.launch) << label;
    EXPECT_EQ(result.exitCode, TOLVE::kUsageExitCode) << label;
    EXPECT_TRUE(result.out.empty()) << label;
    // If the error had no line break at all, find would give npos and the whole text would count
    // as the first line.
    const std::string first = result.err.substr(0, result.err.find('\n'));
    EXPECT_EQ(first.rfind("tolve: ", 0), 0u) << result.err;
    EXPECT_NE(first.find(c.error), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Usage: tolve [--help] [--version] [--save FILE] [--assets DIR] [--frames N]\n"),
              std::string::npos)
        << result.err;
    // Three line ends in all: the error, the usage line and one more. An error message that spread
    // over two lines would fail here.
    EXPECT_EQ(Lines(result.err), 3u) << result.err;
  }
}

}  // namespace
