/*
 * Opens every dialog and editor window of the program in turn and checks that it can be seen
 * whole. CutParts walks each shown window's child widgets, skipping separate windows, hidden
 * children and anything inside a scroll area. It collects a description of each fault: a window
 * larger than the available screen, a child outside its parent, a later sibling lying over it, a
 * word-wrapped label too low for its text, or a control narrower than its text. The fixture owns
 * the document, profile, main frame, view subsystems and do-nothing services the dialogs are built
 * with. Windows holds one factory per window, plus one for each script step code that has a setup.
 * Setting KORVIX_SHOT_DIR also saves a picture of each window there.
 */
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSizeGrip>
#include <QStyle>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "automation/step_codes.h"
#include "automationedit/script_step_setup.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "properties/log_report_setup.h"
#include "ui/automation/conditional_dlg.h"
#include "ui/automation/conditional_list_dlg.h"
#include "ui/automation/cpu_usage_dlg.h"
#include "ui/automation/data_polling_dlg.h"
#include "ui/automation/expression_examples_dlg.h"
#include "ui/automation/run_loop_init_dlg.h"
#include "ui/automation/script_conditional_dlg.h"
#include "ui/automation/script_configuration_dlg.h"
#include "ui/automation/script_list_dlg.h"
#include "ui/automation/script_step_dlg.h"
#include "ui/automation/variable_dlg.h"
#include "ui/automation/variable_list_dlg.h"
#include "ui/comms/port_selection_dlg.h"
#include "ui/kit/system_busy_dlg.h"
#include "ui/properties/button_array_dlg.h"
#include "ui/properties/button_properties_dlg.h"
#include "ui/properties/chart_recorder_dlg.h"
#include "ui/properties/color_select.h"
#include "ui/properties/data_window_dlg.h"
#include "ui/properties/dual_hand_gauge_dlg.h"
#include "ui/properties/email_dlg.h"
#include "ui/properties/email_server_dlg.h"
#include "ui/properties/event_counter_dlg.h"
#include "ui/properties/event_timer_dlg.h"
#include "ui/properties/function_selector_dlg.h"
#include "ui/properties/gauge_dlg.h"
#include "ui/properties/global_variables_dlg.h"
#include "ui/properties/id_label_selector_dlg.h"
#include "ui/properties/image_box_dlg.h"
#include "ui/properties/input_window_dlg.h"
#include "ui/properties/math_conversion_dlg.h"
#include "ui/properties/math_function_dlg.h"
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
#include "ui/recording/data_logging_dlg.h"
#include "ui/recording/log_report_setup_dlg.h"
#include "ui/recording/log_view_dlg.h"
#include "ui/recording/web_logging_dlg.h"
#include "ui/shell/about_dlg.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/new_in_version_dlg.h"
#include "ui/shell/software_update_dlg.h"
#include "ui/view_subsystems.h"

// Every dialog and editor window of the program opens showing all of
// itself: inside the screen, every control inside its parent, and every
// label, button and check box at least as wide as its text.

namespace korvix {
namespace {

// Names a widget in the fault list by its class, followed by its text or title in quotes when it
// is a label, a button or a group box.
std::string Describe(const QWidget& widget) {
  std::string text = widget.metaObject()->className();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) text += " \"" + label->text().toStdString() + '"';
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
    text += " \"" + button->text().toStdString() + '"';
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) text += " \"" + group->title().toStdString() + '"';
  return text;
}

// The widest line of a control's text as its font draws it, mnemonics
// left out.
int TextWidth(const QWidget& widget, QString text) {
  // Doubled ampersands are parked as the byte 1, single mnemonic ampersands are dropped, and the
  // parked ones come back as one literal ampersand, so "Save && &Quit" becomes "Save & Quit".
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QChar(1), '&');
  int widest = 0;
  // Each line is measured on its own, because text on several lines needs only the width of its
  // longest line.
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, widget.fontMetrics().horizontalAdvance(line));
  return widest;
}

