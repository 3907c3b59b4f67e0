#include "app/OpponentMenu.h"

#include "app/EngineDiscovery.h"
#include "app/MainWindow.h"
#include "platform/Application.h"

#include <QActionGroup>
#include <QDateTime>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include <algorithm>

namespace {

const char* const kChosenKey = "opponent/chosen";
const char* const kAddedKey = "opponent/added";
const char* const kStockfishKey = "opponent/stockfish";

// An engine is stored as its program, its name and its Elo range.
TKnownEngine ReadEngine(const QSettings& settings) {
  TKnownEngine engine{settings.value("program").toString(), settings.value("name").toString(), {}};
  if (settings.contains("eloMin"))
    engine.EloRange = uci::TEloRange{settings.value("eloMin").toInt(), settings.value("eloMax").toInt()};
  return engine;
}

void WriteEngine(QSettings& settings, const TKnownEngine& engine) {
  settings.setValue("program", engine.Program);
  settings.setValue("name", engine.Name);
  settings.remove("eloMin");
  settings.remove("eloMax");
  if (!engine.EloRange) return;
  settings.setValue("eloMin", engine.EloRange->Min);
  settings.setValue("eloMax", engine.EloRange->Max);
}

TKnownEngine EngineOf(const QString& program, const uci::TIdentity& identity) {
  const QString name =
      identity.Name.empty() ? QFileInfo(program).fileName() : QString::fromStdString(identity.Name);
  return {program, name, uci::EloRangeOf(identity)};
}

bool IsRunnable(const QString& program) {
  const QFileInfo file(program);
  return file.isFile() && file.isExecutable();
}

// Stockfish, checked once for each build of it: the handshake's answer is
// kept with the program's time of change.
std::optional<TKnownEngine> FoundStockfish() {
  const QString program = FindStockfish();
  if (program.isEmpty()) return std::nullopt;
  const QString changed = QFileInfo(program).lastModified().toString(Qt::ISODateWithMs);
  QSettings settings;
  settings.beginGroup(kStockfishKey);
  if (settings.value("program").toString() == program && settings.value("changed").toString() == changed)
    return ReadEngine(settings);
  const TEngineCheck check = CheckEngine(program);
  if (!check.Accepted()) return std::nullopt;
  const TKnownEngine engine = EngineOf(program, check.Identity);
  WriteEngine(settings, engine);
  settings.setValue("changed", changed);
  return engine;
}

}  // namespace

TOpponentMenu::TOpponentMenu(QMenu* menu, TMainWindow& client)
    : QObject(menu), FMenu(menu), FClient(client), FGroup(new QActionGroup(this)) {
  FAddEngineDialog.Title = "Add a UCI engine";
  connect(FMenu, &QMenu::aboutToShow, this, &TOpponentMenu::FindEngines);
  QSettings settings;
  const int added = settings.beginReadArray(kAddedKey);
  for (int i = 0; i < added; ++i) {
    settings.setArrayIndex(i);
    FAddedEngines.push_back(ReadEngine(settings));
  }
  settings.endArray();
  Build();
  const QString chosen = settings.value(kChosenKey).toString();
  if (chosen.startsWith("engine ")) FindEngines();
  const auto remembered = std::ranges::find(FChoices, chosen, &TOpponentChoice::Key);
  if (remembered != FChoices.end()) FClient.SetOpponent(*remembered);
  ShowChosen();
}

void TOpponentMenu::FindEngines() {
  if (FEnginesFound) return;
  FEnginesFound = true;
  if (const std::optional<TKnownEngine> stockfish = FoundStockfish()) FFoundEngines.push_back(*stockfish);
  if (FFoundEngines.empty()) return;
  Build();
  ShowChosen();
}

// Added engines that are gone are left out, and so is a second copy of a
// found one.
void TOpponentMenu::Build() {
  std::vector<TKnownEngine> engines = FFoundEngines;
  for (const TKnownEngine& engine : FAddedEngines) {
    const bool known = std::ranges::any_of(engines, [&](const TKnownEngine& e) {
      return QFileInfo(e.Program).canonicalFilePath() == QFileInfo(engine.Program).canonicalFilePath();
    });
    if (!known && IsRunnable(engine.Program)) engines.push_back(engine);
  }
  FMenu->clear();
  FItems.clear();
  FChoices = OpponentChoices(engines);
  for (const TOpponentChoice& choice : FChoices) {
    if (FItems.size() == 1 || (choice.Kind == TOpponentChoice::TKind::Engine &&
                               choice.Engine.Program != FChoices[FItems.size() - 1].Engine.Program))
      FMenu->addSeparator();
    QAction* item = FMenu->addAction(choice.Name());
    item->setCheckable(true);
    FGroup->addAction(item);
    connect(item, &QAction::triggered, this, [this, choice] { Choose(choice); });
    FItems.push_back(item);
  }
  FMenu->addSeparator();
  FAddEngineAction = FMenu->addAction("&Add a UCI engine...");
  connect(FAddEngineAction, &QAction::triggered, this, [this] { AddEngine(); });
}

void TOpponentMenu::Choose(const TOpponentChoice& choice) {
  if (FClient.FBoard->InEngineHandOff()) return ShowChosen();
  FClient.SetOpponent(choice);
  ShowChosen();
  FClient.FBoard->setFocus(Qt::OtherFocusReason);
}

void TOpponentMenu::ShowChosen() {
  const auto chosen = std::ranges::find(FChoices, FClient.OpponentChoice());
  if (chosen != FChoices.end()) FItems[std::size_t(chosen - FChoices.begin())]->setChecked(true);
  QSettings().setValue(kChosenKey, FClient.OpponentChoice().Key());
}

// The pick is checked by its handshake; a refusal gets one box with the
// reason. An accepted engine is chosen at its weakest strength.
void TOpponentMenu::AddEngine() {
  if (FClient.FBoard->InEngineHandOff() || !FAddEngineDialog.Execute()) return;
  const QString program = QString::fromStdString(FAddEngineDialog.FileName);
  const TEngineCheck check = CheckEngine(program);
  if (!check.Accepted()) {
    Application.MessageBox(check.Refusal.toStdString(), "", mfIconError);
    return;
  }
  const TKnownEngine engine = EngineOf(program, check.Identity);
  std::erase_if(FAddedEngines, [&](const TKnownEngine& e) { return e.Program == program; });
  FAddedEngines.push_back(engine);
  RememberAddedEngines();
  Build();
  const auto first = std::ranges::find_if(FChoices, [&](const TOpponentChoice& choice) {
    return choice.Kind == TOpponentChoice::TKind::Engine &&
           QFileInfo(choice.Engine.Program).canonicalFilePath() == QFileInfo(program).canonicalFilePath();
  });
  if (first != FChoices.end()) Choose(*first);
}

void TOpponentMenu::RememberAddedEngines() const {
  QSettings settings;
  settings.beginWriteArray(kAddedKey, int(FAddedEngines.size()));
  for (std::size_t i = 0; i < FAddedEngines.size(); ++i) {
    settings.setArrayIndex(int(i));
    WriteEngine(settings, FAddedEngines[i]);
  }
  settings.endArray();
}
