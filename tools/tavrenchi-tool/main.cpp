// tavrenchi-tool: the game's rules and engine on the command line.
//   tavrenchi-tool COMMAND ARGUMENT... | --help | --version

#include "tools/tavrenchi-tool/Commands.h"

#include "Product.h"

#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <string_view>

namespace {

// Answers --help and --version, checked only as the first word. Otherwise it looks up the first
// word in kCommands and calls that command with the remaining words. A command's return value
// becomes the exit status. Any exception from a command reaches main, and Fail prints it as one
// line with status 2.
const char* const kUsage =
    "usage: tavrenchi-tool legal FEN\n"
    "       tavrenchi-tool play FEN MOVE...\n"
    "       tavrenchi-tool perft DEPTH FEN\n"
    "       tavrenchi-tool search DEPTH FEN\n"
    "       tavrenchi-tool bench\n"
    "       tavrenchi-tool san FEN MOVE...\n"
    "       tavrenchi-tool pgn FILE\n"
    "       tavrenchi-tool topgn FEN MOVE...\n"
    "       tavrenchi-tool review [--engine PROGRAM] [--depth N | --movetime MS] [--pgn] FILE\n"
    "       tavrenchi-tool --help | --version\n";

// Lookup is by exact, case-sensitive name; a new command needs an entry here and a line in kUsage.
const std::map<std::string, int (*)(const Args&)> kCommands = {
    {"legal", RunLegal}, {"play", RunPlay}, {"perft", RunPerft}, {"search", RunSearch}, {"bench", RunBench},
    {"san", RunSan},     {"pgn", RunPgn},   {"topgn", RunTopgn}, {"review", RunReview}};

// Every error: one line on stderr, exit code 2.
int Fail(std::string_view message) {
  std::fprintf(stderr, "tavrenchi-tool: %s\n", chess::Printable(message).c_str());
  return 2;
}

int Run(const Args& args) {
  if (!args.empty() && args[0] == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!args.empty() && args[0] == "--version") {
    std::printf("tavrenchi-tool (Tavrenchi Chess) %s\n", kVersion);
    return 0;
  }
  if (args.empty()) return Fail("missing command (try --help)");
  const auto command = kCommands.find(args[0]);
  if (command == kCommands.end())
    return Fail("unknown command '" + chess::Quoted(args[0]) + "' (try --help)");
  // The command sees only the words after its name, so for pgn args[0] is the file.
  return command->second(Args(args.begin() + 1, args.end()));
}

}  // namespace

// Bad input (UsageError) and any other failure alike end as one line.
int main(int argc, char** argv) {
  try {
    return Run(Args(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}
