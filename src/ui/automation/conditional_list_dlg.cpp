/*
 * Builds the Conditional List window from the shared list editor window and adds Export and Import
 * buttons that set this dialog's own request flags.
 */
#include "ui/automation/conditional_list_dlg.h"

#include "automationedit/conditional_properties.h"

namespace korvix {

namespace {
constexpr char kCaption[] = "Conditional List";
}  // namespace

CConditionalListDlg::CConditionalListDlg(QWidget* mainwindow)
    : ListEditorDialog(mainwindow, kCaption, kConditionalHelpTopic) {
  AddTextFileButtons(m_exportrequest, m_importrequest);
}

}  // namespace korvix
