/*
 * Tests TGraphicControl's mouse, click, drag-and-drop and paint behaviour inside a real shown
 * window. Record wires every notification of a control into a shared Log as readable lines, so
 * each test compares the whole sequence in order; coordinates are in the reporting control's own
 * frame. DragTest lays out a Source that begins a drag on every press unless dragOnPress is
 * cleared, an accepting and a refusing control, and a plain QWidget, and drives them through
 * SimulatedInput. PaintTest uses SquaringControl, which resizes itself while painting, to check
 * that the paints asked for by size changes come later through the event loop and never nest.
 */
#include "platform/GraphicControl.h"

#include "platform/PlatformTestSupport.h"
#include "support/MouseInput.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPaintEvent>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// "none" stands for a null object, as when a drag ends on no target.
std::string NameOf(TObject* object) { return object ? object->objectName().toStdString() : "none"; }

std::string At(int x, int y) { return " " + std::to_string(x) + "," + std::to_string(y); }

// Records every notification a control passes on as an event.
void Record(TGraphicControl& control, const std::string& name, Log& log, bool accepting = false) {
  control.setObjectName(QString::fromStdString(name));
  // Only the left button sets ssLeft, so a right-button press logs no " held".
  const auto held = [](TShiftState shift) { return shift & ssLeft ? " held" : ""; };
  control.OnMouseDown = [&log, name, held](TObject*, TMouseButton, TShiftState shift, int x, int y) {
    log.push_back(name + " down" + At(x, y) + held(shift));
  };
  control.OnMouseUp = [&log, name, held](TObject*, TMouseButton, TShiftState shift, int x, int y) {
    log.push_back(name + " up" + At(x, y) + held(shift));
  };
  control.OnClick = [&log, name](TObject*) { log.push_back(name + " click"); };
  control.OnStartDrag = [&log, name](TObject*) { log.push_back(name + " start"); };
  // Names each TDragState by its place in states; only a control recorded as accepting sets
  // accept.
  control.OnDragOver = [&log, name, accepting](TObject*, TObject* source, int x, int y, TDragState state,
                                               bool& accept) {
    static const char* states[] = {"enter", "leave", "move"};
    log.push_back(name + " over " + states[state] + At(x, y) + " from " + NameOf(source));
    if (accepting) accept = true;
  };
  control.OnDragDrop = [&log, name](TObject*, TObject* source, int x, int y) {
    log.push_back(name + " drop" + At(x, y) + " from " + NameOf(source));
  };
  control.OnEndDrag = [&log, name](TObject*, TObject* target, int x, int y) {
    log.push_back(name + " end on " + NameOf(target) + At(x, y));
  };
}

class Source : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  Log* log = nullptr;
  bool dragOnPress = true;

 protected:
  // The base call runs first so OnMouseDown is logged before the drag begins; with false the drag
  // waits for the start distance, whereas BeginDrag(true) in the drop test logs its start at once.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    TGraphicControl::MouseDown(button, shift, x, y);
    if (dragOnPress) BeginDrag(false);
  }
  // Tells a cancel that came from a release before the threshold apart from every other cancel.
  void DragCanceled() override {
    log->push_back(DragWasClick() ? "source canceled by a click" : "source canceled");
  }
};

// A source at the left, an accepting and a refusing control at the right,
// and a plain widget that is no control at all.
class DragTest : public ::testing::Test {
 protected:
  // The controls are members declared after window, so they are destroyed first and leave the
  // window before it is torn down.
  DragTest() : input(&window) {
    window.resize(500, 200);
    source.setParent(&window);
    source.SetBounds(10, 10, 100, 100);
    source.log = &log;
    accepting.setParent(&window);
    accepting.SetBounds(200, 10, 100, 100);
    refusing.setParent(&window);
    refusing.SetBounds(350, 10, 100, 100);
    plain.setParent(&window);
    plain.setGeometry(10, 150, 100, 40);
    Record(source, "source", log);
    Record(accepting, "accepting", log, true);
    Record(refusing, "refusing", log);
    ShowAndExpose(&window);
  }

