/*
 * Makes a word-wrapping label whose minimum size is the given width and the height its text needs
 * there.
 */
#include "ui/kit/wrapped_label.h"

#include <QLabel>

namespace korvix {

QLabel* NewWrappedLabel(const QString& text, int width, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
  label->setMinimumSize(width, label->heightForWidth(width));
  return label;
}

}  // namespace korvix
