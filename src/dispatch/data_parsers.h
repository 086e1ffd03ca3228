#pragma once

#include <string>

#include "document/korvix_doc.h"

namespace korvix {

// Data Parsers are kept in the project but not applied: no parser consumes
// a received line, so this always returns 0 and leaves the line alone.
int RunDataParser(CKorvixDoc& doc, std::string& line);

// Radio position reports ("$GPTLL" lines) are taken without effect.
void ParseTransponderReport(const std::string& line);

}  // namespace korvix
