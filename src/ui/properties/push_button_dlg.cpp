/*
 * Builds the push button property dialog. It holds a screen text group with the title, size and
 * colour, then two function groups of the same shape, one for press and one for release. Each
 * function group has an action slot widget with a "remain depressed" check box beneath it. Every
 * control is registered in m_table against a PushButtonFields member. The table loads the given
 * fields once all controls are registered, and it checks them on OK.
 */
#include "ui/properties/push_button_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "properties/property_choices.h"
#include "ui/kit/latin1_edits.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Push Button Properties";
constexpr const char* kScreenTextGroup = "Screen Text";
constexpr const char* kPressGroup = "Press-Button Function";
constexpr const char* kReleaseGroup = "Release-Button Function";
constexpr const char* kTitleLabel = "Title";
constexpr const char* kSizeLabel = "Size";
constexpr const char* kColorLabel = "Color";
constexpr const char* kHoldsLabel = "Remain depressed until function has completed";

using F = PushButtonFields;
using Id = PushButtonField;

}  // namespace

CPushButtonDlg::CPushButtonDlg(QWidget* parent, const ColourChooser& chooser, const PushButtonFields& fields,
                               const ActionSlotServices& services)
    : PropertyDialog(parent, services.messages, kCaption, kPushButtonHelpTopic), m_namelist(services.namelist) {
  auto* screentext = new QGroupBox(kScreenTextGroup, this);
  auto* screenform = new QFormLayout(screentext);
  // The title edit takes at most kLabelFieldLimit characters, and Id::Title lets the table address
  // this control by field.
  m_title = m_table.Add<&F::title>(new Latin1LineEdit(kLabelFieldLimit, screentext), Id::Title);
  m_fontsize = m_table.Add<&F::fontsize>(new QComboBox(screentext));
  FillFontSizeCombo(m_fontsize, -1);
  m_textcolor = m_table.Add<&F::textcolor>(new ColourSwatch(chooser, screentext));
  screenform->addRow(kTitleLabel, m_title);
  screenform->addRow(kSizeLabel, m_fontsize);
  screenform->addRow(kColorLabel, m_textcolor);
  Body()->addWidget(screentext);

  // Builds one function group and returns its slot widget. The check box goes back through
  // holdsbox so the caller can register it just after the widget. The widget's parameter and
  // second edits each get a focus selector that opens the matching chooser.
  const auto function = [&](const char* caption, QCheckBox*& holdsbox) {
    auto* group = new QGroupBox(caption, this);
    auto* layout = new QVBoxLayout(group);
    auto* widget = new ActionSlotWidget(this, OkButton(), ActionNumbering::Control, {}, services);
    holdsbox = new QCheckBox(kHoldsLabel, group);
    layout->addWidget(widget);
    layout->addWidget(holdsbox);
    Body()->addWidget(group);
    AddFocusSelector(widget->m_param, widget->ParameterOpener());
    AddFocusSelector(widget->m_second, widget->SecondOpener());
    return widget;
  };
  // The slot is registered with AddCleaned. Its parameter and second edits are then added as focus
  // targets under their own field ids, and the same is done for release.
  m_press = m_table.AddCleaned<&F::press>(function(kPressGroup, m_pressholds));
  m_table.Add<&F::pressholds>(m_pressholds);
  m_table.AddFocus(Id::PressParameter, m_press->FieldEdit(SlotField::Parameter));
  m_table.AddFocus(Id::PressSecond, m_press->FieldEdit(SlotField::Second));
  m_release = m_table.AddCleaned<&F::release>(function(kReleaseGroup, m_releaseholds));
  m_table.Add<&F::releaseholds>(m_releaseholds);
  m_table.AddFocus(Id::ReleaseParameter, m_release->FieldEdit(SlotField::Parameter));
  m_table.AddFocus(Id::ReleaseSecond, m_release->FieldEdit(SlotField::Second));
  Body()->addStretch(1);
  // The load comes last, after every control is registered, so that each control receives its
  // value.
  m_table.Load(fields);
}

// The focus leaves the fields first, so that a refused selector field gets
// it back through the guard instead of opening its selector.
void CPushButtonDlg::OnOK() {
  // The check runs against the name list copied from the services at construction, and its
  // messages go to the dialog's sink.
  OkButton()->setFocus(Qt::OtherFocusReason);
  EndChecked(m_table,
             [this](PushButtonFields& fields) { return CheckPushButtonFields(fields, m_namelist, Messages()); });
}

}  // namespace korvix
