#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "automation/step_codes.h"
#include "document/archive.h"
#include "document/kind_traits.h"
#include "document/project_writer.h"
#include "document/record_layouts.h"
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
#include "properties/state_properties.h"
#include "properties/text_box_properties.h"
#include "properties/text_window_properties.h"
#include "properties/wind_vane_properties.h"
#include "ui/automation/data_polling_dlg.h"
#include "ui/automation/run_loop_init_dlg.h"
#include "ui/automation/script_conditional_dlg.h"
#include "ui/automation/script_step_dlg.h"
#include "ui/automation/variable_dlg.h"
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
#include "ui/properties/push_button_dlg.h"
#include "ui/properties/rocker_switch_dlg.h"
#include "ui/properties/signal_lamp_dlg.h"
#include "ui/properties/slider_control_dlg.h"
#include "ui/properties/text_box_dlg.h"
#include "ui/properties/text_window_dlg.h"
#include "ui/properties/wind_vane_dlg.h"
#include "ui/recording/web_logging_dlg.h"

// Every declared field of every property dialog shows what it loaded and
// gives it back unchanged: a record filled field by field goes through its
// dialog untouched and is stored back, and must come out as the same bytes
// as the record stored straight from its loaded fields.

namespace korvix {
namespace {

// Gives every stored field of a record a value: numbers that take turns at
// 1 and 0, which every check box, radio pair and combo can show, and texts
// that all differ.
class Filler {
public:
  explicit Filler(CKorvixDoc& doc) : m_doc(doc) {}

  CKorvixDoc& Doc() { return m_doc; }

  void Int(int& v) { v = 1 - Next() % 2; }
  void Dword(std::uint32_t& v) { v = static_cast<std::uint32_t>(1 - Next() % 2); }
  void Double(double& v) { v = 1.25 + Next() % 3; }
  void Text(std::string& v) { v = "t" + std::to_string(Next()); }
  void Password(std::string& v) { Text(v); }
  template <std::size_t N>
  void Block(std::array<std::uint8_t, N>&) {}
  void RectBlock(Rect&) {}
  void ColumnWidths(std::array<int, kLogColumnCount>&) {}
  void WidthFactor(double& v, double) { Double(v); }
  void HeightFactor(double& v, double, double) { Double(v); }
  template <class L>
  void Count(L&, const char*) {}
  template <class L>
  void List(L&) {}

private:
  int Next() { return m_next++; }

  CKorvixDoc& m_doc;
  int m_next = 0;
};

// A face with no tick marks offers no sub marks, so a filled record has
// tick marks wherever it has sub marks.
template <class Fields>
void GiveSubMarksTheirTicks(Fields& fields) {
  if constexpr (requires { fields.tickmarks + fields.submarks; }) {
    fields.tickmarks = 1;
    fields.submarks = 1;
  }
}

class DialogFieldsRoundTrip : public ::testing::Test {
protected:
  template <class Record>
  Record Filled() {
    Record record{};
    Filler filler(doc);
    Layout(filler, record);
    return record;
  }

  template <class Record>
  std::string Bytes(Record record) {
    ArchiveWriter out;
    ProjectWriter writer(out, doc);
    Layout(writer, record);
    return out.TakeData();
  }

  template <class Dialog, class... Args>
  static auto FieldsOf(Args&&... args) {
    Dialog dialog(std::forward<Args>(args)...);
    return dialog.Fields();
  }

