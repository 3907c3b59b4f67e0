// tavrenchi-engine: the game's engine for any chess GUI, speaking UCI on
// standard input and output.

#include "tools/tavrenchi-engine/Output.h"
#include "tools/tavrenchi-engine/UciEngine.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

int main() {
  std::ios::sync_with_stdio(false);
  uci::TOutput out(stdout);
  const auto engine = std::make_unique<uci::TUciEngine>(out);
  // The end of the input ends the conversation as "quit" does.
  for (std::string line; std::getline(std::cin, line);)
    if (!engine->Handle(line)) return 0;
  engine->Handle("quit");
  return 0;
}
