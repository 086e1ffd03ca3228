#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "ui/properties/field_widgets.h"

class QWidget;

namespace korvix {

// The member that a path of member pointers reaches in `fields`, through
// the nested field groups the pointers before the last one name; the empty
// path reaches the fields of a dialog that edits one value.
template <class Fields>
constexpr Fields& FieldAt(Fields& fields) {
  return fields;
}
template <auto Member, auto... Rest, class Fields>
constexpr auto& FieldAt(Fields& fields) {
  return FieldAt<Rest...>(fields.*Member);
}

// A property dialog's fields, each declared once: the member of `Fields`
// its control shows, whether the OK check's cleaned text goes back to it,
// and which refusal (a `Field`) puts the focus on it. Loading, reading,
// showing back and finding the refused field all follow from that.
template <class Fields, class Field>
class FieldTable {
public:
  // `control` shows the member at `Path`.
  template <auto... Path, class Control>
  Control* Add(Control* control) {
    return Declare<Path...>(control, false);
  }
  // As Add, and OK shows the member back as the check cleaned it.
  template <auto... Path, class Control>
  Control* AddCleaned(Control* control) {
    return Declare<Path...>(control, true);
  }
  // Either, and a refusal of `field` focuses `control`.
  template <auto... Path, class Control>
  Control* Add(Control* control, Field field) {
    AddFocus(field, control);
    return Add<Path...>(control);
  }
  template <auto... Path, class Control>
  Control* AddCleaned(Control* control, Field field) {
    AddFocus(field, control);
    return AddCleaned<Path...>(control);
  }
  // A refusal of `field` that no declared control stands for on its own.
  void AddFocus(Field field, QWidget* widget) { m_focus.insert_or_assign(field, widget); }

  void Load(const Fields& fields) const {
    for (const Entry& entry : m_entries) entry.show(fields);
  }
  // A member that no control shows comes back as a default one, so that a
  // field left out of the declarations loses its value where a test sees
  // it.
  Fields Read() const {
    Fields fields{};
    for (const Entry& entry : m_entries) entry.read(fields);
    return fields;
  }
  void ShowCleaned(const Fields& fields) const {
    for (const Entry& entry : m_entries)
      if (entry.cleaned) entry.show(fields);
  }
  // What OK stores: the fields its check passed, as the check cleaned them,
  // whatever the controls show.
  void Accept(Fields fields) { m_accepted = std::move(fields); }
  const Fields& Accepted() const { return m_accepted; }
  // None for a field no declaration names: a mistake of the dialog's, which
  // must not cost the user the dialog, so the focus stays where it is.
  QWidget* FocusOf(Field field) const {
    const auto found = m_focus.find(field);
    return found == m_focus.end() ? nullptr : found->second;
  }

private:
  struct Entry {
    std::function<void(const Fields&)> show;
    std::function<void(Fields&)> read;
    bool cleaned;
  };

  template <auto... Path, class Control>
  Control* Declare(Control* control, bool cleaned) {
    m_entries.push_back({[control](const Fields& fields) { ShowField(control, FieldAt<Path...>(fields)); },
                         [control](Fields& fields) { ReadField(control, FieldAt<Path...>(fields)); }, cleaned});
    return control;
  }

  std::vector<Entry> m_entries;
  std::map<Field, QWidget*> m_focus;
  Fields m_accepted{};
};

}  // namespace korvix