  template <ScreenObjectKind K>
  typename PropertyKind<K>::Fields ThroughDialog(const typename PropertyKind<K>::Fields& fields) {
    using enum ScreenObjectKind;
    if constexpr (K == TextBox)
      return FieldsOf<CTextBoxDlg>(nullptr, messages, chooser, fields);
    else if constexpr (K == ImageBox)
      return FieldsOf<CImageBoxDlg>(nullptr, messages, chooser, fields);
    else if constexpr (K == DataWindow)
      return FieldsOf<CDataWindowDlg>(nullptr, messages, chooser, fields, names);
    else if constexpr (K == TextWindow)
      return FieldsOf<CTextWindowDlg>(nullptr, messages, chooser, fields);
    else if constexpr (K == InputWindow)
      return FieldsOf<CInputWindowDlg>(nullptr, chooser, fields, services);
    else if constexpr (K == LevelGauge)
      return FieldsOf<CLevelGaugeDlg>(nullptr, messages, chooser, fields, names);
    else if constexpr (K == DialGauge)
      return FieldsOf<CDialGaugeDlg>(nullptr, messages, chooser, fields, names);
    else if constexpr (K == MeterGauge)
      return FieldsOf<CMeterGaugeDlg>(nullptr, messages, chooser, fields, names);
    else if constexpr (K == VerticalGauge)
      return FieldsOf<CVertGaugeDlg>(nullptr, messages, chooser, fields, names);
    else if constexpr (K == HorizontalGauge)
      return FieldsOf<CHorzGaugeDlg>(nullptr, messages, chooser, fields, names);
    else if constexpr (K == DualHandGauge)
      return FieldsOf<CDualHandGaugeDlg>(nullptr, messages, chooser, fields, names);
    else if constexpr (K == WindVane)
      return FieldsOf<CWindVaneDlg>(nullptr, messages, chooser, fields, names);
    else if constexpr (K == PivotTracker)
      return FieldsOf<CPivotTrackerDlg>(nullptr, messages, chooser, names, fields);
    else if constexpr (K == SignalLamp)
      return FieldsOf<CSignalLampDlg>(nullptr, messages, chooser, fields);
    else if constexpr (K == EventCounter)
      return FieldsOf<CEventCounterDlg>(nullptr, messages, chooser, fields);
    else if constexpr (K == EventTimer)
      return FieldsOf<CEventTimerDlg>(nullptr, messages, chooser, fields);
    else if constexpr (K == PushButton)
      return FieldsOf<CPushButtonDlg>(nullptr, chooser, fields, services);
    else if constexpr (K == RockerSwitch)
      return FieldsOf<CRockerSwitchDlg>(nullptr, messages, chooser, names, fields);
    else if constexpr (K == SliderControl)
      return FieldsOf<CSliderControlDlg>(nullptr, messages, chooser, names, fields);
    else
      return FieldsOf<CPIControllerDlg>(nullptr, messages, chooser, names, fields);
  }

  template <ScreenObjectKind K>
  void ExpectRoundTrip() {
    RecordOf<K> record = Filled<RecordOf<K>>();
    typename PropertyKind<K>::Fields filled = PropertyKind<K>::Load(record);
    GiveSubMarksTheirTicks(filled);
    PropertyKind<K>::Store(filled, record);
    RecordOf<K> stored = record;
    PropertyKind<K>::Store(PropertyKind<K>::Load(record), stored);
    RecordOf<K> throughdialog = record;
    PropertyKind<K>::Store(ThroughDialog<K>(PropertyKind<K>::Load(record)), throughdialog);
    EXPECT_EQ(Bytes(throughdialog), Bytes(stored));
  }

  // A sub button's dialog edits one button of the array.
  void ExpectButtonRoundTrip() {
    const ButtonArrayButton button = Filled<ButtonArrayButton>();
    ButtonArrayButton stored = button;
    StoreArrayButtonFields(LoadArrayButtonFields(button), stored);
    ButtonArrayButton throughdialog = button;
    StoreArrayButtonFields(FieldsOf<CButtonPropertiesDlg>(nullptr, chooser, LoadArrayButtonFields(button), services),
                           throughdialog);
    EXPECT_EQ(Bytes(throughdialog), Bytes(stored));
  }

