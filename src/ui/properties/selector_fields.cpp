/*
 * Puts a selector dialog's result into a QLineEdit or QPlainTextEdit field. Each selector runs
 * modally, and a cancelled selector leaves the field unchanged. On acceptance the field's length
 * and selection are read, and PlanSelectorInsertion turns them and the chosen text into a
 * FieldChange. ApplyFieldChange then replaces the characters from `from` to `to` with the change's
 * text and puts the caret at its position.
 */
#include "ui/properties/selector_fields.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "ui/kit/latin1.h"
#include "ui/properties/global_variables_dlg.h"
#include "ui/properties/id_label_selector_dlg.h"
#include "ui/properties/math_function_dlg.h"

namespace korvix {

namespace {

// Length and selection bounds in characters; with no selection, both bounds are the cursor
// position.
struct FieldState {
  int length = 0;
  int selstart = 0;
  int selend = 0;
};

FieldState StateOf(QWidget* field) {
  // Any field that is not a QLineEdit must be a QPlainTextEdit, because the cast result below is
  // used without a check.
  if (auto* line = qobject_cast<QLineEdit*>(field)) {
    if (!line->hasSelectedText())
      return {static_cast<int>(line->text().size()), line->cursorPosition(), line->cursorPosition()};
    return {static_cast<int>(line->text().size()), line->selectionStart(), line->selectionEnd()};
  }
  auto* text = qobject_cast<QPlainTextEdit*>(field);
  const QTextCursor cursor = text->textCursor();
  // characterCount includes the document's final paragraph separator, so one is subtracted; an
  // empty edit therefore gives a length of 0.
  return {text->document()->characterCount() - 1, cursor.selectionStart(), cursor.selectionEnd()};
}

void Insert(QWidget* field, SelectorInsertion kind, const std::string& chosen) {
  // The state is read before the focus moves to the field, and the change is applied after it.
  const FieldState state = StateOf(field);
  field->setFocus(Qt::OtherFocusReason);
  ApplyFieldChange(field, PlanSelectorInsertion(kind, state.length, state.selstart, state.selend, chosen));
}

}  // namespace

// A line edit takes the text whole, beyond its typing limit if need be, so
// that the dialog's OK reports the length rather than a part vanishing.
void ApplyFieldChange(QWidget* field, const FieldChange& change) {
  const QString text = ToQString(change.text);
  if (auto* line = qobject_cast<QLineEdit*>(field)) {
    QString whole = line->text();
    // to - from characters are replaced starting at from. For example, from 2 and to 5 replaces
    // three characters with the new text.
    whole.replace(change.from, change.to - change.from, text);
    line->setText(whole);
    line->setCursorPosition(change.caret);
    return;
  }
  auto* edit = qobject_cast<QPlainTextEdit*>(field);
  QTextCursor cursor = edit->textCursor();
  // With the anchor at from and the position at to, the range is selected, and insertText then
  // replaces it.
  cursor.setPosition(change.from);
  cursor.setPosition(change.to, QTextCursor::KeepAnchor);
  cursor.insertText(text);
  cursor.setPosition(change.caret);
  edit->setTextCursor(cursor);
}

bool InsertLabelReference(QWidget* field, const std::string& namelist) {
  CIdLabelSelectorDlg selector(field->window(), namelist, 1);
  // On cancel the field is neither changed nor given the focus.
  if (selector.exec() != QDialog::Accepted) return false;
  Insert(field, SelectorInsertion::LabelReference, selector.Label());
  return true;
}

std::optional<QString> ChooseTargetLabel(QWidget* parent, const std::string& namelist, const std::string& group) {
  CIdLabelSelectorDlg selector(parent, namelist, 0, group);
  if (selector.exec() != QDialog::Accepted) return std::nullopt;
  return ToQString(selector.Label());
}

void OfferTargetLabel(QWidget* field, const std::string& namelist, const std::string& group) {
  // Unlike Insert, this path leaves the focus where it is.
  if (const std::optional<QString> label = ChooseTargetLabel(field->window(), namelist, group)) {
    const FieldState state = StateOf(field);
    ApplyFieldChange(field, PlanSelectorInsertion(SelectorInsertion::TargetLabel, state.length, state.selstart,
                                                  state.selend, FromQString(*label)));
  }
}

void InsertMathFunction(QWidget* field) {
  CMathFunctionDlg selector(field->window());
  // A cancelled math function selector leaves the field and its focus as they were.
  if (selector.exec() == QDialog::Accepted) Insert(field, SelectorInsertion::MathFunction, selector.Function());
}

void ShowGlobalVariables(QWidget* parent, QWidget* next) {
  CGlobalVariablesDlg reference(parent);
  reference.exec();
  // next gets the focus once the reference dialog closes, whatever the dialog returned.
  next->setFocus(Qt::OtherFocusReason);
}

}  // namespace korvix
