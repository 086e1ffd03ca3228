#pragma once

#include "recording/label_print.h"
#include "recording/label_print_queue.h"

namespace korvix {

// Labels drawn on `target` in the test's own process, as the label printing
// program draws them; a label under way cannot be given up.
class DrawnLabelPrinter final : public LabelJobPrinter {
public:
  explicit DrawnLabelPrinter(LabelPrintTarget& target) : m_target(target) {}

  void Print(const LabelJob& job) override {
    PrintLabel(m_target, job.printer, job.text, job.fontsize, job.barcode, job.barsize);
  }
  void GiveUp() override {}

private:
  LabelPrintTarget& m_target;
};

}  // namespace korvix
