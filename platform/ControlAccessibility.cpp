#include "platform/ControlAccessibility.h"

#include "platform/BmpButton.h"
#include "platform/LEDDisplay.h"

#include <QAccessibleWidget>

namespace {

class TBmpButtonAccessible : public QAccessibleWidget {
 public:
  explicit TBmpButtonAccessible(TBmpButton* button)
      : QAccessibleWidget(button, button->Radio ? QAccessible::RadioButton : QAccessible::Button) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Button()->GroupIndex() != 0) {
      state.checkable = true;
      state.checked = state.pressed = Button()->Down();
    }
    return state;
  }

  QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

  void doAction(const QString& name) override {
    if (name == pressAction()) {
      Button()->Click();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }

 private:
  TBmpButton* Button() const { return static_cast<TBmpButton*>(widget()); }
};

class TLEDDisplayAccessible : public QAccessibleWidget {
 public:
  explicit TLEDDisplayAccessible(TLEDDisplay* display)
      : QAccessibleWidget(display, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    const QString digits = QString::fromStdString(Display()->Text());
    if (t == QAccessible::Value) return digits;
    if (t == QAccessible::Name) return (widget()->accessibleName() + ' ' + digits).trimmed();
    return QAccessibleWidget::text(t);
  }

 private:
  TLEDDisplay* Display() const { return static_cast<TLEDDisplay*>(widget()); }
};

// The controls have no meta-object of their own: they are told by their type.
QAccessibleInterface* ControlFactory(const QString&, QObject* object) {
  if (auto* button = dynamic_cast<TBmpButton*>(object)) return new TBmpButtonAccessible(button);
  if (auto* display = dynamic_cast<TLEDDisplay*>(object)) return new TLEDDisplayAccessible(display);
  return nullptr;
}

}  // namespace

void InstallControlAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(ControlFactory);
    return true;
  }();
  (void)installed;
}