  // The recorder hands its settings back only through "Close", which
  // checks the numbers shown as texts first.
  void ExpectChartRecorderRoundTrip() {
    ChartRecorderRecord record = Filled<ChartRecorderRecord>();
    record.scanrate = kMinChartScanRate;
    record.span = kMaxChartSpan;
    ChartRecorderRecord stored = record;
    StoreChartRecorderSettings(LoadChartRecorderSettings(record), stored);
    CChartRecorderDlg dialog(nullptr, messages, chooser, LoadChartRecorderSettings(record));
    dialog.accept();
    ASSERT_EQ(dialog.m_accepted, 1);
    ChartRecorderRecord throughdialog = record;
    StoreChartRecorderSettings(dialog.Settings(), throughdialog);
    EXPECT_EQ(Bytes(throughdialog), Bytes(stored));
  }

  CKorvixDoc doc;
  RecordingMessageSink messages;
  ColourChooser chooser = [](QWidget*, int) { return std::optional<int>{}; };
  struct : EmailReporter {
    void SendEmailReport(const std::string&, const std::string&) override {}
    int SendsInFlight() const override { return 0; }
  } reports;
  std::string names = "t1\nt2\n";
  ActionSlotServices services{messages, doc, reports, names};
};

TEST_F(DialogFieldsRoundTrip, EveryKindsDialogGivesBackTheRecordItLoaded) {
  int kinds = 0;
  ForEachKind([&](auto tag) {
    constexpr ScreenObjectKind kind = decltype(tag)::value;
    SCOPED_TRACE(KindIndex(kind));
    if constexpr (kind == ScreenObjectKind::ButtonArray)
      ExpectButtonRoundTrip();
    else if constexpr (kind == ScreenObjectKind::ChartRecorder)
      ExpectChartRecorderRoundTrip();
    else
      ExpectRoundTrip<kind>();
    ++kinds;
  });
  EXPECT_EQ(kinds, kObjectKindCount);
}

TEST_F(DialogFieldsRoundTrip, TheSettingsDialogsGiveBackTheFieldsTheyLoaded) {
  const EmailServerFields server{"smtp.example", "25", 2, "user", "secret", "Sender", "a@b.example", "r@b.example"};
  EXPECT_EQ(FieldsOf<CEmailServerDlg>(nullptr, messages, server), server);

  const EmailFields email{"to@b.example", "line one\r\nline two"};
  EXPECT_EQ(FieldsOf<CEmailDlg>(nullptr, messages, doc, reports, email, names), email);

  const PrintLabelFields label{"second", "label {t1}", 2, "bar {t2}", 1};
  EXPECT_EQ(FieldsOf<CPrintLabelDlg>(nullptr, messages, label, names, std::vector<std::string>{"first", "second"}),
            label);

  const PollingFields polling{"500", "3", "20"};
  EXPECT_EQ(FieldsOf<CDataPollingDlg>(nullptr, messages, polling), polling);

  const RunLoopInitFields init{"A1\r\nB2\r\n", 1, 1, "Start", "C3\r\n"};
  EXPECT_EQ(FieldsOf<CRunLoopInitDlg>(nullptr, messages, init, names), init);

  const VariableFields variable{"Level", 2, 0, 1};
  EXPECT_EQ(FieldsOf<CVariableDlg>(nullptr, messages, doc, 0, variable), variable);

  const ScriptStepFields step{"Message {t1}", "t2", 3, 4};
  EXPECT_EQ(FieldsOf<CScriptStepDlg>(nullptr, messages, chooser, kStepShowMessage, step, names), step);

  const std::string condition = "{t1} > 5\r\nAND {t2} < 3";
  EXPECT_EQ(CScriptConditionalDlg(nullptr, messages, "If", condition, names).Expression(), condition);

  const WebLoggingFields web{"ftp.example", "logs", "user", "secret", "21",     "log.htm", "2",
                             "40",          "10",   3,      4,        "Header", 5};
  EXPECT_EQ(FieldsOf<CWebLoggingDlg>(nullptr, messages, chooser, web, FtpSettingsTrial{}), web);
}

}  // namespace
}  // namespace korvix
