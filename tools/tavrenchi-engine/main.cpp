// tavrenchi-engine: the game's engine for any chess GUI, speaking UCI on
// standard input and output.
//   tavrenchi-engine [--help | --version]

#include "chess/BookFile.h"
#include "tools/tavrenchi-engine/InputLines.h"
#include "tools/tavrenchi-engine/Output.h"
#include "tools/tavrenchi-engine/UciEngine.h"

#include "Product.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Fills in the option ranges from engine::MinLevel, engine::MaxLevel, engine::DefaultLevel and
// uci::MaxDepthOption, so the help follows those constants.
void PrintUsage() {
  std::printf(
      "usage: tavrenchi-engine [--help | --version]\n"
      "The Tavrenchi Chess engine for chess programs: it speaks UCI on standard input and output.\n"
      "\n"
      "  --help      print this help and exit\n"
      "  --version   print the version and exit\n"
      "\n"
      "UCI options:\n"
      "  Level   %d to %d, default %d: plays as the game's level, searching max(level, 1) half-moves\n"
      "  Depth   0 to %d, default 0: a fixed search depth for analysis; 0 leaves it to the level\n"
      "  OwnBook   true or false, default false: plays a random move of the opening book while it has one\n"
      "  BookFile  the Polyglot book file, by default the system's or the game's own\n",
      engine::MinLevel, engine::MaxLevel, engine::DefaultLevel, uci::MaxDepthOption);
}

// Only argv[1] is looked at. Anything after --help or --version is ignored, and any other first
// argument ends the program with exit code 2 before any UCI output.
int Run(int argc, char** argv) {
  if (argc > 1) {
    const std::string_view option = argv[1];
    if (option == "--help") {
      PrintUsage();
      return 0;
    }
    if (option == "--version") {
      std::printf("tavrenchi-engine (Tavrenchi Chess) %s\n", kVersion);
      return 0;
    }
    std::fprintf(stderr, "tavrenchi-engine: unknown option '%s' (try --help)\n", argv[1]);
    return 2;
  }

  // Unties the C++ streams from C stdio before the first read from std::cin.
  std::ios::sync_with_stdio(false);
  uci::TOutput out(stdout);
  // BookFile's default is the book found from the running program's folder.
  const auto engine =
      std::make_unique<uci::TUciEngine>(out, chess::FindOpeningBook(chess::RunningProgramFolder()));
  // The end of the input ends the conversation as "quit" does.
  std::string line;
  // A line over the length limit is reported as an error and skipped, and the conversation goes on
  // with the next line.
  for (uci::TLineRead read; (read = uci::ReadLine(std::cin, line)) != uci::TLineRead::End;) {
    if (read == uci::TLineRead::TooLong) {
      out.Error("a line longer than " + std::to_string(uci::kMaxLineLength) + " bytes was skipped");
    } else if (!engine->Handle(line)) {
      return 0;
    }
  }
  // Input ended without quit. Passing "quit" stops a search still running, so its bestmove is
  // written before the program exits.
  engine->Handle("quit");
  return 0;
}

}  // namespace

// Any failure ends as one line on standard error.
int main(int argc, char** argv) {
  // An exception from Run, such as one thrown while the engine is built, gives exit code 1, which
  // differs from the 2 for a bad argument.
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tavrenchi-engine: %s\n", error.what());
    return 1;
  }
}
