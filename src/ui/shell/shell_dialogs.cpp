/*
 * Qt versions of the ShellDialogs questions. Each method runs a modal dialog or a QFileDialog or
 * QInputDialog static function and maps the answer onto the interface's return value. A cancel
 * becomes an empty path, SaveChoice::Cancel or false, as the interface requires.
 */
#include "ui/shell/shell_dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "ui/kit/latin1.h"
#include "ui/shell/about_dlg.h"
#include "ui/shell/new_in_version_dlg.h"
#include "ui/shell/software_update_dlg.h"

namespace korvix {

namespace {
constexpr char kProjectFilter[] = "Korvix Files (*.kvx)";
constexpr char kOpenCaption[] = "Open";
constexpr char kSaveAsCaption[] = "Save As";
constexpr char kProgramCaption[] = "Korvix";
constexpr char kSaveChangesText[] = "Save changes to %1?";
constexpr char kPasswordCaption[] = "Security Lock";
constexpr char kPasswordText[] = "This project is locked. Enter its password:";
}  // namespace

bool QtShellDialogs::OfferUpdate(QWidget* parent) {
  CSoftwareUpdateDlg dialog(parent);
  // Only the Install button accepts the dialog, so true means the user chose to install.
  return dialog.exec() == QDialog::Accepted;
}

void QtShellDialogs::ShowNewInVersion(QWidget* parent) {
  CNewInVersionDlg dialog(parent);
  dialog.exec();
}

void QtShellDialogs::ShowAbout(QWidget* parent, const std::string& versiontext) {
  CAboutDlg dialog(versiontext, parent);
  dialog.exec();
}

std::string QtShellDialogs::AskOpenFileName(QWidget* parent, const std::string& folder) {
  // QFileDialog returns an empty name on cancel, which passes through as the empty string the
  // interface promises.
  return FromQString(QFileDialog::getOpenFileName(parent, QString::fromLatin1(kOpenCaption), ToQString(folder),
                                                  QString::fromLatin1(kProjectFilter)));
}

std::string QtShellDialogs::AskSaveFileName(QWidget* parent, const std::string& suggested) {
  return FromQString(QFileDialog::getSaveFileName(parent, QString::fromLatin1(kSaveAsCaption), ToQString(suggested),
                                                  QString::fromLatin1(kProjectFilter)));
}

SaveChoice QtShellDialogs::AskSaveChanges(QWidget* parent, const std::string& projectname) {
  // %1 is filled with the project name.
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(kProgramCaption),
                  QString::fromLatin1(kSaveChangesText).arg(ToQString(projectname)),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  // A file may be named anything, tags included.
  box.setTextFormat(Qt::PlainText);
  // Pressing Enter chooses Yes, which saves.
  box.setDefaultButton(QMessageBox::Yes);
  const int answer = box.exec();
  if (answer == QMessageBox::Yes) return SaveChoice::Save;
  if (answer == QMessageBox::No) return SaveChoice::Discard;
  // Cancel, Escape and closing the box all give Cancel, so dismissing the box never discards
  // changes.
  return SaveChoice::Cancel;
}

bool QtShellDialogs::AskPassword(QWidget* parent, std::string& password) {
  bool ok = false;
  // Password mode hides the typed characters; the field starts empty.
  const QString text = QInputDialog::getText(parent, QString::fromLatin1(kPasswordCaption),
                                             QString::fromLatin1(kPasswordText), QLineEdit::Password, {}, &ok);
  // On cancel, the caller's password is left as it was.
  if (ok) password = FromQString(text);
  return ok;
}

}  // namespace korvix
