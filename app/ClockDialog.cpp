// The custom clock's dialog: minutes and increment seconds for each side.

#include "app/ClockDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {

constexpr chess::TMilliseconds kSecond = 1000;
// One minute is 60000 ms.
constexpr chess::TMilliseconds kMinute = 60 * kSecond;

// The value is clamped into the range, so a setting outside 1–180 minutes or 0–60 seconds still
// opens. The accessible name drops the mnemonic '&' and the ':', so "&White's minutes:" is read as
// "White's minutes".
QSpinBox* Field(QFormLayout& form, const char* label, const char* name, int low, int high, int value) {
  auto* field = new QSpinBox;
  field->setObjectName(name);
  field->setRange(low, high);
  field->setValue(std::clamp(value, low, high));
  form.addRow(label, field);
  field->setAccessibleName(QString(label).remove('&').remove(':'));
  return field;
}

}  // namespace

std::optional<chess::TClockSetting> AskCustomClock(QWidget* parent, const chess::TClockSetting& current) {
  QDialog dialog(parent);
  dialog.setObjectName("customClockDialog");
  dialog.setWindowTitle("Custom clock");
  // The layout, the fields and the buttons all end up owned by the stack dialog, so they go with
  // it when the function returns. Their values are read before that.
  auto* form = new QFormLayout(&dialog);
  // With the clock off, the fields start at 5 minutes a side with no increment.
  const chess::TClockSetting start =
      current.On() ? current : chess::TClockSetting{{5 * kMinute, 0}, {5 * kMinute, 0}};
  QSpinBox* whiteMinutes =
      Field(*form, "&White's minutes:", "whiteMinutes", 1, 180, int(start.White.Base / kMinute));
  QSpinBox* whiteIncrement = Field(*form, "White's &increment in seconds:", "whiteIncrement", 0, 60,
                                   int(start.White.Increment / kSecond));
  QSpinBox* blackMinutes =
      Field(*form, "&Black's minutes:", "blackMinutes", 1, 180, int(start.Black.Base / kMinute));
  QSpinBox* blackIncrement = Field(*form, "Black's i&ncrement in seconds:", "blackIncrement", 0, 60,
                                   int(start.Black.Increment / kSecond));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  form->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Cancel or closing the dialog gives nullopt, and the caller keeps its setting.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // For example, 3 minutes and 2 seconds become 180000 ms and 2000 ms.
  return chess::TClockSetting{{whiteMinutes->value() * kMinute, whiteIncrement->value() * kSecond},
                              {blackMinutes->value() * kMinute, blackIncrement->value() * kSecond}};
}
