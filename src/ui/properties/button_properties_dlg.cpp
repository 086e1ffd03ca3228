/*
 * Builds the "Button Properties" dialog for one sub button of a Button Array. A field table binds
 * each control to a member of ArrayButtonFields. The title and text colour sit in one group and
 * the action slot widget in another. The slot's parameter and second edits are registered as focus
 * targets and get focus selectors that run the slot's openers. OK checks the table's values with
 * CheckArrayButtonFields against the name list taken from the services.
 */
#include "ui/properties/button_properties_dlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "properties/property_choices.h"
#include "ui/kit/latin1_edits.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Button Properties";
constexpr const char* kTextGroup = "Text Attributes";
constexpr const char* kFunctionGroup = "Button Function";
constexpr const char* kTitleLabel = "Title";
constexpr const char* kColorLabel = "Color";

using F = ArrayButtonFields;

}  // namespace

CButtonPropertiesDlg::CButtonPropertiesDlg(QWidget* parent, const ColourChooser& chooser,
                                           const ArrayButtonFields& fields, const ActionSlotServices& services)
    : PropertyDialog(parent, services.messages, kCaption, kButtonArrayHelpTopic), m_namelist(services.namelist) {
  auto* text = new QGroupBox(kTextGroup, this);
  auto* textform = new QFormLayout(text);
  m_title = m_table.AddCleaned<&F::title>(new Latin1LineEdit(kLabelFieldLimit, text), ArrayButtonField::Title);
  m_textcolor = m_table.Add<&F::textcolor>(new ColourSwatch(chooser, text));
  textform->addRow(kTitleLabel, m_title);
  textform->addRow(kColorLabel, m_textcolor);
  Body()->addWidget(text);

  auto* function = new QGroupBox(kFunctionGroup, this);
  auto* functionlayout = new QVBoxLayout(function);
  // The slot starts empty and gets its values from m_table.Load at the end. Array numbering lists
  // every action code in its combo.
  m_slot = m_table.AddCleaned<&F::slot>(new ActionSlotWidget(this, OkButton(), ActionNumbering::Array, {}, services));
  // These focus entries let a refused check name the parameter or second edit inside the slot
  // widget, so the focus can return there.
  m_table.AddFocus(ArrayButtonField::Parameter, m_slot->FieldEdit(SlotField::Parameter));
  m_table.AddFocus(ArrayButtonField::Second, m_slot->FieldEdit(SlotField::Second));
  functionlayout->addWidget(m_slot);
  Body()->addWidget(function);
  Body()->addStretch(1);
  AddFocusSelector(m_slot->m_param, m_slot->ParameterOpener());
  AddFocusSelector(m_slot->m_second, m_slot->SecondOpener());
  // Load runs after every control is registered, so each one receives its value.
  m_table.Load(fields);
}

// The focus leaves the fields first, so that a refused selector field gets
// it back through the guard instead of opening its selector.
void CButtonPropertiesDlg::OnOK() {
  OkButton()->setFocus(Qt::OtherFocusReason);
  EndChecked(m_table,
             [this](ArrayButtonFields& fields) { return CheckArrayButtonFields(fields, m_namelist, Messages()); });
}

}  // namespace korvix
