// The label printing program: prints the one label its arguments describe
// and ends. The program prints each label in a process of this, which a
// quit can end whatever the print system does (see LabelPrintProcess).

#include <QGuiApplication>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

#include <optional>
#include <string>
#include <vector>

#include "qtdraw/printer_label_target.h"
#include "recording/label_print.h"
#include "recording/label_print_process.h"

namespace {

constexpr int kNoLabel = 2;

}  // namespace

int main(int argc, char* argv[]) {
  // A label stuck in a silent print system must not outlive a program that
  // crashed; the parent that is already gone leaves us to init.
  const pid_t parent = ::getppid();
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) return kNoLabel;
  const std::optional<korvix::LabelJob> job = korvix::LabelJobFromArguments({argv + 1, argv + argc});
  if (!job) return kNoLabel;
  // Nothing is shown, and Qt must not take the label's words for options
  // of its own.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtargc = 1;
  QGuiApplication app(qtargc, argv);
  korvix::QtPrinterLabelTarget target;
  korvix::PrintLabel(target, job->printer, job->text, job->fontsize, job->barcode, job->barsize);
  return 0;
}
