/*
 * Builds dialogs that only show read-only texts. A subclass adds labels from Text and framed
 * groups from Group to its own layout, then calls FitHeight. FitHeight sizes the dialog from the
 * design width and height, converted once in the constructor by DialogUnitsX/Y. Enter is turned
 * into accept, so the dialog closes without any button.
 */
#include "ui/kit/reference_text_dialog.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/kit/dialog_units.h"

namespace korvix {

ReferenceTextDialog::ReferenceTextDialog(QWidget* parent, const char* caption, int width, int height)
    : QDialog(parent), m_width(DialogUnitsX(this, width)), m_height(DialogUnitsY(this, height)) {
  setWindowTitle(QString::fromLatin1(caption));
}

void ReferenceTextDialog::FitHeight() {
  // Wrapping labels give the layout a height-for-width, so the height is asked for at the design
  // width. Otherwise the plain size hint is used. A layout must already be set, because layout()
  // is used unchecked.
  const int needed =
      layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(m_width) : layout()->totalSizeHint().height();
  // The design sizes act as floors: the width grows only if the layout's minimum needs more.
  const int width = std::max(m_width, layout()->totalMinimumSize().width());
  setFixedSize(width, std::max(m_height, needed));
}

// Plain text throughout: the operator texts hold "<" and ">".
QLabel* ReferenceTextDialog::Text(const char* text, bool wrap) {
  // The label gets no parent here; the layout it is added to takes it.
  auto* label = new QLabel(QString::fromLatin1(text));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(wrap);
  return label;
}

QGroupBox* ReferenceTextDialog::Group(const char* title, std::initializer_list<const char*> lines, bool wrap) {
  auto* group = new QGroupBox(QString::fromLatin1(title));
  auto* layout = new QVBoxLayout(group);
  for (const char* line : lines) layout->addWidget(Text(line, wrap));
  return group;
}

// With no button to press, Enter closes as Escape does; nothing else, F1
// included, does anything here.
void ReferenceTextDialog::keyPressEvent(QKeyEvent* event) {
  // Return on the main keyboard and Enter on the keypad both close the dialog.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  // Other keys, Escape among them, keep QDialog's handling.
  QDialog::keyPressEvent(event);
}

}  // namespace korvix
