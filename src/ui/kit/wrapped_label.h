#pragma once

class QLabel;
class QString;
class QWidget;

namespace korvix {

// A text that breaks its lines at the width its column gives it instead of
// widening the window: never narrower than `width`, and always tall enough
// for all its lines at that width.
QLabel* NewWrappedLabel(const QString& text, int width, QWidget* parent);

}  // namespace korvix
