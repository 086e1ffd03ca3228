#pragma once

#include <string>
#include <string_view>

#include "document/korvix_doc.h"

namespace korvix {

// Whether the Conditionals' labels block a number too; new Variables and
// Conditionals skip them.
enum class ConditionalLabels { Ignored, Skipped };

// The prefix followed by the smallest number from 1 up that gives a label
// no labelled screen object, Variable or Script carries. Labels compare as
// every uniqueness check and the run time compare them (blanks removed,
// case folded), so that what is offered is never refused as taken.
std::string MakeUniqueIdLabel(const CKorvixDoc& doc, std::string_view prefix,
                              ConditionalLabels conditionals = ConditionalLabels::Ignored);

// True when one of the items that MakeUniqueIdLabel searches carries it.
bool IdLabelTaken(const CKorvixDoc& doc, const std::string& label);

}  // namespace korvix