// The width a control needs to show its whole text.
std::optional<int> NeededWidth(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    // Empty and word-wrapped labels have no fixed width to meet; a wrapped label is checked for
    // height in CutParts instead.
    if (label->text().isEmpty() || label->wordWrap()) return std::nullopt;
    return label->sizeHint().width();
  }
  if (const auto* push = qobject_cast<const QPushButton*>(&widget)) {
    if (push->text().isEmpty()) return std::nullopt;
    const QStyle* style = push->style();
    // The need is the text width plus the style's button margin plus one frame width on each side.
    // For example, text of 60 px with a margin of 6 and a frame of 2 needs 70.
    return TextWidth(*push, push->text()) + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push);
  }
  // This test comes after the QPushButton one, so only check boxes, radio buttons and other
  // non-push buttons reach it, and they need their whole size hint.
  if (const auto* box = qobject_cast<const QAbstractButton*>(&widget)) {
    if (box->text().isEmpty()) return std::nullopt;
    return box->sizeHint().width();
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
    if (group->title().isEmpty()) return std::nullopt;
    // A group box is held only to its title's width; its frame and indents are not counted.
    return TextWidth(*group, group->title());
  }
  return std::nullopt;
}

// Inside a scrolled viewport a control may lie beyond the visible part.
bool InScrolledView(const QWidget& widget, const QWidget& window) {
  // Walks the parents up to, but not including, the window. A widget below a scroll area may be
  // scrolled out of sight, so CutParts skips it.
  for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(up)) return true;
  return false;
}

// A visible sibling shown after `widget` that covers part of it.
const QWidget* Overlapped(const QWidget& widget) {
  // Only siblings listed after the widget in children() are taken as lying over it.
  bool after = false;
  for (const QObject* sibling : widget.parentWidget()->children()) {
    if (sibling == &widget) {
      after = true;
      continue;
    }
    const auto* other = qobject_cast<const QWidget*>(sibling);
    // Size grips are skipped, so a grip in a corner never counts as covering what lies under it.
    if (qobject_cast<const QSizeGrip*>(other)) continue;
    // Non-widget children, separate windows and hidden siblings are ignored. Overlap is tested on
    // geometry in the shared parent's coordinates.
    if (after && other && !other->isWindow() && other->isVisible() && other->geometry().intersects(widget.geometry()))
      return other;
  }
  return nullptr;
}

// What of an opened window a user cannot see whole.
std::vector<std::string> CutParts(QWidget& window) {
  std::vector<std::string> cut;
  // The available geometry is the part of the screen a window can use, without task bars or docks.
  const QRect screen = window.screen()->availableGeometry();
  if (window.width() > screen.width() || window.height() > screen.height())
    cut.push_back("the window is larger than the screen");
  for (QWidget* child : window.findChildren<QWidget*>()) {
    // Separate windows, children hidden relative to the window, and children in scroll areas are
    // all left out of the checks below.
    if (child->isWindow() || !child->isVisibleTo(&window) || InScrolledView(*child, window)) continue;
    // Geometry is in the parent's coordinates, so it must fit inside the parent's own rect, which
    // starts at 0,0.
    if (!child->parentWidget()->rect().contains(child->geometry()))
      cut.push_back(Describe(*child) + " lies outside " + Describe(*child->parentWidget()));
    if (const QWidget* other = Overlapped(*child)) cut.push_back(Describe(*child) + " lies over " + Describe(*other));
    // A wrapped label must be at least as tall as heightForWidth gives for its current width.
    if (const auto* label = qobject_cast<const QLabel*>(child); label && label->wordWrap() && !label->text().isEmpty())
      if (label->height() < label->heightForWidth(label->width()))
        cut.push_back(Describe(*child) + " is lower than its text");
    // For example, a button 60 wide whose text needs 70 is reported as QPushButton "OK" is 60 wide
    // for a text of 70.
    if (const std::optional<int> needed = NeededWidth(*child); needed && child->width() < *needed)
      cut.push_back(Describe(*child) + " is " + std::to_string(child->width()) + " wide for a text of " +
                    std::to_string(*needed));
  }
  return cut;
}

// A window to check: the name used in failure traces and screenshot file names, and a factory that
// builds the window afresh on each call.
struct Window {
  std::string name;
  std::function<std::unique_ptr<QWidget>()> open;
};

