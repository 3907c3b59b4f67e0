// The Opponent menu: its items, the engines' checks in the background, and the
// choice and the added programs in the settings.

#include "app/OpponentMenu.h"

#include "app/GameSession.h"
#include "platform/Application.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include <algorithm>

namespace {

// Settings keys: the chosen opponent's Key(), the array of added programs, and the book switch.
const char* const kChosenKey = "opponent/chosen";
const char* const kAddedKey = "opponent/added";
const char* const kBookKey = "opponent/book";

// Handshakes under way at once; more wait their turn.
constexpr int kChecksAtOnce = 4;

// Two spellings of one file match by their canonical path. When a does not resolve (canonical path
// empty, as for a missing file), the strings are compared exactly as given.
bool SameProgram(const QString& a, const QString& b) {
  const QString canonical = QFileInfo(a).canonicalFilePath();
  return canonical.isEmpty() ? a == b : canonical == QFileInfo(b).canonicalFilePath();
}

auto IsProgram(const QString& program) {
  return [program](const TKnownEngine& engine) { return SameProgram(engine.Program, program); };
}

bool IsRunnable(const QString& program) {
  const QFileInfo file(program);
  return file.isFile() && file.isExecutable();
}

// The added programs as stored: only the first kMostAddedEngines, and none
// without a program.
std::vector<QString> StoredPrograms(QSettings& settings) {
  std::vector<QString> programs;
  // An array longer than kMostAddedEngines is read only up to its first 64 entries. Empty entries
  // are skipped, so fewer may come back.
  const int stored = std::min(settings.beginReadArray(kAddedKey), TOpponentMenu::kMostAddedEngines);
  for (int i = 0; i < stored; ++i) {
    settings.setArrayIndex(i);
    const QString program = settings.value("program").toString();
    if (!program.isEmpty()) programs.push_back(program);
  }
  settings.endArray();
  return programs;
}

}  // namespace

// The menu is the parent, so this object lives as long as it. The book item must exist before
// Build, which appends FBookAction. A remembered engine starts the search at once, so it can be
// restored before the player ever opens the menu.
TOpponentMenu::TOpponentMenu(QMenu* menu, TGameSession& session, std::function<void()> giveKeysBack)
    : QObject(menu),
      FMenu(menu),
      FSession(session),
      FGiveKeysBack(std::move(giveKeysBack)),
      FGroup(new QActionGroup(this)) {
  FAddEngineDialog.Title = "Add a UCI engine";
  connect(FMenu, &QMenu::aboutToShow, this, &TOpponentMenu::FindEngines);
  QSettings settings;
  FAddedPrograms = StoredPrograms(settings);
  const QString chosen = settings.value(kChosenKey).toString();
  // Only engine keys wait here to be restored; "level" and "beginner" keys are not read.
  if (chosen.startsWith("engine ")) FRemembered = chosen;
  CreateBookItem();
  Build();
  if (!FRemembered.isEmpty()) FindEngines();
  ShowChosen();
}

// Each program once, stockfish first.
void TOpponentMenu::FindEngines() {
  // Runs once per object, whether the menu opened or the constructor asked.
  if (FEnginesFound) return;
  FEnginesFound = true;
  FStockfish = FindStockfish();
  std::vector<QString> programs;
  if (!FStockfish.isEmpty()) programs.push_back(FStockfish);
  // An added program is skipped when it is not a runnable file, or when it is the same file as
  // stockfish or an earlier entry.
  for (const QString& program : FAddedPrograms)
    if (IsRunnable(program) &&
        std::ranges::none_of(programs, [&](const QString& p) { return SameProgram(p, program); }))
      programs.push_back(program);
  for (const QString& program : programs) Check(program);
  // Build now shows "Looking for engines...", and RestoreRemembered returns at once while checks
  // are queued.
  Build();
  RestoreRemembered();
}

void TOpponentMenu::Check(const QString& program) {
  FToCheck.push_back(program);
  CheckQueued();
}

void TOpponentMenu::CheckQueued() {
  // With six programs, four handshakes start here; each finished check starts one of the other two
  // from Checked.
  while (FChecking < kChecksAtOnce && !FToCheck.empty()) {
    const QString program = FToCheck.front();
    FToCheck.erase(FToCheck.begin());
    ++FChecking;
    CheckEngine(program, {}, kEngineCheckLimitMs, this,
                [this, program](const TEngineCheck& check) { Checked(program, check); });
  }
}

// A refused pick gets one box with the reason; an accepted one is chosen at
// its weakest strength.
void TOpponentMenu::Checked(const QString& program, const TEngineCheck& check) {
  // The freed slot is refilled first, so the next queued handshake starts before this result is
  // handled.
  --FChecking;
  CheckQueued();
  // A new result replaces any earlier one for the same program, and a refused program drops out of
  // the offered engines.
  std::erase_if(FEngines, IsProgram(program));
  if (check.Accepted()) FEngines.push_back(KnownEngine(program, check.Identity));
  // Only the player's own picks get a message or are chosen. Background checks of stockfish and of
  // stored programs only refresh the menu.
  const bool picked = std::erase(FPicked, program) > 0;
  if (picked && check.Accepted()) AddPicked(program);
  Build();
  RestoreRemembered();
  if (!picked) return;
  if (!check.Accepted()) {
    Application.MessageBox(check.Refusal.toStdString(), "", mfIconError);
    return;
  }
  // OpponentChoices lists an engine's Elo rungs in rising order before full strength. So the first
  // match is its weakest rung, or full strength when it has no range.
  const auto first = std::ranges::find_if(FChoices, [&](const TOpponentChoice& choice) {
    return choice.Kind == TOpponentChoice::TKind::Engine && SameProgram(choice.Engine.Program, program);
  });
  if (first != FChoices.end()) Choose(*first);
}

