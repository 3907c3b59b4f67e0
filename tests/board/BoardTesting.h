#pragma once

// Small helpers shared by the board's tests.

#include "board/ChessBrd.h"
#include "chess/ChessTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Records every game event of a board as one line each, e.g. "Capture e5d6 p".
struct EventLog {
  std::vector<std::string> Lines;

  explicit EventLog(TChessBrd& board) {
    const auto move = [this](const char* name) {
      return [this, name](TObject*, Square from, Square to) {
        Lines.push_back(name + (" " + MoveName(from, to)));
      };
    };
    const auto notice = [this](const char* name) {
      return [this, name](TObject*) { Lines.push_back(name); };
    };
    board.OnLegalMove = move("LegalMove");
    board.OnCastle = move("Castle");
    board.OnCheck = move("Check");
    board.OnMate = move("Mate");
    board.OnStaleMate = move("StaleMate");
    board.OnCapture = [this](TObject*, Square from, Square to, char piece) {
      Lines.push_back("Capture " + MoveName(from, to) + " " + piece);
    };
    board.OnPromotion = [this](TObject*, Square from, Square to, char& piece) {
      Lines.push_back("Promotion " + MoveName(from, to) + " " + piece);
    };
    board.OnNoMatingMaterial = notice("NoMatingMaterial");
    board.OnThreefoldPosition = notice("ThreefoldPosition");
    board.OnDraw = notice("Draw");
    board.OnPaint = notice("Paint");
  }

  bool Has(const std::string& line) const {
    return std::find(Lines.begin(), Lines.end(), line) != Lines.end();
  }
};