  // Press on the source and drag out of it past the threshold.
  void PressAndStart() {
    // Moves 5 pixels beyond QApplication::startDragDistance so the drag is sure to start.
    input.Press(&source, {20, 20});
    input.Move(&source, {20 + QApplication::startDragDistance() + 5, 20});
  }

  QWidget window;
  Source source;
  TGraphicControl accepting, refusing;
  QWidget plain;
  Log log;
  SimulatedInput input;
};

TEST_F(DragTest, PressAndReleaseWithoutDragClicks) {
  source.dragOnPress = false;
  input.Press(&source, {20, 30});
  input.Release(&source, {21, 30});
  // The release at 21,30 is still inside, so the click fires, and it is logged before OnMouseUp.
  EXPECT_EQ(log, (Log{"source down 20,30 held", "source click", "source up 21,30"}));
}

TEST_F(DragTest, ReleaseOutsideTheControlIsNoClick) {
  source.dragOnPress = false;
  input.Press(&source, {20, 30});
  // x 150 lies beyond the source's 100-pixel width, so the release brings no click.
  input.Move(&source, {150, 30});
  input.Release(&source, {150, 30});
  EXPECT_EQ(log, (Log{"source down 20,30 held", "source up 150,30"}));
}

TEST_F(DragTest, SecondPressOfADoubleClickIsNoClick) {
  source.dragOnPress = false;
  input.Press(&source, {5, 5});
  input.Release(&source, {5, 5});
  input.DoubleClick(&source, {5, 5});
  input.Release(&source, {5, 5});
  EXPECT_EQ(log, (Log{"source down 5,5 held", "source click", "source up 5,5", "source down 5,5 held",
                      "source up 5,5"}));
}

// Asking for a drag releases the button for clicks at once; a release before
// the threshold then cancels the drag, and fires no second click.
TEST_F(DragTest, ReleaseBeforeTheThresholdCancels) {
  // Click and up are logged at press time at 20,20; the release at 21,20 stays under the
  // threshold, so the drag ends as a cancel by a click, with no target.
  input.Press(&source, {20, 20});
  EXPECT_TRUE(source.Dragging());
  input.Move(&source, {21, 20});
  input.Release(&source, {21, 20});
  EXPECT_EQ(log, (Log{"source down 20,20 held", "source click", "source up 20,20",
                      "source canceled by a click", "source end on none 21,20"}));
  EXPECT_FALSE(source.Dragging());
}