void TOpponentMenu::AddPicked(const QString& program) {
  std::erase(FAddedPrograms, program);
  FAddedPrograms.push_back(program);
  // A re-picked program moves to the end instead of appearing twice. Past 64, the oldest pick is
  // dropped.
  if (FAddedPrograms.size() > std::size_t(kMostAddedEngines)) FAddedPrograms.erase(FAddedPrograms.begin());
  RememberAddedPrograms();
}

void TOpponentMenu::RestoreRemembered() {
  // Waiting for every check keeps an engine still in its handshake from being taken for gone.
  if (FRemembered.isEmpty() || Looking()) return;
  const std::optional<TOpponentChoice> remembered = EngineChoiceOf(FRemembered, Offered());
  FRemembered.clear();
  // The remembered engine applies only while the session still plays the level, so a choice made
  // meanwhile stands. Because FRemembered is cleared first, ShowChosen then saves the current
  // choice. If the engine is gone, that replaces the old key.
  if (remembered && FSession.OpponentChoice().IsLevel())
    FSession.SetOpponent(OfferedChoice(remembered->Engine, remembered->Elo));
  ShowChosen();
}

std::vector<TKnownEngine> TOpponentMenu::Offered() const {
  // Order: stockfish, then the added programs. Only accepted programs are kept, and a file named
  // twice, such as stockfish also added by hand, appears once.
  std::vector<QString> programs = FAddedPrograms;
  if (!FStockfish.isEmpty()) programs.insert(programs.begin(), FStockfish);
  std::vector<TKnownEngine> engines;
  for (const QString& program : programs) {
    const auto checked = std::ranges::find_if(FEngines, IsProgram(program));
    if (checked != FEngines.end() && std::ranges::none_of(engines, IsProgram(program)))
      engines.push_back(*checked);
  }
  return engines;
}

void TOpponentMenu::Build() {
  FMenu->clear();
  FItems.clear();
  FChoices = OpponentChoices(Offered());
  for (const TOpponentChoice& choice : FChoices) {
    // FItems.size() is the index of this choice. A separator goes before index 1, between the
    // level and the beginners. Another goes before each engine whose program differs from the
    // previous choice's; the first engine always differs from the last beginner's empty program.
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
  if (Looking()) FMenu->addAction("Looking for engines...")->setEnabled(false);
  FAddEngineAction = FMenu->addAction("&Add a UCI engine...");
  connect(FAddEngineAction, &QAction::triggered, this, [this] { AddEngine(); });
  FMenu->addSeparator();
  FMenu->addAction(FBookAction);
  CheckChosenItem();
}

void TOpponentMenu::CreateBookItem() {
  FBookAction = new QAction("Play from the opening &book", this);
  FBookAction->setObjectName("playFromBook");
  FBookAction->setCheckable(true);
  // When the key is absent the book defaults to on. The session is told at once, so it agrees with
  // the item before any toggle.
  FBookAction->setChecked(QSettings().value(kBookKey, true).toBool());
  FSession.SetPlayFromBook(FBookAction->isChecked());
  connect(FBookAction, &QAction::toggled, this, [this](bool on) {
    QSettings().setValue(kBookKey, on);
    FSession.SetPlayFromBook(on);
    FGiveKeysBack();
  });
}

void TOpponentMenu::Choose(const TOpponentChoice& choice) {
  // When the session refuses, the check mark goes back to its current opponent, undoing the radio
  // item the click just checked.
  if (!FSession.MayAct()) return ShowChosen();
  // A choice by the player cancels the pending restore of the last run's choice.
  FRemembered.clear();
  FSession.SetOpponent(choice);
  ShowChosen();
  FGiveKeysBack();
}

void TOpponentMenu::ShowChosen() {
  const TOpponentChoice& chosen = FSession.OpponentChoice();
  if (chosen.Kind == TOpponentChoice::TKind::Engine) Learn(chosen.Engine);
  CheckChosenItem();
  // While a restore is pending, the stored choice is left alone so a later run still finds it.
  if (FRemembered.isEmpty()) QSettings().setValue(kChosenKey, chosen.Key());
}

void TOpponentMenu::CheckChosenItem() {
  const auto found = std::ranges::find(FChoices, FSession.OpponentChoice());
  // When the session's choice has no item, no item is checked anew.
  if (found != FChoices.end()) FItems[std::size_t(found - FChoices.begin())]->setChecked(true);
}

void TOpponentMenu::Learn(const TKnownEngine& engine) {
  const auto known = std::ranges::find_if(FEngines, IsProgram(engine.Program));
  // Rebuilds only when a known program's details changed, such as its name or Elo range. An
  // unknown program is not added.
  if (known == FEngines.end() || *known == engine) return;
  *known = engine;
  Build();
}

// The pick is checked by its handshake in the background.
void TOpponentMenu::AddEngine() {
  if (!FSession.MayAct() || !FAddEngineDialog.Execute()) return;
  const QString program = QString::fromStdString(FAddEngineDialog.FileName);
  // Listing the program as picked makes Checked report a refusal or choose it when accepted. Build
  // then shows "Looking for engines...".
  FPicked.push_back(program);
  Check(program);
  Build();
}

void TOpponentMenu::RememberAddedPrograms() const {
  QSettings settings;
  // The whole array is removed first, so entries beyond the new size do not linger.
  settings.remove(kAddedKey);
  settings.beginWriteArray(kAddedKey, int(FAddedPrograms.size()));
  for (std::size_t i = 0; i < FAddedPrograms.size(); ++i) {
    settings.setArrayIndex(int(i));
    settings.setValue("program", FAddedPrograms[i]);
  }
  settings.endArray();
}
