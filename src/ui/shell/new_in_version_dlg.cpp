/*
 * Builds the release-notes dialog. Each paragraph from NewInVersionParagraphs becomes its own
 * label, and the labels are stacked above a single OK button that accepts the dialog. The help
 * page is tied to the dialog.
 */
#include "ui/shell/new_in_version_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/new_in_version.h"
#include "ui/kit/latin1.h"
#include "ui/shell/help.h"

namespace korvix {

namespace {
constexpr char kHelpPage[] = "New_in_this_Version.html";
constexpr int kTextWidth = 460;
}  // namespace

CNewInVersionDlg::CNewInVersionDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromLatin1(kNewInVersionCaption));
  auto* layout = new QVBoxLayout(this);
  for (const std::string& paragraph : NewInVersionParagraphs()) {
    auto* text = new QLabel(ToQString(paragraph), this);
    // Plain text means any angle brackets in a paragraph are shown as they are, not read as
    // markup.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    // Gives each wrapped paragraph a minimum line width of 460 pixels to break its text at.
    text->setMinimumWidth(kTextWidth);
    layout->addWidget(text);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  AddHelpKey(this, kHelpPage);
}

}  // namespace korvix
