// Looking for stockfish, and the UCI handshake as a check of an executable,
// held by an opponent that lives on until its child is gone.

#include "app/EngineDiscovery.h"

#include "app/UciOpponent.h"
#include "chess/MessageText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The check's opponent, a child of the owner: it hands its finding to the
// owner's event loop, then ends itself once its child is gone.
class TCheckingOpponent : public TUciOpponent {
 public:
  TCheckingOpponent(const QString& program, const QStringList& arguments, int limitMs, QObject* owner,
                    std::function<void(const TEngineCheck&)> done)
      : TUciOpponent(program, arguments, owner) {
    SetAnswerLimit(limitMs);
    connect(this, &TUciOpponent::Ready, this, [this, owner, done] {
      Quit();
      Report(owner, done, {{}, Identity()});
    });
    connect(this, &TUciOpponent::Ended, this, &QObject::deleteLater);
    connect(this, &TUciOpponent::Failed, this, [this, owner, done, program] {
      const std::string file =
          chess::Quoted(QFileInfo(program).fileName().toStdString(), chess::TUnprintable::Dropped);
      Report(owner, done,
             {QStringLiteral("The program %1 was refused: %2.").arg(QString::fromStdString(file), Reason()),
              {}});
      deleteLater();
    });
    Start();
  }

 private:
  static void Report(QObject* owner, const std::function<void(const TEngineCheck&)>& done,
                     const TEngineCheck& check) {
    QMetaObject::invokeMethod(
        owner, [done, check] { done(check); }, Qt::QueuedConnection);
  }
};

}  // namespace

QString FindStockfish() {
  const QString onPath = QStandardPaths::findExecutable(QStringLiteral("stockfish"));
  if (!onPath.isEmpty()) return onPath;
  return QStandardPaths::findExecutable(QStringLiteral("stockfish"), {QStringLiteral("/usr/games")});
}

QString FindOwnEngine() {
  const QString name = QStringLiteral("tavrenchi-engine");
  const QString here = QCoreApplication::applicationDirPath();
  const QString beside = QStandardPaths::findExecutable(name, {here, here + QStringLiteral("/../tools")});
  if (!beside.isEmpty()) return beside;
  const QString onPath = QStandardPaths::findExecutable(name);
  if (!onPath.isEmpty()) return onPath;
  return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/games")});
}

void CheckEngine(const QString& program, const QStringList& arguments, int limitMs, QObject* owner,
                 std::function<void(const TEngineCheck&)> done) {
  new TCheckingOpponent(program, arguments, limitMs, owner, std::move(done));
}
