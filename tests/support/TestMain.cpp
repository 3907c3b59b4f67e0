#include <gtest/gtest.h>

#include <QApplication>

// Every suite runs with a QApplication so that widgets, timers and the
// thread hand-off have a main thread with an event loop to serve them.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
