/*
 * Checks that every property and settings dialog shows and reads back every member of its fields,
 * and that its check can put the focus on each field it refuses. ExpectDeclared compares the
 * leaves read from a dialog's table with the filled fields it was loaded with, then checks that
 * exactly the listed absent refusal values lack a focus control. Enumerator names are read from
 * the compiler's function signature so a failure names the field. ProbeDialog exercises
 * PropertyDialog's OK path on its own, and the fixture sends each screen object kind's fields
 * through its record's Store and Load so members the record drops are compared as defaults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "automation/step_codes.h"
#include "document/kind_traits.h"
#include "field_members.h"
#include "platform/testing/recording_message_sink.h"
#include "properties/button_array_properties.h"
#include "properties/chart_recorder_properties.h"
#include "properties/control_properties.h"
#include "properties/data_window_properties.h"
#include "properties/dual_hand_gauge_properties.h"
#include "properties/gauge_properties.h"
#include "properties/image_box_properties.h"
#include "properties/input_window_properties.h"
#include "properties/pi_controller_properties.h"
#include "properties/pivot_tracker_properties.h"
#include "properties/push_button_properties.h"
#include "properties/shared_checks.h"
#include "properties/state_properties.h"
#include "properties/text_box_properties.h"
#include "properties/text_window_properties.h"
#include "properties/wind_vane_properties.h"
#include "ui/automation/data_polling_dlg.h"
#include "ui/automation/run_loop_init_dlg.h"
#include "ui/automation/script_conditional_dlg.h"
#include "ui/automation/script_step_dlg.h"
#include "ui/automation/variable_dlg.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/button_properties_dlg.h"
#include "ui/properties/chart_recorder_dlg.h"
#include "ui/properties/data_window_dlg.h"
#include "ui/properties/dual_hand_gauge_dlg.h"
#include "ui/properties/email_dlg.h"
#include "ui/properties/email_server_dlg.h"
#include "ui/properties/event_counter_dlg.h"
#include "ui/properties/event_timer_dlg.h"
#include "ui/properties/gauge_dlg.h"
#include "ui/properties/image_box_dlg.h"
#include "ui/properties/input_window_dlg.h"
#include "ui/properties/pi_controller_dlg.h"
#include "ui/properties/pivot_tracker_dlg.h"
#include "ui/properties/print_label_dlg.h"
#include "ui/properties/property_dialog.h"
#include "ui/properties/push_button_dlg.h"
#include "ui/properties/rocker_switch_dlg.h"
#include "ui/properties/signal_lamp_dlg.h"
#include "ui/properties/slider_control_dlg.h"
#include "ui/properties/text_box_dlg.h"
#include "ui/properties/text_window_dlg.h"
#include "ui/properties/wind_vane_dlg.h"
#include "ui/recording/web_logging_dlg.h"

// Every member of every dialog's fields is declared once: a dialog loaded
// with every member away from its default shows each and reads each back,
// and every field its check can refuse has a control to take the focus.

namespace korvix {
namespace {

using fieldmembers::EnumeratorCount;
using fieldmembers::Filled;
using fieldmembers::Leaves;

// Cuts the value out of the GCC or Clang signature text: after "Value = ", whose length is 8, up
// to the next ';' or ']', so "[Value = ProbeField::Shown]" gives "ProbeField::Shown".
template <auto Value>
std::string EnumeratorName() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const std::size_t from = signature.find("Value = ") + 8;
  return std::string(signature.substr(from, signature.find_first_of(";]", from) - from));
}

// Expands 0..N-1 into one name each, so a name's index equals its enumerator's int value.
template <class Field, int... N>
std::vector<std::string> Names(std::integer_sequence<int, N...>) {
  return {EnumeratorName<static_cast<Field>(N)>()...};
}

// The fields a dialog's check can refuse are the values of its field enum,
// less those of a shared enum that name fields the dialog has not.
template <class Fields, class Field>
void ExpectEveryRefusalFocuses(const FieldTable<Fields, Field>& table, std::initializer_list<Field> absent) {
  constexpr int count = EnumeratorCount<Field>();
  static_assert(count > 0);
  // Every int from 0 to count-1 is cast to the enum, so the check covers the enum only when its
  // values run densely from zero.
  const std::vector<std::string> names = Names<Field>(std::make_integer_sequence<int, count>{});
  for (int value = 0; value < count; ++value) {
    const Field field = static_cast<Field>(value);
    const bool hasnone = std::find(absent.begin(), absent.end(), field) != absent.end();
    // Fails both ways: a refusable field with no control, and a listed absent field that has one.
    EXPECT_EQ(table.FocusOf(field) == nullptr, hasnone) << names[value];
  }
}

// Picks the refusal enum out of the FieldTable type a dialog's Table returns, so each absent list
// takes that enum's values in braces.
template <class Table>
struct RefusalOf;
template <class Fields, class Field>
struct RefusalOf<FieldTable<Fields, Field>> {
  using type = Field;
};
template <class Dialog>
using DialogRefusal = typename RefusalOf<std::remove_cvref_t<decltype(std::declval<const Dialog&>().Table())>>::type;

// `filled` was loaded into `dialog`; what `keep` stores of the fields must
// come back from the controls as it went in.
template <class Dialog, class Fields, class Keep = std::identity>
void ExpectDeclared(const Dialog& dialog, const Fields& filled,
                    std::initializer_list<DialogRefusal<Dialog>> absent = {}, Keep keep = {}) {
  // Leaves flattens both sides for a member-by-member comparison; keep applies to what the
  // controls read, as the caller applied it to the loaded fields.
  EXPECT_EQ(Leaves(keep(dialog.Table().Read())), Leaves(filled));
  ExpectEveryRefusalFocuses(dialog.Table(), absent);
}

// Only Shown gets a control; Unshown is a refusal with nowhere to put the focus.
enum class ProbeField { Shown, Unshown };
struct ProbeFields {
  std::string text;
};

// One field, shown back only as typed; its check trims it and refuses what
// the test says.
class ProbeDialog final : public PropertyDialog {
public:
  ProbeDialog(MessageSink& messages, std::optional<ProbeField> refused)
      : PropertyDialog(nullptr, messages, "Probe", "Probe.htm"), m_refused(refused) {
    m_edit = m_table.Add<&ProbeFields::text>(new Latin1LineEdit(10, this), ProbeField::Shown);
    Body()->addWidget(m_edit);
    // The spaces around x let the test tell the check's trimmed text from the control's own.
    m_table.Load({" x "});
  }
  // Returns the fields as the check left them, not as the controls hold them.
  ProbeFields Fields() const { return m_table.Accepted(); }

  Latin1LineEdit* m_edit;

private:
  void OnOK() override {
    // The lambda edits the read fields and names the field to refuse; an empty optional lets OK
    // accept.
    EndChecked(m_table, [this](ProbeFields& fields) {
      fields.text = TrimEntry(fields.text);
      return OkCheck<ProbeField>{m_refused};
    });
  }

  std::optional<ProbeField> m_refused;
  FieldTable<ProbeFields, ProbeField> m_table;
};

TEST(DialogOk, ARefusalFocusesItsFieldOrLeavesTheFocusAndOkStoresTheCheckedFields) {
  RecordingMessageSink messages;
  for (const std::optional<ProbeField> refused :
       {std::optional(ProbeField::Shown), std::optional(ProbeField::Unshown), std::optional<ProbeField>()}) {
    ProbeDialog dialog(messages, refused);
    dialog.show();
    // The focus starts on OK so the Unshown case can show that a refusal without a control leaves
    // it there.
    dialog.OkButton()->setFocus();
    dialog.OkButton()->click();
    // Any refusal keeps the dialog open; only an accepted one closes it.
    EXPECT_EQ(dialog.isVisible(), refused.has_value());
    if (refused == ProbeField::Shown) {
      EXPECT_EQ(dialog.focusWidget(), dialog.m_edit);
    } else if (refused == ProbeField::Unshown) {
      EXPECT_EQ(dialog.focusWidget(), dialog.OkButton());
    }
    if (!refused) {
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
      EXPECT_EQ(dialog.Fields().text, "x") << "the check's text, not the control's";
      EXPECT_EQ(dialog.m_edit->Text(), " x ");
    }
  }
}

class DialogFieldsRoundTrip : public ::testing::Test {
protected:
  // Loads the kind's dialog with every member filled.
  template <ScreenObjectKind K>
  void ExpectKindDeclared() {
    using enum ScreenObjectKind;
    using VF = ValueField;
    // The dialog is loaded with only what the kind's record keeps, and keep applies the same
    // filter to what it reads back.
    const auto fields = KeptByTheRecord<K>(Filled<typename PropertyKind<K>::Fields>());
    const auto keep = [](const auto& shown) { return KeptByTheRecord<K>(shown); };
    if constexpr (K == TextBox)
      ExpectDeclared(CTextBoxDlg(nullptr, messages, chooser, fields), fields, {}, keep);
    else if constexpr (K == ImageBox)
      ExpectDeclared(CImageBoxDlg(nullptr, messages, chooser, fields), fields, {}, keep);
    else if constexpr (K == DataWindow)
      ExpectDeclared(
          CDataWindowDlg(nullptr, messages, chooser, fields, names), fields,
          {VF::Title, VF::OutputLabel, VF::ScaleEnd, VF::ScaleStart, VF::WarnLevel, VF::FullData, VF::ZeroData}, keep);
    else if constexpr (K == TextWindow)
      ExpectDeclared(CTextWindowDlg(nullptr, messages, chooser, fields), fields, {}, keep);
    else if constexpr (K == InputWindow)
      ExpectDeclared(CInputWindowDlg(nullptr, chooser, fields, services), fields, {}, keep);
    else if constexpr (K == LevelGauge)
      ExpectDeclared(CLevelGaugeDlg(nullptr, messages, chooser, fields, names), fields,
                     {VF::Prefix, VF::Suffix, VF::HighTrip, VF::LowTrip, VF::WarnLevel, VF::FullData, VF::ZeroData},
                     keep);
    else if constexpr (K == DialGauge)
      ExpectDeclared(CDialGaugeDlg(nullptr, messages, chooser, fields, names), fields, kGaugeAbsent, keep);
    else if constexpr (K == MeterGauge)
      ExpectDeclared(CMeterGaugeDlg(nullptr, messages, chooser, fields, names), fields, kGaugeAbsent, keep);
    else if constexpr (K == VerticalGauge)
      ExpectDeclared(CVertGaugeDlg(nullptr, messages, chooser, fields, names), fields, kGaugeAbsent, keep);
    else if constexpr (K == HorizontalGauge)
      ExpectDeclared(CHorzGaugeDlg(nullptr, messages, chooser, fields, names), fields, kGaugeAbsent, keep);
    else if constexpr (K == DualHandGauge)
      ExpectDeclared(CDualHandGaugeDlg(nullptr, messages, chooser, fields, names), fields,
                     {VF::Prefix, VF::Suffix, VF::HighTrip, VF::LowTrip, VF::ScaleEnd, VF::ScaleStart, VF::WarnLevel,
                      VF::FullData, VF::ZeroData},
                     keep);
    else if constexpr (K == WindVane)
      ExpectDeclared(CWindVaneDlg(nullptr, messages, chooser, fields, names), fields,
                     {VF::Prefix, VF::Suffix, VF::Multiplier, VF::Offset, VF::LookupTable, VF::Formula, VF::HighTrip,
                      VF::LowTrip, VF::ScaleEnd, VF::ScaleStart, VF::WarnLevel},
                     keep);
    else if constexpr (K == PivotTracker)
      ExpectDeclared(CPivotTrackerDlg(nullptr, messages, chooser, fields, names), fields, {}, keep);
    else if constexpr (K == SignalLamp)
      ExpectDeclared(CSignalLampDlg(nullptr, messages, chooser, fields), fields, {StateObjectField::ResetValue}, keep);
    else if constexpr (K == EventCounter)
      ExpectDeclared(CEventCounterDlg(nullptr, messages, chooser, fields), fields, {}, keep);
    else if constexpr (K == EventTimer)
      ExpectDeclared(CEventTimerDlg(nullptr, messages, chooser, fields), fields, {}, keep);
    else if constexpr (K == PushButton)
      ExpectDeclared(CPushButtonDlg(nullptr, chooser, fields, services), fields, {}, keep);
    else if constexpr (K == RockerSwitch)
      ExpectDeclared(CRockerSwitchDlg(nullptr, messages, chooser, fields, names), fields, {}, keep);
    else if constexpr (K == SliderControl)
      ExpectDeclared(CSliderControlDlg(nullptr, messages, chooser, fields, names), fields, {}, keep);
    else
      ExpectDeclared(CPIControllerDlg(nullptr, messages, chooser, fields, names), fields, {}, keep);
  }

  // What the kind's record keeps of `fields`: a member it does not keep
  // comes back as its default, and its dialog need not show it.
  template <ScreenObjectKind K>
  static typename PropertyKind<K>::Fields KeptByTheRecord(const typename PropertyKind<K>::Fields& fields) {
    // A value-initialized record, so a member Store does not write comes back from Load as its
    // default.
    RecordOf<K> record{};
    PropertyKind<K>::Store(fields, record);
    return PropertyKind<K>::Load(record);
  }

  // A sub button's dialog edits one button of the array.
  void ExpectArrayButtonDeclared() {
    const auto button = Filled<ArrayButtonFields>();
    ExpectDeclared(CButtonPropertiesDlg(nullptr, chooser, button, services), button);
  }

  // The scan rate and the span are texts that only "Close" reads, so the
  // recorder's settings are compared as "Close" accepted them.
  void ExpectChartRecorderDeclared() {
    auto settings = Filled<ChartRecorderSettings>();
    // The scan rate and span take limit values, which the test expects Close to accept once and
    // return unchanged.
    settings.scanrate = kMinChartScanRate;
    settings.span = kMaxChartSpan;
    CChartRecorderDlg dialog(nullptr, messages, chooser, settings);
    dialog.accept();
    ASSERT_EQ(dialog.m_accepted, 1);
    EXPECT_EQ(Leaves(dialog.Settings()), Leaves(settings));
    ExpectEveryRefusalFocuses(dialog.Table(), {});
  }

  // The absent refusals shared by the dial, meter, vertical and horizontal gauges.
  static constexpr std::initializer_list<ValueField> kGaugeAbsent = {ValueField::Prefix,   ValueField::Suffix,
                                                                     ValueField::HighTrip, ValueField::LowTrip,
                                                                     ValueField::FullData, ValueField::ZeroData};

  CKorvixDoc doc;
  RecordingMessageSink messages;
  // The colour chooser always answers with no colour.
  ColourChooser chooser = [](QWidget*, int) { return std::optional<int>{}; };
  // A reporter that sends nothing and reports no send in flight.
  struct : EmailReporter {
    void SendEmailReport(const std::string&, const std::string&) override {}
    int SendsInFlight() const override { return 0; }
  } reports;
  // Two names, one per line, for the dialogs that list them.
  std::string names = "t1\nt2\n";
  ActionSlotServices services{messages, doc, reports, names};
};

TEST_F(DialogFieldsRoundTrip, EveryKindsDialogDeclaresEveryField) {
  int kinds = 0;
  // ButtonArray and ChartRecorder have their own checks; every other kind goes through
  // ExpectKindDeclared.
  ForEachKind([&](auto tag) {
    constexpr ScreenObjectKind kind = decltype(tag)::value;
    SCOPED_TRACE(KindIndex(kind));
    if constexpr (kind == ScreenObjectKind::ButtonArray)
      ExpectArrayButtonDeclared();
    else if constexpr (kind == ScreenObjectKind::ChartRecorder)
      ExpectChartRecorderDeclared();
    else
      ExpectKindDeclared<kind>();
    ++kinds;
  });
  // Matching kObjectKindCount shows ForEachKind visited each kind once.
  EXPECT_EQ(kinds, kObjectKindCount);
}

TEST_F(DialogFieldsRoundTrip, EverySettingsDialogDeclaresEveryField) {
  const auto server = Filled<EmailServerFields>();
  ExpectDeclared(CEmailServerDlg(nullptr, messages, server), server);

  const auto email = Filled<EmailFields>();
  ExpectDeclared(CEmailDlg(nullptr, messages, doc, reports, email, names), email);

  auto label = Filled<PrintLabelFields>();
  label.printer.clear();
  ExpectDeclared(CPrintLabelDlg(nullptr, messages, label, names, std::vector<std::string>{}), label);

  const auto polling = Filled<PollingFields>();
  ExpectDeclared(CDataPollingDlg(nullptr, messages, polling), polling);

  const auto init = Filled<RunLoopInitFields>();
  ExpectDeclared(CRunLoopInitDlg(nullptr, messages, init, names), init);

  const auto variable = Filled<VariableFields>();
  ExpectDeclared(CVariableDlg(nullptr, messages, doc, 0, variable), variable);

  const auto step = Filled<ScriptStepFields>();
  // The step dialog's None value names no field, so it alone may lack a control.
  ExpectDeclared(CScriptStepDlg(nullptr, messages, chooser, kStepShowMessage, step, names), step, {StepDlgField::None});

  // The conditional dialog edits one string rather than a fields struct.
  const auto condition = Filled<std::string>();
  ExpectDeclared(CScriptConditionalDlg(nullptr, messages, "If", condition, names), condition);

  const auto web = Filled<WebLoggingFields>();
  ExpectDeclared(CWebLoggingDlg(nullptr, messages, chooser, web, FtpSettingsTrial{}), web);
}

}  // namespace
}  // namespace korvix
