/*
 * Opens the "Send Email" and "Print Label" dialogs over copies of an action's values, and writes
 * the edited values back only when the dialog returns Accepted. The Print Label path turns the
 * stored font and bar sizes into combo positions before the dialog and back into sizes after it,
 * passing `messages` to each conversion. The shorter overload offers the printers that
 * QPrinterInfo lists. Both dialogs get the document's name list from BuildNameList.
 */
#include "ui/properties/action_dialogs.h"

#include <QPrinterInfo>

#include "properties/name_list.h"
#include "recording/label_sizes.h"
#include "ui/kit/latin1.h"
#include "ui/properties/email_dlg.h"
#include "ui/properties/print_label_dlg.h"

namespace korvix {

bool EditEmailAction(QWidget* parent, MessageSink& messages, CKorvixDoc& doc, EmailReporter& reports,
                     std::string& address, std::string& text) {
  // The dialog starts from copies of `address` and `text`, so a cancel leaves the caller's strings
  // as they were.
  CEmailDlg dialog(parent, messages, doc, reports, EmailFields{address, text}, BuildNameList(doc));
  if (dialog.exec() != QDialog::Accepted) return false;
  const EmailFields fields = dialog.Fields();
  address = fields.address;
  text = fields.text;
  return true;
}

bool EditPrintLabelAction(QWidget* parent, MessageSink& messages, const CKorvixDoc& doc, PrintLabelAction& action) {
  return EditPrintLabelAction(parent, messages, doc, action, InstalledPrinterNames());
}

bool EditPrintLabelAction(QWidget* parent, MessageSink& messages, const CKorvixDoc& doc, PrintLabelAction& action,
                          const std::vector<std::string>& printers) {
  PrintLabelFields fields;
  fields.printer = action.printer;
  fields.text = action.text;
  fields.fontindex = FontSizeIndex(action.fontsize, messages);
  fields.barcode = action.barcode;
  fields.barindex = BarSizeIndex(action.barsize, messages);
  CPrintLabelDlg dialog(parent, messages, fields, BuildNameList(doc), printers);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Every field is taken back from the dialog, so the values loaded above are all replaced.
  fields = dialog.Fields();
  action.printer = fields.printer;
  action.text = fields.text;
  action.fontsize = FontSizeFromIndex(fields.fontindex, messages);
  action.barcode = fields.barcode;
  action.barsize = BarSizeFromIndex(fields.barindex, messages);
  return true;
}

std::vector<std::string> InstalledPrinterNames() {
  std::vector<std::string> names;
  // The order is the order QPrinterInfo reports; with no printer installed the list is empty.
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(FromQString(name));
  return names;
}

}  // namespace korvix
