/*
 * Tests the property dialogs of seven control object kinds. Most tests use the PropertyDialogsTest
 * fixture: an object is placed, WhenShown sets the handler to run once that dialog type is shown,
 * and editors.OpenPropertyEditor opens the dialog. Handlers usually press OK with bad input first,
 * checking the refusal message through Shown() and where focus lands. They then correct the input,
 * press OK again, and the test inspects the stored record. The final test builds a whole main
 * frame and opens each dialog by right-click and by Edit > Properties.
 */
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

#include "help_page_catcher.h"
#include "property_dialogs_fixture.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/event_counter_dlg.h"
#include "ui/properties/event_timer_dlg.h"
#include "ui/properties/pi_controller_dlg.h"
#include "ui/properties/pivot_tracker_dlg.h"
#include "ui/properties/rocker_switch_dlg.h"
#include "ui/properties/signal_lamp_dlg.h"
#include "ui/properties/slider_control_dlg.h"
#include "ui/shell/korvix_view.h"
#include "ui/shell/main_frame.h"
#include "ui/view_subsystems.h"

namespace korvix {
namespace {

using ControlDialogsTest = PropertyDialogsTest;

// The button is clicked through its group, so the group's id-based signals fire as they would for
// a user's click.
void ClickRadio(QButtonGroup* group, int id) { group->button(id)->click(); }

TEST_F(ControlDialogsTest, RockerSwitchRefusesAPointInALimitAndStoresTheRepeatRateOnOk) {
  const ScreenObject rocker = PlaceSelected(ScreenObjectKind::RockerSwitch);
  // The repeat rate is stored before the dialog opens, so the dialog must load 3 from the record.
  doc.m_rockerswitches[rocker.index].repeatrate = 3;
  int shownrate = -1;
  bool focused = false;
  WhenShown<CRockerSwitchDlg>([&](CRockerSwitchDlg& dialog) {
    shownrate = dialog.m_repeatrate->value();
    dialog.m_uplimit->setText("1.5");
    // OK with "1.5" is refused. The dialog stays open with focus on the up limit, which the ASSERT
    // below relies on.
    dialog.OkButton()->click();
    focused = dialog.focusWidget() == dialog.m_uplimit;
    ASSERT_TRUE(dialog.isVisible());
    dialog.m_uplimit->setText("99");
    // " U 1" is stored as "U1", with its spaces removed.
    dialog.m_upprefix->setText(" U 1");
    ClickRadio(dialog.m_initmode, kNoValueUsed);
    ClickRadio(dialog.m_downstep, 0);
    dialog.m_repeatrate->setValue(7);
    dialog.OkButton()->click();
  });

  editors.OpenPropertyEditor(ScreenObjectKind::RockerSwitch, rocker.index);

  EXPECT_EQ(shownrate, 3);
  // Only one message was shown, so the second OK passed validation.
  EXPECT_EQ(Shown(), std::vector<std::string>{"This field cannot contain a decimal point."});
  EXPECT_TRUE(focused);
  const RockerSwitchRecord& record = doc.m_rockerswitches[rocker.index];
  EXPECT_EQ(record.uplimit, "99");
  EXPECT_EQ(record.upprefix, "U1");
  EXPECT_EQ(record.initmode, kNoValueUsed);
  EXPECT_EQ(record.downstep, 0);
  EXPECT_EQ(record.repeatrate, 7);
}

TEST_F(ControlDialogsTest, TheInitializationAndResponseChoicesEnableOnlyTheFieldsTheyUse) {
  const ScreenObject rocker = PlaceSelected(ScreenObjectKind::RockerSwitch);
  const ScreenObject slider = PlaceOne(ScreenObjectKind::SliderControl);
  struct Enabled {
    bool startvalue, getcommand, valuetype, responseto;
    // The defaulted == lets EXPECT_EQ compare whole vectors of states.
    bool operator==(const Enabled&) const = default;
  };
  std::vector<Enabled> rockerstates;
  WhenShown<CRockerSwitchDlg>([&](CRockerSwitchDlg& dialog) {
    const auto note = [&] {
      rockerstates.push_back({dialog.m_startvalue->isEnabled(), dialog.m_getcommand->isEnabled(),
                              dialog.m_valuetype->isEnabled(), dialog.m_responseto->isEnabled()});
    };
    note();
    // Traced from the expected rows: GetValueFromModule enables only the get command and value
    // type, NoValueUsed disables all three, and StartWithValue enables the start value and value
    // type.
    for (int mode : {kGetValueFromModule, kNoValueUsed, kStartWithValue}) {
      ClickRadio(dialog.m_initmode, mode);
      note();
    }
    // Checking Response Expected enables only the response-to field, as the last row shows.
    dialog.m_responseexpected->click();
    note();
  });
  editors.OpenPropertyEditor(ScreenObjectKind::RockerSwitch, rocker.index);
  EXPECT_EQ(rockerstates, (std::vector<Enabled>{{true, false, true, false},
                                                {false, true, true, false},
                                                {false, false, false, false},
                                                {true, false, true, false},
                                                {true, false, true, true}}));

  // Stored before opening, so the first slider row shows the get command, value type and
  // response-to enabled. Switching to StartWithValue and unchecking Response Expected gives the
  // second row.
  doc.m_slidercontrols[slider.index].initmode = kGetValueFromModule;
  doc.m_slidercontrols[slider.index].responseexpected = 1;
  std::vector<Enabled> sliderstates;
  WhenShown<CSliderControlDlg>([&](CSliderControlDlg& dialog) {
    const auto note = [&] {
      sliderstates.push_back({dialog.m_startvalue->isEnabled(), dialog.m_getcommand->isEnabled(),
                              dialog.m_valuetype->isEnabled(), dialog.m_responseto->isEnabled()});
    };
    note();
    ClickRadio(dialog.m_initmode, kStartWithValue);
    dialog.m_responseexpected->click();
    note();
  });
  editors.OpenPropertyEditor(ScreenObjectKind::SliderControl, slider.index);
  EXPECT_EQ(sliderstates, (std::vector<Enabled>{{false, true, true, true}, {true, false, true, false}}));
}

TEST_F(ControlDialogsTest, SliderRefusesEndsThatAreOneNumberAndMovesItsValueToTheBottomOnOk) {
  const ScreenObject slider = PlaceSelected(ScreenObjectKind::SliderControl);
  doc.m_slidercontrols[slider.index].valuetext = "42";
  std::string shownbottom;
  WhenShown<CSliderControlDlg>([&](CSliderControlDlg& dialog) {
    // With the value type at index 1, "ff" and "0FF" are the same number, 255 in hexadecimal, so
    // OK is refused.
    dialog.m_valuetype->setCurrentIndex(1);
    dialog.m_topvalue->setText("ff");
    dialog.m_bottomvalue->setText("0FF");
    dialog.OkButton()->click();
    // After the refusal the bottom field still holds "0FF" as typed, unnormalised.
    shownbottom = dialog.m_bottomvalue->Text();
    dialog.m_bottomvalue->setText("1a");
    dialog.m_tickmarks->setCurrentIndex(0);
    dialog.OkButton()->click();
  });

  editors.OpenPropertyEditor(ScreenObjectKind::SliderControl, slider.index);

  EXPECT_EQ(Shown(), std::vector<std::string>{"Top Value cannot equal Bottom Value."});
  EXPECT_EQ(shownbottom, "0FF");
  const SliderControlRecord& record = doc.m_slidercontrols[slider.index];
  EXPECT_EQ(record.topvalue, "FF");
  EXPECT_EQ(record.bottomvalue, "1A");
  EXPECT_EQ(record.valuetext, "1A");
  // Tick marks index 0 is stored as 1.
  EXPECT_EQ(record.tickmarks, 1);
}

TEST_F(ControlDialogsTest, SignalLampConfirmedWithResetValueOnIsOnWithItsFlashingRate) {
  const ScreenObject lamp = PlaceSelected(ScreenObjectKind::SignalLamp);
  doc.m_signallamps[lamp.index].idlabel = "Lamp1";
  doc.m_signallamps[lamp.index].flashrate = 2;
  int shownrate = -1;
  WhenShown<CSignalLampDlg>([&](CSignalLampDlg& dialog) {
    shownrate = dialog.m_flashrate->value();
    // Reset state 1 is stored as state 1, and the value text becomes "On".
    ClickRadio(dialog.m_resetstate, 1);
    dialog.m_lampcolor->setCurrentIndex(4);
    dialog.m_flashrate->setValue(5);
    dialog.m_ontext->setText("  LAMP ON ");
    dialog.OkButton()->click();
  });

  editors.OpenPropertyEditor(ScreenObjectKind::SignalLamp, lamp.index);

  EXPECT_EQ(shownrate, 2);
  const SignalLampRecord& record = doc.m_signallamps[lamp.index];
  EXPECT_EQ(record.valuetext, "On");
  EXPECT_EQ(record.state, 1);
  EXPECT_EQ(record.lampcolor, 4);
  EXPECT_EQ(record.flashrate, 5);
  // Leading and trailing spaces are trimmed from the on text.
  EXPECT_EQ(record.ontext, "LAMP ON");
}

TEST_F(ControlDialogsTest, EventCounterRefusesAPointThenShowsItsResetValueWithNarrowButtons) {
  const ScreenObject counter = PlaceSelected(ScreenObjectKind::EventCounter);
  doc.m_eventcounters[counter.index].idlabel = "Count1";
  bool focused = false;
  WhenShown<CEventCounterDlg>([&](CEventCounterDlg& dialog) {
    dialog.m_resetvalue->setText("1.5");
    dialog.OkButton()->click();
    focused = dialog.focusWidget() == dialog.m_resetvalue;
    dialog.m_resetvalue->setText("-7");
    dialog.m_manualbuttons->setChecked(false);
    dialog.OkButton()->click();
  });

  editors.OpenPropertyEditor(ScreenObjectKind::EventCounter, counter.index);

  EXPECT_EQ(Shown(), std::vector<std::string>{"This field cannot contain a decimal point."});
  EXPECT_TRUE(focused);
  const EventCounterRecord& record = doc.m_eventcounters[counter.index];
  EXPECT_EQ(record.valuetext, "-7");
  // Unchecking the manual buttons box stores a button width of 1. The negative reset value "-7" is
  // accepted and copied to the value text.
  EXPECT_EQ(record.buttonwidth, 1);
}

TEST_F(ControlDialogsTest, EventTimerNotesTheCountdownOnceAndRewritesTheResetValueForANewFormat) {
  const ScreenObject timer = PlaceSelected(ScreenObjectKind::EventTimer);
  doc.m_eventtimers[timer.index].idlabel = "Timer1";
  doc.m_eventtimers[timer.index].timeformat = 1;
  // 90000 ms in format 1 is shown as "0:01:30", that is 90 s, or 1 min 30 s.
  doc.m_eventtimers[timer.index].resetms = 90000;
  std::string shown;
  std::string rewritten;
  WhenShown<CEventTimerDlg>([&](CEventTimerDlg& dialog) {
    shown = dialog.m_resetvalue->Text();
    // Focus moves into the reset value twice. processEvents delivers each focus change, and the
    // single message recorded shows that the note appears only on the first visit.
    for (int visit = 0; visit < 2; ++visit) {
      dialog.m_idlabel->setFocus(Qt::TabFocusReason);
      dialog.m_resetvalue->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
    }
    dialog.m_timeformat->setCurrentIndex(5);
    // Format 5 rewrites the same 90000 ms as "90.0". resetms itself is left unchanged.
    rewritten = dialog.m_resetvalue->Text();
    dialog.OkButton()->click();
  });

  editors.OpenPropertyEditor(ScreenObjectKind::EventTimer, timer.index);

  EXPECT_EQ(shown, "0:01:30");
  EXPECT_EQ(rewritten, "90.0");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Important Note");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(messages.shown[0].text,
            "If the Reset Value is non zero, the Timer will \rstart from this value and count down to zero.");
  const EventTimerRecord& record = doc.m_eventtimers[timer.index];
  EXPECT_EQ(record.timeformat, 5);
  EXPECT_EQ(record.resetms, 90000);
  EXPECT_EQ(record.valuetext, "90.0");
}

// The next widget that Tab would move to, as Qt walks the focus chain.
QWidget* NextTabStop(QWidget* from) {
  // A widget that does not take Tab focus is skipped. The loop stops if the chain comes back to
  // from, so it cannot run forever.
  QWidget* next = from->nextInFocusChain();
  while (next != from && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  return next;
}

TEST_F(ControlDialogsTest, EventTimerTabsFromTheIdLabelThroughTheTimeFormatToTheResetValue) {
  const ScreenObject timer = PlaceSelected(ScreenObjectKind::EventTimer);
  std::vector<QWidget*> stops;
  std::vector<QWidget*> expected;
  WhenShown<CEventTimerDlg>([&](CEventTimerDlg& dialog) {
    expected = {dialog.m_timeformat, dialog.m_resetvalue, dialog.m_resetonrun, dialog.m_manualbuttons};
    QWidget* stop = dialog.m_idlabel;
    for (std::size_t i = 0; i < expected.size(); ++i) stops.push_back(stop = NextTabStop(stop));
  });

  editors.OpenPropertyEditor(ScreenObjectKind::EventTimer, timer.index);

  // An empty expected list means the handler never ran, and two empty vectors would otherwise
  // compare equal.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(stops, expected);
}

TEST_F(ControlDialogsTest, PivotTrackerChecksItsLimitsFirstAndHasNoSubMarksWithoutTickMarks) {
  HelpPageCatcher help("index.html");
  const ScreenObject tracker = PlaceSelected(ScreenObjectKind::PivotTracker);
  doc.m_pivottrackers[tracker.index].tickmarks = 8;
  doc.m_pivottrackers[tracker.index].submarks = 3;
  bool subenabled = false;
  bool cwfocused = false;
  WhenShown<CPivotTrackerDlg>([&](CPivotTrackerDlg& dialog) {
    subenabled = dialog.m_submarks->isEnabled();
    // F1 in the id label field must not open the help page that the catcher watches for.
    Type(dialog.m_idlabel, Qt::Key_F1);
    dialog.m_idlabel->setText("Pivot");
    dialog.m_cwlimit->setText("361");
    // Both the cw limit of 361 and the id label "Pivot" are bad, and only the limit message comes
    // first, so limits are checked before the id label.
    dialog.OkButton()->click();
    cwfocused = dialog.focusWidget() == dialog.m_cwlimit;
    dialog.m_cwlimit->setText("270");
    // With the limit fixed, this OK is refused for the id label. The third OK, with "Pivot0", is
    // accepted.
    dialog.OkButton()->click();
    dialog.m_idlabel->setText("Pivot0");
    dialog.m_tickmarks->setCurrentIndex(0);
    dialog.OkButton()->click();
  });

  editors.OpenPropertyEditor(ScreenObjectKind::PivotTracker, tracker.index);

  EXPECT_TRUE(subenabled);
  EXPECT_TRUE(help.m_opened.isEmpty());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Please enter an integer between 0 and 360.",
                                               "ID label must end with a number between 1 and 99."}));
  EXPECT_TRUE(cwfocused);
  const PivotTrackerRecord& record = doc.m_pivottrackers[tracker.index];
  EXPECT_EQ(record.idlabel, "Pivot0");
  EXPECT_EQ(record.cwlimit, 270);
  EXPECT_EQ(record.tickmarks, 0);
  // Choosing no tick marks also stores zero sub-marks.
  EXPECT_EQ(record.submarks, 0);
}

