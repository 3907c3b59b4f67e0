// The move list's commands for the standard formats: the game as PGN to a
// file or the clipboard, the position as FEN, and a game or position read
// from a PGN file or pasted as PGN or FEN.

#include "app/MainWindow.h"
#include "app/Opponent.h"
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

const char* const kPlayerName = "Player";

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
  FSaveGameAsPgnAction = FMoveListMenu->addAction("Save game as PGN...");
  FOpenPgnGameAction = FMoveListMenu->addAction("Open PGN game...");
  FCopyGameAsPgnAction = FMoveListMenu->addAction("Copy game as PGN");
  FCopyPositionAsFenAction = FMoveListMenu->addAction("Copy position as FEN");
  FPasteGameOrPositionAction = FMoveListMenu->addAction("Paste game or position");
  for (TFileDialog* dialog :
       {static_cast<TFileDialog*>(&FSavePgnDialog), static_cast<TFileDialog*>(&FOpenPgnDialog)}) {
    dialog->Filter = "PGN game (*.pgn)|*.pgn";
    dialog->DefaultExt = "pgn";
  }
  FSavePgnDialog.Title = "Save game as PGN";
  FOpenPgnDialog.Title = "Open PGN game";
  const auto wire = [this](QAction* action, void (TMainWindow::*handler)(TObject*)) {
    connect(action, &QAction::triggered, this, [this, action, handler] { (this->*handler)(action); });
  };
  wire(FSaveGameAsPgnAction, &TMainWindow::SaveGameAsPgnClick);
  wire(FOpenPgnGameAction, &TMainWindow::OpenPgnGameClick);
  wire(FCopyGameAsPgnAction, &TMainWindow::CopyGameAsPgnClick);
  wire(FCopyPositionAsFenAction, &TMainWindow::CopyPositionAsFenClick);
  wire(FPasteGameOrPositionAction, &TMainWindow::PasteGameOrPositionClick);
}

std::string TMainWindow::GameAsPgn() const {
  if (FReadTags) {
    chess::TPgnTags tags = *FReadTags;
    if (FBoard->Game().RecordedMoves() != FReadMoves) tags.Result.clear();
    return chess::WritePgn(FBoard->Game(), tags);
  }
  chess::TPgnTags tags;
  tags.Event = "Tavrenchi Chess game";
  tags.Date = chess::PgnDateToday();
  const std::string computer = FOpponentChoice.IsLevel() ? chess::ComputerPlayerName(FLevel)
                                                         : FOpponentChoice.PlayerName().toStdString();
  tags.White = FBoard->ComputerPlaysWhite() ? computer : kPlayerName;
  tags.Black = FBoard->ComputerPlaysBlack() ? computer : kPlayerName;
  return chess::WritePgn(FBoard->Game(), tags);
}

// As after a new game, the engine rests until a side is chosen, the level
// changes or a drag ends.
void TMainWindow::ReplaceGame(const chess::TGame& game, std::optional<chess::TPgnTags> tags) {
  FReadTags = std::move(tags);
  FReadMoves = game.RecordedMoves();
  CancelOpponent();
  FBoard->SetGame(game);
  if (FOpponent) FOpponent->NewGame();
  RefreshMoveList();
}

// Opened and pasted games alike keep their tags; the dropped comments are
// told once, after the announcement.
void TMainWindow::ReplacePgnGame(const chess::TPgnGame& read, const std::string& told) {
  ReplaceGame(read.Game, read.WritableTags());
  FBoard->Announce(told + FStateText);
  if (read.CommentsDropped)
    Application.MessageBox("The game's comments, variations and annotations were left out.", "",
                           mfIconInformation);
}

void TMainWindow::SaveGameAsPgnClick(TObject*) {
  if (!FSavePgnDialog.Execute()) return;
  TStringList lines;
  lines.SetText(GameAsPgn());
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
  QGuiApplication::clipboard()->setText(QString::fromStdString(GameAsPgn()));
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
  ReplaceGame(std::get<chess::TGame>(*pasted));
  FBoard->Announce("Game pasted. " + FStateText);
}