class WindowsShownWhole : public ::testing::Test {
protected:
  // The list is rebuilt on each call, and its factories capture the fixture through this, so the
  // fixture must outlive it.
  std::vector<Window> Windows() {
    std::vector<Window> windows{
        {"Text Box", [this] { return Make<CTextBoxDlg>(nullptr, messages, chooser, TextBoxFields{}); }},
        {"Image Box", [this] { return Make<CImageBoxDlg>(nullptr, messages, chooser, ImageBoxFields{}); }},
        {"Data Window", [this] { return Make<CDataWindowDlg>(nullptr, messages, chooser, DataWindowFields{}, names); }},
        {"Text Window", [this] { return Make<CTextWindowDlg>(nullptr, messages, chooser, TextWindowFields{}); }},
        {"Input Window", [this] { return Make<CInputWindowDlg>(nullptr, chooser, InputWindowFields{}, services); }},
        {"Level Gauge", [this] { return Make<CLevelGaugeDlg>(nullptr, messages, chooser, GaugeFields{}, names); }},
        {"Dial Gauge", [this] { return Make<CDialGaugeDlg>(nullptr, messages, chooser, GaugeFields{}, names); }},
        {"Meter Gauge", [this] { return Make<CMeterGaugeDlg>(nullptr, messages, chooser, GaugeFields{}, names); }},
        {"Vertical Gauge", [this] { return Make<CVertGaugeDlg>(nullptr, messages, chooser, GaugeFields{}, names); }},
        {"Horizontal Gauge", [this] { return Make<CHorzGaugeDlg>(nullptr, messages, chooser, GaugeFields{}, names); }},
        {"Dual Hand Gauge",
         [this] { return Make<CDualHandGaugeDlg>(nullptr, messages, chooser, DualHandGaugeFields{}, names); }},
        {"Wind Vane", [this] { return Make<CWindVaneDlg>(nullptr, messages, chooser, WindVaneFields{}, names); }},
        {"Pivot Tracker",
         [this] { return Make<CPivotTrackerDlg>(nullptr, messages, chooser, PivotTrackerFields{}, names); }},
        {"Signal Lamp", [this] { return Make<CSignalLampDlg>(nullptr, messages, chooser, SignalLampFields{}); }},
        {"Event Counter", [this] { return Make<CEventCounterDlg>(nullptr, messages, chooser, EventCounterFields{}); }},
        {"Event Timer", [this] { return Make<CEventTimerDlg>(nullptr, messages, chooser, EventTimerFields{}); }},
        {"Push Button", [this] { return Make<CPushButtonDlg>(nullptr, chooser, PushButtonFields{}, services); }},
        {"Button Array", [this] { return Make<CButtonArrayDlg>(&frame, messages, ButtonArraySettings{}); }},
        {"Array Button",
         [this] { return Make<CButtonPropertiesDlg>(nullptr, chooser, ArrayButtonFields{}, services); }},
        {"Rocker Switch",
         [this] { return Make<CRockerSwitchDlg>(nullptr, messages, chooser, RockerSwitchFields{}, names); }},
        {"Slider Control",
         [this] { return Make<CSliderControlDlg>(nullptr, messages, chooser, SliderControlFields{}, names); }},
        {"PI-Controller",
         [this] { return Make<CPIControllerDlg>(nullptr, messages, chooser, PIControllerFields{}, names); }},
        {"Chart Recorder",
         [this] { return Make<CChartRecorderDlg>(&frame, messages, chooser, ChartRecorderSettings{}); }},
        {"Colour", [this] { return Make<CColorSelect>(nullptr, 0x00FF00, profile); }},
        {"Math Conversion", [this] { return Make<CMathConversionDlg>(nullptr, messages, names, "{t1} * 2", "t2", 0); }},
        {"Math Function", [] { return Make<CMathFunctionDlg>(nullptr); }},
        {"ID Label Selector", [this] { return Make<CIdLabelSelectorDlg>(nullptr, names, 0); }},
        {"Function Selector", [] { return Make<CFunctionSelectorDlg>(nullptr, 1); }},
        {"Global Variables", [] { return Make<CGlobalVariablesDlg>(nullptr); }},
        {"Expression Examples", [] { return Make<CExpressionExamplesDlg>(nullptr); }},
        {"E-mail", [this] { return Make<CEmailDlg>(nullptr, messages, doc, reports, EmailFields{}, names); }},
        {"E-mail Server", [this] { return Make<CEmailServerDlg>(nullptr, messages, EmailServerFields{}); }},
        {"Print Label",
         [this] {
           return Make<CPrintLabelDlg>(nullptr, messages, PrintLabelFields{}, names,
                                       std::vector<std::string>{"Label Printer"});
         }},
        {"Script List", [this] { return Make<CScriptListDlg>(&frame); }},
        {"Script Configuration", [this] { return Make<CScriptConfigurationDlg>(&frame, profile, "Fill", false); }},
        {"Script Conditional",
         [this] { return Make<CScriptConditionalDlg>(nullptr, messages, kLongLine, "{t1} > 5", names); }},
        {"Conditional List", [this] { return Make<CConditionalListDlg>(&frame); }},
        {"Conditional",
         [this] {
           return Make<CConditionalDlg>(&frame, messages, ConditionalFields{"High", "{t1} > 5"}, names);
         }},
        {"Variable List", [this] { return Make<CVariableListDlg>(&frame); }},
        {"Variable", [this] { return Make<CVariableDlg>(nullptr, messages, doc, -1, VariableFields{}); }},
        {"Run-Loop Initialization",
         [this] { return Make<CRunLoopInitDlg>(nullptr, messages, RunLoopInitFields{}, names); }},
        {"Data Polling", [this] { return Make<CDataPollingDlg>(nullptr, messages, PollingFields{}); }},
        {"CPU Usage", [] { return Make<CCpuUsageDlg>(nullptr, 1); }},
        {"Data Logging", [this] { return Make<CDataLoggingDlg>(&frame, DataLoggingFields{}); }},
        {"Data Log View", [this] { return Make<CLogViewDlg>(&frame, profile); }},
        {"Log Report Setup", [this] { return Make<CLogReportSetupDlg>(nullptr, LogReportFields{}, messages); }},
        {"Web Logging",
         [this] { return Make<CWebLoggingDlg>(nullptr, messages, chooser, WebLoggingFields{}, FtpSettingsTrial{}); }},
        {"Port Selection",
         [this] {
           ViewRuntime& runtime = subsystems->RunLoop().Runtime();
           return Make<CPortSelectionDlg>(runtime, runtime.Link(), profile, messages);
         }},
        {"System Busy", [this] { return Make<CSystemBusyDlg>(&frame); }},
        {"About", [] { return Make<CAboutDlg>("Version 1.0"); }},
        {"New in this Version", [] { return Make<CNewInVersionDlg>(); }},
        {"Software Update", [] { return Make<CSoftwareUpdateDlg>(); }},
    };
    // Adds one window for each script step code from 0 to kStepEndLoop that has a setup; codes
    // without a setup get no window.
    for (int code = 0; code <= kStepEndLoop; ++code)
      if (FindScriptStepSetup(code))
        windows.push_back({"Script Step " + std::to_string(code), [this, code] {
                             return Make<CScriptStepDlg>(nullptr, messages, chooser, code, ScriptStepFields{}, names);
                           }});
    return windows;
  }

