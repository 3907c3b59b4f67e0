// Looking for stockfish, and the UCI handshake as a check of an executable.

#include "app/EngineDiscovery.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int kQuitGraceMs = 500;

void EndChild(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.write("quit\n");
  if (process.waitForFinished(kQuitGraceMs)) return;
  process.kill();
  process.waitForFinished(kQuitGraceMs * 10);
}

TEngineCheck Refused(const QString& program, const QString& reason) {
  return {QStringLiteral("The program %1 was refused: %2.").arg(QFileInfo(program).fileName(), reason), {}};
}

}  // namespace

QString FindStockfish() {
  const QString onPath = QStandardPaths::findExecutable(QStringLiteral("stockfish"));
  if (!onPath.isEmpty()) return onPath;
  return QStandardPaths::findExecutable(QStringLiteral("stockfish"), {QStringLiteral("/usr/games")});
}

TEngineCheck CheckEngine(const QString& program, const QStringList& arguments, int limitMs) {
  const QDeadlineTimer deadline(limitMs);
  QProcess process;
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(program, arguments);
  if (!process.waitForStarted(limitMs))
    return Refused(program, QStringLiteral("it could not be started (%1)").arg(process.errorString()));
  process.write("uci\n");
  TEngineCheck check;
  for (;;) {
    while (process.canReadLine()) {
      if (!uci::ReadHandshakeLine(process.readLine().trimmed().toStdString(), check.Identity)) continue;
      EndChild(process);
      return check;
    }
    if (process.state() == QProcess::NotRunning)
      return Refused(program, QStringLiteral("it exited without answering \"uci\" with \"uciok\""));
    const bool answered = !deadline.hasExpired() && process.waitForReadyRead(deadline.remainingTime());
    if (!answered && process.state() != QProcess::NotRunning) {
      EndChild(process);
      return Refused(program, QStringLiteral("it did not answer \"uci\" with \"uciok\" within %1")
                                  .arg(QString::fromStdString(uci::InSeconds(limitMs))));
    }
  }
}
