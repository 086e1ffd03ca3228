/*
 * Builds the Text Window properties dialog from three stacked groups: the prefix and suffix, the
 * configuration with the default message and its colours, and the text attributes. Controls are
 * registered with m_table against TextWindowFields members as they are created. The text attribute
 * controls are instead built by AddTextAttributesGroup and registered afterwards by
 * DeclareTextAttributes. The fields are loaded last, and OK checks them through
 * CheckTextWindowFields.
 */
#include "ui/properties/text_window_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "properties/property_choices.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/value_groups.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Text Window Properties";
constexpr const char* kScreenTextGroup = "Screen Text";
constexpr const char* kConfigurationGroup = "Configuration";
constexpr const char* kPrefixLabel = "Prefix";
constexpr const char* kSuffixLabel = "Suffix";
constexpr const char* kIdLabelLabel = "Object ID Label";
constexpr const char* kMessageLabel = "Default Message";
constexpr const char* kMessageColorLabel = "Message Color";
constexpr const char* kOnLabel = "on";

using F = TextWindowFields;
using Id = TextWindowField;

}  // namespace

CTextWindowDlg::CTextWindowDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser,
                               const TextWindowFields& fields)
    : PropertyDialog(parent, messages, kCaption, kTextWindowHelpTopic) {
  auto* screentext = new QGroupBox(kScreenTextGroup, this);
  auto* screenform = new QFormLayout(screentext);
  // The prefix and suffix carry TextWindowField ids but, unlike the ID label, are not added as
  // cleaned fields.
  m_prefix = m_table.Add<&F::prefix>(new Latin1LineEdit(kLabelFieldLimit, screentext), Id::Prefix);
  m_suffix = m_table.Add<&F::suffix>(new Latin1LineEdit(kLabelFieldLimit, screentext), Id::Suffix);
  screenform->addRow(kPrefixLabel, m_prefix);
  screenform->addRow(kSuffixLabel, m_suffix);
  Body()->addWidget(screentext);

  auto* configuration = new QGroupBox(kConfigurationGroup, this);
  auto* configform = new QFormLayout(configuration);
  m_idlabel = m_table.AddCleaned<&F::idlabel>(new Latin1LineEdit(kLabelFieldLimit, configuration), Id::IdLabel);
  m_message = m_table.Add<&F::message>(new Latin1LineEdit(0, configuration));
  m_messagecolor = m_table.Add<&F::messagecolor>(new ColourSwatch(chooser, configuration));
  m_messagebgcolor = m_table.Add<&F::messagebgcolor>(new ColourSwatch(chooser, configuration));
  // The message colours share one form row, reading as text colour "on" background colour, with a
  // stretch keeping them to the left.
  auto* colours = new QHBoxLayout;
  colours->addWidget(m_messagecolor);
  colours->addWidget(new QLabel(kOnLabel, configuration));
  colours->addWidget(m_messagebgcolor);
  colours->addStretch(1);
  configform->addRow(kIdLabelLabel, m_idlabel);
  configform->addRow(kMessageLabel, m_message);
  configform->addRow(kMessageColorLabel, colours);
  Body()->addWidget(configuration);

  TextAttributeControls textattributes;
  // The group fills textattributes in place. Both width combos use kTextWindowMaxWidth as their
  // upper bound.
  Body()->addWidget(AddTextAttributesGroup(this, chooser, kTextWindowMaxWidth, kTextWindowMaxWidth, textattributes));
  // The attribute controls can be registered only after the group builder has created them.
  DeclareTextAttributes(m_table, textattributes);
  m_fontsize = textattributes.fontsize;
  m_fontcolor = textattributes.fontcolor;
  m_prefixwidth = textattributes.prefixwidth;
  m_suffixwidth = textattributes.suffixwidth;
  Body()->addStretch(1);
  // Load runs only after every control, the attribute controls included, is registered.
  m_table.Load(fields);
}

void CTextWindowDlg::OnOK() {
  EndChecked(m_table, [this](TextWindowFields& fields) { return CheckTextWindowFields(fields, Messages()); });
}

}  // namespace korvix
