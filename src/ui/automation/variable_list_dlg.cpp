/*
 * A plain list editor dialog captioned Variable List over the main window, with its own help page.
 */
#include "ui/automation/variable_list_dlg.h"

namespace korvix {

namespace {
constexpr char kCaption[] = "Variable List";
constexpr char kHelpPage[] = "LocalVariable.htm";
}  // namespace

CVariableListDlg::CVariableListDlg(QWidget* mainwindow) : ListEditorDialog(mainwindow, kCaption, kHelpPage) {}

}  // namespace korvix
