// The move list's commands for the standard formats: the game as PGN to a
// file or the clipboard, the position as FEN, and a game or position read
// from a PGN file or pasted as PGN or FEN.

#include "app/fSakk.h"
#include "chess/Fen.h"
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
#include <sstream>

namespace {

const char* const kPlayerName = "Player";

// The first line of a pasted text, short enough for a message.
std::string Excerpt(const std::string& text) {
  constexpr std::size_t kLength = 60;
  const std::string line = text.substr(0, text.find_first_of("\r\n"));
  return line.size() > kLength ? line.substr(0, kLength) + "..." : line;
}

// A position alone, or else the first game of a PGN text.
chess::TResult<chess::TGame> ReadGameOrPosition(const std::string& text) {
  chess::TGame position;
  const chess::TResult<void> fen = position.LoadFen(text);
  if (fen) return position;
  std::istringstream in(text);
  chess::TResult<chess::TPgnGame> pgn = chess::ReadPgn(in);
  if (pgn) return std::move(pgn->Game);
  // A first word with a placement's seven slashes was meant as a position.
  const std::string first = text.substr(0, text.find_first_of(" \t\r\n"));
  const bool looksLikeFen = std::count(first.begin(), first.end(), '/') == 7;
  return chess::TFailure{looksLikeFen ? fen.Error() : pgn.Error()};
}

}  // namespace

void TfrmSakk::SetUpGameFormats() {
  pmStepListBox->addSeparator();
  SaveGameAsPgn1 = pmStepListBox->addAction("Save game as PGN...");
  OpenPgnGame1 = pmStepListBox->addAction("Open PGN game...");
  CopyGameAsPgn1 = pmStepListBox->addAction("Copy game as PGN");
  CopyPositionAsFen1 = pmStepListBox->addAction("Copy position as FEN");
  PasteGameOrPosition1 = pmStepListBox->addAction("Paste game or position");
  for (TFileDialog* dialog :
       {static_cast<TFileDialog*>(&SavePgnDialog), static_cast<TFileDialog*>(&OpenPgnDialog)}) {
    dialog->Filter = "PGN game (*.pgn)|*.pgn";
    dialog->DefaultExt = "pgn";
  }
  SavePgnDialog.Title = "Save game as PGN";
  OpenPgnDialog.Title = "Open PGN game";
  const auto wire = [this](QAction* action, void (TfrmSakk::*handler)(TObject*)) {
    connect(action, &QAction::triggered, this, [this, action, handler] { (this->*handler)(action); });
  };
  wire(SaveGameAsPgn1, &TfrmSakk::SaveGameAsPgn1Click);
  wire(OpenPgnGame1, &TfrmSakk::OpenPgnGame1Click);
  wire(CopyGameAsPgn1, &TfrmSakk::CopyGameAsPgn1Click);
  wire(CopyPositionAsFen1, &TfrmSakk::CopyPositionAsFen1Click);
  wire(PasteGameOrPosition1, &TfrmSakk::PasteGameOrPosition1Click);
}

std::string TfrmSakk::GameAsPgn() const {
  chess::TPgnTags tags;
  tags.Event = "Tavrenchi Chess game";
  tags.Date = chess::PgnDateToday();
  const std::string computer = chess::ComputerPlayerName(std::stoi(ld->Text()));
  tags.White = ChessBrd1->ComputerPlaysWhite() ? computer : kPlayerName;
  tags.Black = ChessBrd1->ComputerPlaysBlack() ? computer : kPlayerName;
  return chess::WritePgn(ChessBrd1->Game(), tags);
}

// As after a new game, the engine rests until a side is chosen, the level
// changes or a drag ends.
void TfrmSakk::ReplaceGame(const chess::TGame& game) {
  ChessBrd1->SetGame(game);
  RefreshMoveList();
}

void TfrmSakk::SaveGameAsPgn1Click(TObject*) {
  if (!SavePgnDialog.Execute()) return;
  TStringList lines;
  lines.SetText(GameAsPgn());
  std::string error;
  if (!lines.SaveToFile(SavePgnDialog.FileName, &error)) Application.MessageBox(error, "", mfIconError);
}

void TfrmSakk::OpenPgnGame1Click(TObject*) {
  if (!OpenPgnDialog.Execute()) return;
  const std::string& path = OpenPgnDialog.FileName;
  // Only the first game is read, so a file of any size will do; a FIFO or a
  // device would never end.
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
  ReplaceGame(read->Game);
}

void TfrmSakk::CopyGameAsPgn1Click(TObject*) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(GameAsPgn()));
}

void TfrmSakk::CopyPositionAsFen1Click(TObject*) {
  const chess::TGame& game = ChessBrd1->Game();
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(chess::WriteFen(game.Position(), game.MoveNumber())));
}

void TfrmSakk::PasteGameOrPosition1Click(TObject*) {
  const std::string text = QGuiApplication::clipboard()->text().trimmed().toStdString();
  if (text.empty()) {
    Application.MessageBox("The clipboard holds no text to read as a game or position.", "", mfIconError);
    return;
  }
  const chess::TResult<chess::TGame> game = ReadGameOrPosition(text);
  if (!game) {
    Application.MessageBox("Cannot read \"" + Excerpt(text) + "\" as a game or position: " + game.Error(), "",
                           mfIconError);
    return;
  }
  ReplaceGame(*game);
}