  template <class Dialog, class... Args>
  static std::unique_ptr<QWidget> Make(Args&&... args) {
    return std::make_unique<Dialog>(std::forward<Args>(args)...);
  }

  // A long text with a carriage return inside it, passed to the Script Conditional dialog.
  static constexpr const char* kLongLine =
      "If this expression evaluates to TRUE, any subsequent Steps will be \rexecuted until reaching an "
      "\"Else IF\", \"Else\", or \"End IF\" statement.";

  MemoryProfile profile;
  CKorvixDoc doc;
  RecordingMessageSink messages;
  CMainFrame frame{profile};
  // Declared after frame, doc, profile and messages, so all four it takes are built before it.
  CViewSubsystems* subsystems = new CViewSubsystems(frame, doc, profile, messages, {});
  ColourChooser chooser = [](QWidget*, int) { return std::optional<int>{}; };
  // An e-mail reporter that sends nothing and always reports no sends in flight.
  struct : EmailReporter {
    void SendEmailReport(const std::string&, const std::string&) override {}
    int SendsInFlight() const override { return 0; }
  } reports;
  // A names list whose entries are separated by the byte 0xA2, with headings in angle brackets and
  // items indented by a tab.
  std::string names = "<Scripts>\xA2\tFill\xA2<Data Windows>\xA2\tTank Level\xA2";
  // Declared after the members it takes, so they exist when it is built.
  ActionSlotServices services{messages, doc, reports, names};
};

TEST_F(WindowsShownWhole, EveryWindowOpensWithAllOfItselfInSight) {
  for (const Window& row : Windows()) {
    SCOPED_TRACE(row.name);
    // Each window is built fresh, shown so that its layout sets its geometry, checked, then hidden
    // and destroyed before the next one.
    const std::unique_ptr<QWidget> window = row.open();
    window->show();
    // An empty list means nothing is cut off; otherwise the failure prints each fault's
    // description.
    EXPECT_EQ(CutParts(*window), std::vector<std::string>{});
    // Screenshots are optional, and each is named after its window.
    if (qEnvironmentVariableIsSet("KORVIX_SHOT_DIR"))
      window->grab().save(qEnvironmentVariable("KORVIX_SHOT_DIR") + "/" + QString::fromStdString(row.name) + ".png");
    window->hide();
  }
}

}  // namespace
}  // namespace korvix
