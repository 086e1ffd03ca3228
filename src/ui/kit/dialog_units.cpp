/*
 * Converts dialog units to pixels from the dialog's current font metrics, so layouts scale with
 * the font.
 */
#include "ui/kit/dialog_units.h"

#include <QFontMetrics>
#include <QWidget>

namespace korvix {

namespace {
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

int AverageCharWidth(const QWidget* dialog) {
  const int total = dialog->fontMetrics().horizontalAdvance(QString::fromLatin1(kAlphabet));
  // The 52 letters over 26 give twice the average width; adding one and halving rounds it to
  // nearest: a total of 390 gives 15, then 8.
  return (total / 26 + 1) / 2;
}
}  // namespace

int DialogUnitsX(const QWidget* dialog, int units) { return units * AverageCharWidth(dialog) / 4; }

int DialogUnitsY(const QWidget* dialog, int units) { return units * dialog->fontMetrics().height() / 8; }

}  // namespace korvix