TEST_F(ControlDialogsTest, PivotTrackerSubMarksFollowTheTickMarkChoice) {
  const ScreenObject tracker = PlaceSelected(ScreenObjectKind::PivotTracker);
  doc.m_pivottrackers[tracker.index].tickmarks = 1;
  doc.m_pivottrackers[tracker.index].submarks = 4;
  std::vector<std::pair<bool, int>> states;
  WhenShown<CPivotTrackerDlg>([&](CPivotTrackerDlg& dialog) {
    states.emplace_back(dialog.m_submarks->isEnabled(), dialog.m_submarks->currentIndex());
    dialog.m_tickmarks->setCurrentIndex(3);
    states.emplace_back(dialog.m_submarks->isEnabled(), dialog.m_submarks->currentIndex());
  });
  editors.OpenPropertyEditor(ScreenObjectKind::PivotTracker, tracker.index);
  // The sub-mark box starts disabled at index 0 despite the stored 4. Tick index 3 enables it,
  // still at index 0.
  EXPECT_EQ(states, (std::vector<std::pair<bool, int>>{{false, 0}, {true, 0}}));
}

TEST_F(ControlDialogsTest, PIControllerRefusesItselfAsTargetWithoutOfferingTheSelectorAndResetsKpKi) {
  const ScreenObject pi = PlaceSelected(ScreenObjectKind::PIController);
  PIControllerRecord& stored = doc.m_picontrollers[pi.index];
  stored.idlabel = "PI1";
  stored.kpkiformat = 0;
  stored.kptext = "4";
  bool focused = false;
  bool guarded = false;
  WhenShown<CPIControllerDlg>([&](CPIControllerDlg& dialog) {
    // With spaces and case ignored, " p i 1" matches the controller's own label PI1, so OK is
    // refused.
    dialog.m_sensorto->setText(" p i 1");
    dialog.OkButton()->click();
    focused = dialog.focusWidget() == dialog.m_sensorto;
    // m_selectorctl equal to the sensor field is what the test takes as guarded, alongside no
    // selector being offered.
    guarded = dialog.m_selectorctl == dialog.m_sensorto;
    // Lets any event posted by the refusal run before the field is changed.
    QApplication::processEvents();
    dialog.m_sensorto->setText("");
    dialog.m_kpkiformat->setCurrentIndex(2);
    dialog.m_posprefix->setText("P");
    dialog.m_posmax->setText("10");
    dialog.OkButton()->click();
  });

  editors.OpenPropertyEditor(ScreenObjectKind::PIController, pi.index);

  EXPECT_EQ(Shown(), std::vector<std::string>{"Can not send output value to itself."});
  EXPECT_TRUE(focused);
  EXPECT_TRUE(guarded);
  const PIControllerRecord& record = doc.m_picontrollers[pi.index];
  EXPECT_EQ(record.kpkiformat, 2);
  // Choosing Kp/Ki format 2 resets both texts to "0.01", replacing the stored "4".
  EXPECT_EQ(record.kptext, "0.01");
  EXPECT_EQ(record.kitext, "0.01");
  EXPECT_EQ(record.posmax, "10");
}

