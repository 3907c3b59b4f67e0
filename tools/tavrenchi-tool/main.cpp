#include "tools/tavrenchi-tool/Commands.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace {

const char* const kUsage =
    "usage: tavrenchi-tool legal FEN\n"
    "       tavrenchi-tool play FEN MOVE...\n"
    "       tavrenchi-tool perft DEPTH FEN\n"
    "       tavrenchi-tool search DEPTH FEN\n"
    "       tavrenchi-tool bench\n";

const std::map<std::string, int (*)(const Args&)> kCommands = {
    {"legal", RunLegal}, {"play", RunPlay}, {"perft", RunPerft}, {"search", RunSearch}, {"bench", RunBench}};

// Control bytes as \xNN, so that a message is one line whatever it quotes.
std::string OneLine(std::string_view text) {
  std::string line;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      line += c;
      continue;
    }
    char code[5];
    std::snprintf(code, sizeof code, "\\x%02X", byte);
    line += code;
  }
  return line;
}

// Every error: one line on stderr, exit code 2.
int Fail(std::string_view message) {
  std::fprintf(stderr, "tavrenchi-tool: %s\n", OneLine(message).c_str());
  return 2;
}

// Qt's notices stay off stderr; a fatal one ends the tool with its one line.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) std::_Exit(Fail(text.toStdString()));
}

}  // namespace

int main(int argc, char** argv) {
  const Args args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (args.empty()) return Fail("missing command (try --help)");
  const auto command = kCommands.find(args[0]);
  if (command == kCommands.end()) return Fail("unknown command '" + args[0] + "' (try --help)");

  // The board is a widget, so Qt wants an application object. The tool never
  // shows the board: Qt gets no say in the platform and none of the arguments.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(OnQtMessage);
  char name[] = "tavrenchi-tool";
  char* qtArgv[] = {name, nullptr};
  int qtArgc = 1;
  QApplication app(qtArgc, qtArgv);

  try {
    return command->second(Args(args.begin() + 1, args.end()));
  } catch (const UsageError& error) {
    return Fail(error.what());
  }
}
