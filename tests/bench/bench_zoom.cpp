// The cost of resizing the fitted window: the frame resized to a full screen
// and the client drawn at the new zoom, the first time at a size (its
// pictures drawn anew) and again at sizes already drawn (from the caches).

#include "app/MainFrame.h"
#include "app/MainWindow.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

// The frame fitted to its size, with settings of a throwaway location.
struct FittedFrame {
  QTemporaryDir settings;
  std::unique_ptr<TMainFrame> frame;
  FittedFrame() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    frame = std::make_unique<TMainFrame>();
    frame->show();
    for (QAction* item : frame->findChild<QMenu*>("zoomMenu")->actions())
      if (item->text() == "Fit to window") item->trigger();
    QCoreApplication::processEvents();
  }
  // Resized and drawn: the layout, the pictures and the board's paint.
  void DrawAt(QSize size) {
    frame->resize(size);
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(frame->Client().grab());
  }
};

// Each iteration a full screen of another size, whose zoom nothing has drawn yet.
void FirstDrawAtNewSize(benchmark::State& state) {
  FittedFrame fitted;
  int step = 0;
  for (auto _ : state) fitted.DrawAt(QSize(1920 - 40 * step, 1200 - 40 * step)), ++step;
}
BENCHMARK(FirstDrawAtNewSize)->Iterations(6)->Unit(benchmark::kMillisecond);

// Back and forth between two full-screen sizes already drawn.
void CachedDrawAtFullScreen(benchmark::State& state) {
  FittedFrame fitted;
  fitted.DrawAt({1920, 1200});
  fitted.DrawAt({1600, 1000});
  bool large = false;
  for (auto _ : state) fitted.DrawAt((large = !large) ? QSize(1920, 1200) : QSize(1600, 1000));
}
BENCHMARK(CachedDrawAtFullScreen)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  QApplication::setOrganizationName("TavrenchiBench");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
