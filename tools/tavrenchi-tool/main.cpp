#include "tools/tavrenchi-tool/Commands.h"

#include <QtGlobal>

#include <cstdio>
#include <cstring>
#include <map>

namespace {

const char* const kUsage =
    "usage: tavrenchi-tool legal FEN\n"
    "       tavrenchi-tool play FEN MOVE...\n"
    "       tavrenchi-tool perft DEPTH FEN\n"
    "       tavrenchi-tool search DEPTH FEN\n"
    "       tavrenchi-tool bench\n"
    "       tavrenchi-tool san FEN MOVE...\n"
    "       tavrenchi-tool pgn FILE\n"
    "       tavrenchi-tool topgn FEN MOVE...\n";

}  // namespace

int main(int argc, char** argv) {
  // Qt's own notices would break the one-line error rule on stderr.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

  const std::map<std::string, int (*)(const Args&)> commands = {
      {"legal", RunLegal}, {"play", RunPlay}, {"perft", RunPerft}, {"search", RunSearch},
      {"bench", RunBench}, {"san", RunSan},   {"pgn", RunPgn},     {"topgn", RunTopgn}};
  if (argc < 2 || !commands.contains(argv[1])) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    return commands.at(argv[1])(Args(argv + 2, argv + argc));
  } catch (const UsageError& error) {
    std::fprintf(stderr, "tavrenchi-tool: %s\n", error.what());
    return 2;
  }
}
