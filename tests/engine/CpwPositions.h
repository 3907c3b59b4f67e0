#pragma once

#include <string_view>

// The Chess Programming Wiki's perft positions, rank 8 first, '.' for empty.
struct TCpwPosition {
  const char* Name;
  std::string_view Placement;
  bool WhiteToMove;
  std::string_view Castling;
};

inline constexpr TCpwPosition CpwPositions[] = {
    {"Start",
     "rnbqkbnr"
     "pppppppp"
     "........"
     "........"
     "........"
     "........"
     "PPPPPPPP"
     "RNBQKBNR",
     true, "KQkq"},
    {"Kiwipete",
     "r...k..r"
     "p.ppqpb."
     "bn..pnp."
     "...PN..."
     ".p..P..."
     "..N..Q.p"
     "PPPBBPPP"
     "R...K..R",
     true, "KQkq"},
    {"Position3",
     "........"
     "..p....."
     "...p...."
     "KP.....r"
     ".R...p.k"
     "........"
     "....P.P."
     "........",
     true, ""},
    {"Position4",
     "r...k..r"
     "Pppp.ppp"
     ".b...nbN"
     "nP......"
     "BBP.P..."
     "q....N.."
     "Pp.P..PP"
     "R..Q.RK.",
     true, "kq"},
    {"Position5",
     "rnbq.k.r"
     "pp.Pbppp"
     "..p....."
     "........"
     "..B....."
     "........"
     "PPP.NnPP"
     "RNBQK..R",
     true, "KQ"},
    {"Position6",
     "r....rk."
     ".pp.qppp"
     "p.np.n.."
     "..b.p.B."
     "..B.P.b."
     "P.NP.N.."
     ".PP.QPPP"
     "R....RK.",
     true, ""},
};