TEST_F(DragTest, DropOnAnAcceptingControl) {
  PressAndStart();
  input.Move(&accepting, {30, 40});
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
  input.Move(&accepting, {31, 41});
  input.Release(&accepting, {31, 41});
  // Where the pointer stood when the drag started, in the source's frame.
  const std::string moved = At(20 + QApplication::startDragDistance() + 5, 20);
  // The source's leave at 220,40 is accepting's (30,40) in source coordinates: 30 + 200 - 10 and
  // 40 + 10 - 10.
  EXPECT_EQ(log, (Log{"source down 20,20 held", "source click", "source up 20,20", "source start",
                      "source over enter" + moved + " from source", "source over leave 220,40 from source",
                      "accepting over enter 30,40 from source", "accepting over move 31,41 from source",
                      "accepting drop 31,41 from source", "source end on accepting 31,41"}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The end point 370,40 is refusing's (30,40) in the source's frame: 30 + 350 - 10.
TEST_F(DragTest, ReleaseOverARefusingControlCancels) {
  PressAndStart();
  input.Move(&accepting, {30, 40});
  input.Move(&refusing, {30, 40});
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
  log.clear();
  input.Release(&refusing, {30, 40});
  EXPECT_EQ(log, (Log{"source canceled", "source end on none 370,40"}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DragTest, ReleaseOverNoControlCancels) {
  PressAndStart();
  input.Move(&accepting, {30, 40});
  input.Move(&plain, {30, 20});
  // Plain's (30,20) is -160,160 in accepting's frame: 30 + 10 - 200 and 20 + 150 - 10; in the
  // source's frame it is 30,160.
  EXPECT_EQ(log.back(), "accepting over leave -160,160 from source");
  log.clear();
  input.Release(&plain, {30, 20});
  EXPECT_EQ(log, (Log{"source canceled", "source end on none 30,160"}));
}

TEST_F(DragTest, EscapeCancelsAndTheLaterReleaseIsSwallowed) {
  PressAndStart();
  input.Move(&accepting, {30, 40});
  log.clear();
  input.Key(Qt::Key_Escape);
  EXPECT_EQ(log, (Log{"source canceled", "source end on none 220,40"}));
  log.clear();
  // The release belonging to the cancelled drag produces no notification at all.
  input.Release(&accepting, {30, 40});
  EXPECT_EQ(log, Log{});
}

// Escape before the threshold cancels too, but that is no click.
TEST_F(DragTest, EscapeBeforeTheThresholdCancelsWithoutAClick) {
  input.Press(&source, {20, 20});
  log.clear();
  input.Key(Qt::Key_Escape);
  EXPECT_EQ(log, (Log{"source canceled", "source end on none 20,20"}));
}

TEST_F(DragTest, LosingTheWindowCancels) {
  PressAndStart();
  input.Move(&accepting, {30, 40});
  log.clear();
  // Sent straight to the window, so the cancel and the cursor reset are checked synchronously.
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(&window, &deactivate);
  EXPECT_EQ(log, (Log{"source canceled", "source end on none 220,40"}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A modal box opened during a drag, as the computer's mate would open one,
// cancels the drag and gets its own clicks.
TEST_F(DragTest, AModalBoxCancelsAndTakesItsClicks) {
  PressAndStart();
  input.Move(&accepting, {30, 40});
  log.clear();
  QDialog box(&window);
  QPushButton* ok = new QPushButton("OK", &box);
  bool clicked = false;
  QObject::connect(ok, &QPushButton::clicked, [&] { clicked = true; });
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  // The cancel is already logged right after show, before any event processing.
  EXPECT_EQ(log, (Log{"source canceled", "source end on none 220,40"}));
  // The OK button gets the click, so the cancelled drag no longer holds the mouse.
  Click(ok);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DragTest, AnyButtonDragsButOnlyTheLeftOneClicks) {
  input.Press(&source, {20, 20}, Qt::RightButton);
  input.Move(&accepting, {30, 40});
  input.Release(&accepting, {30, 40}, Qt::RightButton);
  // The right button starts a drag and drops, but logs no click and no " held".
  EXPECT_EQ(log, (Log{"source down 20,20", "source start", "accepting over enter 30,40 from source",
                      "accepting drop 30,40 from source", "source end on accepting 30,40"}));
}

// The drop handler may run a nested event loop and start the next drag.
TEST_F(DragTest, TheNextDragMayBeginInsideTheDrop) {
  // The handler runs a nested loop and then starts a drag at once; the first drag's end is still
  // reported afterwards, and the new drag stays active until Escape.
  accepting.OnDragDrop = [&](TObject*, TObject*, int, int) {
    QApplication::processEvents();
    source.BeginDrag(true);
    log.push_back("next drag");
  };
  PressAndStart();
  input.Move(&accepting, {30, 40});
  log.clear();
  input.Release(&accepting, {30, 40});
  EXPECT_EQ(log, (Log{"source start", "source over enter 20,20 from source", "next drag",
                      "source end on accepting 30,40"}));
  EXPECT_TRUE(source.Dragging());
  log.clear();
  input.Key(Qt::Key_Escape);
  EXPECT_EQ(log, (Log{"source canceled", "source end on none 20,20"}));
}

// Counts paints and, like the board, squares itself while painting.
class SquaringControl : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  // depth counts Paint calls in progress, and deepest keeps the highest value, so nesting would
  // show as 2.
  int paints = 0, depth = 0, deepest = 0, paintEvents = 0;
  using TGraphicControl::Paint;

 protected:
  void Paint() override {
    ++paints;
    deepest = std::max(deepest, ++depth);
    // Resizes during Paint; a depth of 1 shows that the resize asks for a later paint instead of
    // recursing.
    SetHeight(Width());
    Canvas()->Brush.Color = RGB(255, 0, 0);
    Canvas()->FillRect({0, 0, Width(), Height()});
    --depth;
  }
  // Counts Qt paint events apart from Paint calls, for the Flush test.
  void paintEvent(QPaintEvent* event) override {
    ++paintEvents;
    TGraphicControl::paintEvent(event);
  }
};

class PaintTest : public ::testing::Test {
 protected:
  PaintTest() {
    window.resize(300, 300);
    control.SetBounds(10, 10, 100, 60);
  }
  QWidget window;
  SquaringControl control{&window};
};

TEST_F(PaintTest, ShowingAndResizingAskForPaintsThatArriveLater) {
  ShowAndExpose(&window);
  // The control started at 100×60, and its first paint squares it to 100×100.
  EXPECT_EQ(control.paints, 2);  // the first show, then its own squaring
  EXPECT_EQ(control.deepest, 1);
  EXPECT_EQ(control.size(), QSize(100, 100));

  control.SetWidth(120);
  EXPECT_EQ(control.paints, 2);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  // One paint for the width change and one more for the squaring that follows it.
  EXPECT_EQ(control.paints, 4);
  EXPECT_EQ(control.deepest, 1);
  EXPECT_EQ(control.size(), QSize(120, 120));
}

TEST_F(PaintTest, AHiddenControlPaintsWhenShown) {
  control.SetWidth(80);
  QApplication::processEvents();
  EXPECT_EQ(control.paints, 0);
  ShowAndExpose(&window);
  EXPECT_GE(control.paints, 1);
}

TEST_F(PaintTest, DrawingShowsThroughThePaintEventAndSurvivesAResize) {
  ShowAndExpose(&window);
  control.Canvas()->Brush.Color = RGB(0, 0, 255);
  control.Canvas()->FillRect({0, 0, 10, 10});
  // Window pixel (12,12) is control pixel (2,2), inside the blue square drawn outside Paint.
  EXPECT_EQ(window.grab().toImage().pixelColor(12, 12), QColor(0, 0, 255));
  control.resize(150, 150);
  EXPECT_EQ(window.grab().toImage().pixelColor(12, 12), QColor(0, 0, 255));
  // Before any event is processed, the earlier drawing is kept, and control pixel (140,140) in the
  // grown area shows the window's background.
  EXPECT_EQ(window.grab().toImage().pixelColor(10 + 140, 10 + 140), window.palette().window().color());
}

TEST_F(PaintTest, FlushPaintsAtOnce) {
  ShowAndExpose(&window);
  const int before = control.paintEvents;
  control.Canvas()->Brush.Color = RGB(0, 0, 255);
  control.Canvas()->FillRect({0, 0, 10, 10});
  // Flush delivers one paint event at once; a second Flush with nothing new drawn delivers none.
  control.Flush();
  EXPECT_EQ(control.paintEvents, before + 1);
  control.Flush();
  EXPECT_EQ(control.paintEvents, before + 1);
}

class MessageCounter : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  int presses = 0;

 protected:
  // Counts presses after the base WndProc and returns its result unchanged, so the control still
  // handles the event.
  bool WndProc(QEvent* event) override {
    const bool handled = TGraphicControl::WndProc(event);
    if (event->type() == QEvent::MouseButtonPress) ++presses;
    return handled;
  }
};

TEST(GraphicControlTest, EveryMessagePassesThroughWndProc) {
  QWidget window;
  window.resize(100, 100);
  MessageCounter control(&window);
  control.SetBounds(0, 0, 50, 50);
  int downs = 0;
  control.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
  ShowAndExpose(&window);
  SimulatedInput input(&window);
  input.Press(&control, {5, 5});
  input.Release(&control, {5, 5});
  // The press passes through WndProc once and still reaches OnMouseDown once.
  EXPECT_EQ(control.presses, 1);
  EXPECT_EQ(downs, 1);
}

}  // namespace
