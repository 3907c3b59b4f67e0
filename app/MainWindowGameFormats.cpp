// The move list's commands for the standard formats: the game as PGN to a
// file or the clipboard, the position as FEN, and a game or position read
// from a PGN file or pasted as PGN or FEN.

#include "app/MainWindow.h"
#include "chess/Fen.h"
#include "chess/MessageText.h"
#include "chess/Pgn.h"
#include "platform/Application.h"
#include "platform/StringList.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <variant>

namespace {

// The first line of a pasted text, quoted short and printable for a message.
std::string Excerpt(const std::string& text) {
  return chess::Quoted(text.substr(0, text.find_first_of("\r\n")));
}

// The clipboard's text, trimmed, in UTF-8; none when longer than one game may
// take. UTF-16 never counts more units than UTF-8 has bytes, so a huge text
// is refused before it is copied.
std::optional<std::string> ClipboardText() {
  const QString clipboard = QGuiApplication::clipboard()->text();
  if (static_cast<std::size_t>(clipboard.size()) > chess::kPgnMaxGameBytes) return std::nullopt;
  std::string text = clipboard.trimmed().toStdString();
  if (text.size() > chess::kPgnMaxGameBytes) return std::nullopt;
  return text;
}

// What a pasted text holds: a position alone, or else the first game of a
// PGN text with its tags.
using TPasted = std::variant<chess::TGame, chess::TPgnGame>;

chess::TResult<TPasted> ReadGameOrPosition(const std::string& text) {
  chess::TGame position;
  const chess::TResult<void> fen = position.LoadFen(text);
  if (fen) return TPasted(std::move(position));
  std::istringstream in(text);
  chess::TResult<chess::TPgnGame> pgn = chess::ReadPgn(in);
  if (pgn) return TPasted(std::move(*pgn));
  // A first word with a placement's seven slashes was meant as a position.
  const std::string first = text.substr(0, text.find_first_of(" \t\r\n"));
  const bool looksLikeFen = std::count(first.begin(), first.end(), '/') == 7;
  return chess::TFailure{looksLikeFen ? fen.Error() : pgn.Error()};
}

}  // namespace

void TMainWindow::SetUpGameFormats() {
  FMoveListMenu->addSeparator();
  for (TCommand command : {TCommand::SaveGameAsPgn, TCommand::OpenPgnGame, TCommand::CopyGameAsPgn,
                           TCommand::CopyPositionAsFen, TCommand::PasteGameOrPosition})
    FMoveListMenu->addAction(FCommands->Action(command));
  for (TFileDialog* dialog :
       {static_cast<TFileDialog*>(&FSavePgnDialog), static_cast<TFileDialog*>(&FOpenPgnDialog)}) {
    dialog->Filter = "PGN game (*.pgn)|*.pgn";
    dialog->DefaultExt = "pgn";
  }
  FSavePgnDialog.Title = "Save game as PGN";
  FOpenPgnDialog.Title = "Open PGN game";
}

// Opened and pasted games alike keep their tags; the dropped comments are
// told once, after the announcement.
void TMainWindow::ReplacePgnGame(const chess::TPgnGame& read, const std::string& told) {
  FSession->ReplacePgnGame(read, told);
  if (read.CommentsDropped)
    Application.MessageBox("The game's comments, variations and annotations were left out.", "",
                           mfIconInformation);
}

void TMainWindow::SaveGameAsPgnClick(TObject*) {
  if (!FSavePgnDialog.Execute()) return;
  TStringList lines;
  lines.SetText(FSession->GameAsPgn());
  std::string error;
  if (!lines.SaveToFile(FSavePgnDialog.FileName, &error)) Application.MessageBox(error, "", mfIconError);
}

void TMainWindow::OpenPgnGameClick(TObject*) {
  if (!FOpenPgnDialog.Execute()) return;
  const std::string& path = FOpenPgnDialog.FileName;
  // Only the first game is read, within the limits of one game, so a file of
  // any size will do; a FIFO or a device may never end.
  std::error_code status;
  std::ifstream file;
  if (std::filesystem::is_regular_file(path, status)) file.open(path, std::ios::binary);
  if (!file.is_open()) {
    Application.MessageBox("Cannot open file \"" + path + "\". Not a readable file", "", mfIconError);
    return;
  }
  const chess::TResult<chess::TPgnGame> read = chess::ReadPgn(file);
  if (!read) {
    Application.MessageBox("Cannot read a game from \"" + path + "\": " + read.Error(), "", mfIconError);
    return;
  }
  if (!MayReplaceGame()) return;
  ReplacePgnGame(*read, "Game opened. ");
}

void TMainWindow::CopyGameAsPgnClick(TObject*) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(FSession->GameAsPgn()));
}

void TMainWindow::CopyPositionAsFenClick(TObject*) {
  const chess::TGame& game = FBoard->Game();
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(chess::WriteFen(game.Position(), game.MoveNumber())));
}

void TMainWindow::PasteGameOrPositionClick(TObject*) {
  const std::optional<std::string> clipboard = ClipboardText();
  if (!clipboard) {
    Application.MessageBox("The clipboard holds more than the " + chess::ByteSize(chess::kPgnMaxGameBytes) +
                               " of text one game may take.",
                           "", mfIconError);
    return;
  }
  const std::string& text = *clipboard;
  if (text.empty()) {
    Application.MessageBox("The clipboard holds no text to read as a game or position.", "", mfIconError);
    return;
  }
  const chess::TResult<TPasted> pasted = ReadGameOrPosition(text);
  if (!pasted) {
    Application.MessageBox("Cannot read \"" + Excerpt(text) + "\" as a game or position: " + pasted.Error(),
                           "", mfIconError);
    return;
  }
  if (!MayReplaceGame()) return;
  if (const auto* pgn = std::get_if<chess::TPgnGame>(&*pasted)) {
    ReplacePgnGame(*pgn, "Game pasted. ");
    return;
  }
  FSession->ReplaceGame(std::get<chess::TGame>(*pasted));
  FBoard->Announce("Game pasted. " + FSession->StateText());
}