// Every kind of these dialogs opens from a right click in the program, and
// from Edit > Properties once selected.
TEST(ControlPropertyEditorsInTheProgram, ARightClickAndEditPropertiesOpenEachKindsDialog) {
  MemoryProfile profile;
  CKorvixDoc doc;
  RecordingMessageSink messages;
  CMainFrame frame{profile};
  auto* subsystems = new CViewSubsystems(frame, doc, profile, messages, {});
  frame.show();
  QStringList opened;
  // The zero-interval timer polls for the active modal widget. It records the title of each
  // property dialog it finds and rejects the dialog, so every opening returns.
  QTimer closer;
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<PropertyDialog*>(QApplication::activeModalWidget())) {
      opened << dialog->windowTitle();
      dialog->reject();
    }
  });
  closer.start();
  QWidget* viewport = frame.View()->viewport();
  const std::pair<ScreenObjectKind, const char*> kinds[] = {
      {ScreenObjectKind::RockerSwitch, "Rocker Switch Properties"},
      {ScreenObjectKind::SliderControl, "Slider Control Properties"},
      {ScreenObjectKind::SignalLamp, "Signal Lamp Properties"},
      {ScreenObjectKind::EventCounter, "Event Counter Properties"},
      {ScreenObjectKind::EventTimer, "Event Timer Properties"},
      {ScreenObjectKind::PivotTracker, "Pivot Tracker Properties"},
      {ScreenObjectKind::PIController, "PI Controller Properties"}};
  for (const auto& [kind, caption] : kinds) {
    // The Pivot Tracker has no Place-Object entry of its own.
    subsystems->PageEditor().Editor().Place(kind);
    // Each kind is placed once, so index 0 is the object just placed, and its rectangle's centre
    // is inside it.
    const Rect rect = subsystems->PageEditor().Editor().ObjectRect({kind, 0});
    const QPointF inside((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    QMouseEvent press(QEvent::MouseButtonPress, inside, viewport->mapToGlobal(inside), Qt::RightButton, Qt::RightButton,
                      {});
    QApplication::sendEvent(viewport, &press);
    frame.CommandAction(ID_EDIT_PROPERTIES)->trigger();
    // The caption appears twice: once from the right click and once from Edit > Properties on the
    // selection that the click left behind.
    EXPECT_EQ(opened, (QStringList{caption, caption}));
    opened.clear();
  }
}

}  // namespace
}  // namespace korvix
