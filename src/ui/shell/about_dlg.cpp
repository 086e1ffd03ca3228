/*
 * Builds the About box: a caption, a label reading the version prefix followed by the given text,
 * an OK button that accepts the dialog, and the help key tied to the About page.
 */
#include "ui/shell/about_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/kit/latin1.h"
#include "ui/shell/help.h"

namespace korvix {

namespace {
constexpr char kCaption[] = "About Korvix";
constexpr char kVersionPrefix[] = "Korvix Version ";
constexpr char kHelpPage[] = "About_Korvix.html";
}  // namespace

CAboutDlg::CAboutDlg(const std::string& versiontext, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromLatin1(kCaption));
  auto* layout = new QVBoxLayout(this);
  // The prefix and the caller's text are joined as std::string before conversion.
  auto* text = new QLabel(ToQString(kVersionPrefix + versiontext), this);
  // The object name lets code find the version label by name.
  text->setObjectName(QStringLiteral("version"));
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  AddHelpKey(this, kHelpPage);
}

}  // namespace korvix
