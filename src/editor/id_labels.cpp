/*
 * Checks whether an ID label is already borne and builds new labels. A label counts as taken when
 * LabelsEqual matches it against any labelled screen-object kind, any Variable or any Script.
 * MakeUniqueIdLabel counts up from 1 until a label is free, and Conditionals also block a number
 * only when the caller asks for that.
 */
#include "editor/id_labels.h"

#include "document/kind_traits.h"
#include "texts/label_texts.h"

namespace korvix {

namespace {

template <class List>
bool Carries(const List& list, const std::string& label) {
  for (const auto& record : list) {
    if (LabelsEqual(record.idlabel, label)) return true;
  }
  return false;
}

}  // namespace

bool IdLabelTaken(const CKorvixDoc& doc, const std::string& candidate) {
  bool taken = false;
  ForEachKind([&](auto tag) {
    // Kinds whose label prefix is empty carry no ID label, so their lists are never searched.
    if constexpr (!KindTraits<decltype(tag)::value>::kLabelPrefix.empty()) {
      taken = taken || Carries(ListOf<decltype(tag)::value>(doc), candidate);
    }
  });
  return taken || Carries(doc.m_variables, candidate) || Carries(doc.m_scripts, candidate);
}

std::string MakeUniqueIdLabel(const CKorvixDoc& doc, std::string_view prefix, ConditionalLabels conditionals) {
  // Example: with prefix "Lamp" and Lamp1 and Lamp2 already taken, the loop returns "Lamp3".
  for (long number = 1;; ++number) {
    std::string candidate = std::string(prefix) + std::to_string(number);
    if (IdLabelTaken(doc, candidate)) continue;
    if (conditionals == ConditionalLabels::Skipped && Carries(doc.m_conditionals, candidate)) continue;
    return candidate;
  }
}

}  // namespace korvix
