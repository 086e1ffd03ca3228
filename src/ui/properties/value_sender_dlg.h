#pragma once

#include <initializer_list>
#include <string>

#include "ui/properties/colour_swatch.h"
#include "ui/properties/property_dialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;

namespace korvix {

class Latin1LineEdit;

// The Rocker Switch and Slider Control dialogs: both show a title, start
// from a value or from a module's answer, and send to and report through two
// ID Labels; each adds its own communications and function groups. The
// groups are built in the order they are laid out, so the tab order follows
// the columns.
class ValueSenderDlg : public PropertyDialog {
  Q_OBJECT

public:
  Latin1LineEdit* m_title;
  QComboBox* m_fontsize;
  ColourSwatch* m_textcolor;
  QButtonGroup* m_initmode;
  Latin1LineEdit* m_startvalue;
  Latin1LineEdit* m_getcommand;
  QComboBox* m_valuetype;
  QCheckBox* m_responseexpected = nullptr;
  Latin1LineEdit* m_responseto = nullptr;
  Latin1LineEdit* m_sendvalueto = nullptr;

protected:
  // "Screen Text" and "Initialization", with one start radio per `initmodes`.
  ValueSenderDlg(QWidget* parent, MessageSink& messages, const char* caption, const char* helptopic,
                 const ColourChooser& chooser, std::initializer_list<const char*> initmodes);

  // The two ID Labels, each with its selector, once the communications
  // group is built.
  void AddMonitoringGroup(const char* caption, const std::string& namelist);
  // `communications`, which holds `m_responseexpected`, below the opening
  // groups; the ID Labels and then `right` beside them. The enables follow
  // the start and the response setting from here on.
  void LayOut(QGroupBox* communications, std::initializer_list<QWidget*> right);

  // The fields that both dialogs show, once the ID Labels are built.
  template <class Fields, class Field>
  void DeclareShared(FieldTable<Fields, Field>& table) const {
    table.template Add<&Fields::title>(m_title, Field::Title);
    table.template Add<&Fields::fontsize>(m_fontsize);
    table.template Add<&Fields::textcolor>(m_textcolor);
    table.template Add<&Fields::initmode>(m_initmode);
    table.template AddCleaned<&Fields::startvalue>(m_startvalue, Field::StartValue);
    table.template AddCleaned<&Fields::getcommand>(m_getcommand, Field::GetCommand);
    table.template Add<&Fields::valuetype>(m_valuetype);
    table.template Add<&Fields::responseexpected>(m_responseexpected);
    table.template AddCleaned<&Fields::responseto>(m_responseto, Field::ResponseTo);
    table.template AddCleaned<&Fields::sendvalueto>(m_sendvalueto, Field::SendValueTo);
  }

private:
  // Only the fields that the chosen start and the response setting use can
  // be edited.
  void EnableControls();

  QGroupBox* m_screentext;
  QGroupBox* m_initialization;
  QGroupBox* m_monitoring = nullptr;
};

}  // namespace korvix
