/*
 * Writes, reads and sets aside the last-game file; reading parses the whole file as one PGN game.
 */
#include "app/LastGameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <sstream>

QString LastGamePath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/last-game.pgn";
}

QString DamagedPath(const QString& path) { return path + ".damaged"; }

bool WriteLastGame(const QString& path, const std::string& text, QString* error) {
  // The folder is made first, as a file cannot be opened in a missing one.
  QDir().mkpath(QFileInfo(path).path());
  QSaveFile file(path);
  // A failed open or a short write skips commit, so the temporary file is discarded and the old
  // file stays.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit();
  if (!written && error) *error = file.errorString();
  return written;
}

TLastGameRead ReadLastGame(const QString& path) {
  QFile file(path);
  if (!file.exists()) return {};
  std::string reason;
  // A file too large is set aside unread.
  if (file.size() > qint64(chess::kPgnMaxGameBytes)) {
    reason = "it is larger than a game";
  } else if (!file.open(QIODevice::ReadOnly)) {
    reason = file.errorString().toStdString();
  } else {
    std::istringstream in(file.readAll().toStdString());
    file.close();
    chess::TResult<chess::TPgnGame> read = chess::ReadPgn(in);
    if (read) return {std::move(*read), {}};
    reason = read.Error();
  }
  // Any earlier damaged file goes first, since QFile::rename does not replace an existing file.
  QFile::remove(DamagedPath(path));
  QFile::rename(path, DamagedPath(path));
  return {std::nullopt, reason};
}
