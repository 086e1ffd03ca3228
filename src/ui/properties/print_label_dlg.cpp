/*
 * Builds the print label dialog. It has a printer combo filled from the caller's printer list,
 * font and bar size combos, a barcode edit, a multi-line label text, and buttons that insert a
 * global variable or an ID label reference. Every field except the printer is bound through
 * m_table; the printer is read straight from its combo in Fields(). An event filter records which
 * of the two text fields had the focus last, and both buttons insert into that field.
 */
#include "ui/properties/print_label_dlg.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "recording/label_sizes.h"
#include "ui/kit/dialog_units.h"
#include "ui/kit/latin1.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/selector_fields.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Print Label Properties";
constexpr const char* kPrinterLabel = "Printer";
constexpr const char* kFontSizeLabel = "Font Size";
constexpr const char* kPointText = "point";
constexpr const char* kBarcodeLabel = "Barcode";
constexpr const char* kBarSizeLabel = "Bar Size";
constexpr const char* kMilsText = "mils";
constexpr const char* kTextGroup = "Type in the label text including variables if needed:";
constexpr const char* kGlobalsText = "Global Variables";
constexpr const char* kLabelsText = "Object ID Labels";
// The initial size is given in dialog units, so it scales with the dialog's font.
constexpr int kWidthUnits = 316;
constexpr int kHeightUnits = 173;
// kLabelFontSizes holds tenths of a point. Integer division shows 120 as "12" and drops any
// fraction, so 105 shows as "10".
constexpr int kTenthsPerPoint = 10;

using F = PrintLabelFields;

}  // namespace

CPrintLabelDlg::CPrintLabelDlg(QWidget* parent, MessageSink& messages, const PrintLabelFields& fields,
                               std::string namelist, const std::vector<std::string>& printers)
    : PropertyDialog(parent, messages, kCaption, kPrintLabelHelpTopic),
      m_namelist(std::move(namelist)),
      m_storedprinter(fields.printer) {
  // A print label action offers no Delete, so the frame's button is hidden.
  DeleteButton()->hide();
  auto* grid = new QGridLayout;
  m_printer = new QComboBox(this);
  for (const std::string& printer : printers) m_printer->addItem(ToQString(printer));
  // FindPrinterEntry maps the stored name to its place in the list. When it gives -1, the combo
  // shows nothing and Fields() falls back to the stored name.
  m_printer->setCurrentIndex(FindPrinterEntry(printers, fields.printer));
  m_fontsize = m_table.Add<&F::fontindex>(new QComboBox(this));
  for (int size : kLabelFontSizes) m_fontsize->addItem(QString::number(size / kTenthsPerPoint));
  m_barcode = m_table.Add<&F::barcode>(new Latin1LineEdit(kBarcodeLimit, this), PrintLabelField::Barcode);
  m_barsize = m_table.Add<&F::barindex>(new QComboBox(this));
  for (int size : kLabelBarSizes) m_barsize->addItem(QString::number(size));
  grid->addWidget(new QLabel(kPrinterLabel, this), 0, 0);
  grid->addWidget(m_printer, 0, 1);
  grid->addWidget(new QLabel(kFontSizeLabel, this), 0, 2);
  grid->addWidget(m_fontsize, 0, 3);
  grid->addWidget(new QLabel(kPointText, this), 0, 4);
  grid->addWidget(new QLabel(kBarcodeLabel, this), 1, 0);
  grid->addWidget(m_barcode, 1, 1);
  grid->addWidget(new QLabel(kBarSizeLabel, this), 1, 2);
  grid->addWidget(m_barsize, 1, 3);
  grid->addWidget(new QLabel(kMilsText, this), 1, 4);
  grid->setColumnStretch(1, 1);
  Body()->addLayout(grid);

  auto* group = new QGroupBox(kTextGroup, this);
  auto* grouplayout = new QVBoxLayout(group);
  m_text = m_table.AddCleaned<&F::text>(new Latin1TextEdit(group), PrintLabelField::Text);
  grouplayout->addWidget(m_text);
  Body()->addWidget(group, 1);

  auto* row = new QHBoxLayout;
  // Side buttons never become the default, so Enter in the barcode edit still reaches OK.
  m_globals = AddSideButton(kGlobalsText, this, row);
  m_labels = AddSideButton(kLabelsText, this, row);
  row->addStretch(1);
  Body()->addLayout(row);
  m_table.Load(fields);

  // Clicking Globals or Labels moves the focus onto the button, so the insertion target has to be
  // remembered from the last focus-in. It starts on the label text.
  m_lastfield = m_text;
  m_text->installEventFilter(this);
  m_barcode->installEventFilter(this);
  connect(m_globals, &QPushButton::clicked, this, [this] { ShowGlobalVariables(this, m_lastfield); });
  connect(m_labels, &QPushButton::clicked, this, [this] { InsertLabelReference(m_lastfield, m_namelist); });
  resize(DialogUnitsX(this, kWidthUnits), DialogUnitsY(this, kHeightUnits));
}

bool CPrintLabelDlg::eventFilter(QObject* watched, QEvent* event) {
  // Only the two text fields update the target; focus on any other widget, the buttons included,
  // leaves it as it was. The event then still goes on to the base filter.
  if (event->type() == QEvent::FocusIn && (watched == m_text || watched == m_barcode))
    m_lastfield = static_cast<QWidget*>(watched);
  return PropertyDialog::eventFilter(watched, event);
}

PrintLabelFields CPrintLabelDlg::Fields() const {
  PrintLabelFields fields = m_table.Accepted();
  // An index of -1 means no printer in the combo is chosen, so the name loaded with the fields is
  // kept.
  fields.printer = m_printer->currentIndex() >= 0 ? FromQString(m_printer->currentText()) : m_storedprinter;
  return fields;
}

void CPrintLabelDlg::OnOK() {
  EndChecked(m_table,
             [this](PrintLabelFields& fields) { return CheckPrintLabelFields(fields, m_namelist, Messages()); });
}

}  // namespace korvix
