/*
 * Drives one poll cycle end to end against a simulated module. A simulator thread serves the
 * device that COM port 0 is mapped to, a ComLink opens it, and RunValues expands and sends a data
 * window's poll command, then dispatches the reply. Both the data window and a dial gauge are
 * marked as awaiting the same module, so the single reply line must reach both of them. The link's
 * waits are stepped in a loop instead of blocking. The port is closed before the simulator is
 * stopped and its thread joined.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "comms/com_link.h"
#include "comms/port_map.h"
#include "comms/run_loop_state.h"
#include "daqsim/simulator.h"
#include "dispatch/com_link_services.h"
#include "dispatch/run_values.h"
#include "dispatch/testing/forwarding_com_link_host.h"
#include "document/korvix_doc.h"
#include "platform/millisecond_clock.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "texts/number_texts.h"
#include "values/testing/fake_value_hooks.h"

namespace korvix::testing {
namespace {

TEST(EndToEnd, AReplyFromTheSimulatedModuleReachesBothObjectsThatAwaitIt) {
  // Module C has one channel T held at 23.5, so the poll command CT has a known answer.
  daqsim::ConfigResult parsed = daqsim::ParseConfig("module C\n  T constant 23.5 C\n");
  ASSERT_TRUE(parsed.config) << parsed.error;
  daqsim::Simulator simulator(*parsed.config);
  std::string error;
  ASSERT_TRUE(simulator.Open(error)) << error;
  std::thread wire([&] { simulator.Run(); });

  CKorvixDoc doc;
  DataWindowRecord& window = doc.m_datawindows[doc.m_datawindows.Add()];
  window.idlabel = "Temperature";
  window.pollcommand = "CT";
  DialGaugeRecord& dial = doc.m_dialgauges[doc.m_dialgauges.Add()];
  dial.idlabel = "TempDial";
  // {Channel} expands through the variable Channel, whose value is T, so the dial polls module C
  // too. Its multiplier of 2 turns 23.5 into the expected 47.0.
  dial.pollcommand = "C{Channel}";
  dial.multiplier = "2";
  VariableRecord& channel = doc.m_variables[doc.m_variables.Add()];
  channel.idlabel = "Channel";
  channel.valuetext = "T";

  RecordingMessageSink sink;
  FakeValueHooks hooks;
  ForwardingComLinkHost host;
  MemoryProfile profile;
  MonotonicClock clock;
  NumberTexts numbers;
  ComLink link(PeersOf(host), host.run, sink, clock, profile, numbers);
  ComLinkServices services(link);
  RunValues values(doc, sink, hooks, hooks, hooks, services, clock);
  // The host gets the run values only after they are built, because RunValues itself needs the
  // services that wrap the link.
  host.values = &values;
  MapComPort(profile, 0, simulator.DevicePath());
  ASSERT_TRUE(link.OpenComPort(0));
  host.run.SetRunning(true);

  // Each wait of the link a step, repeated after a sleep the port ends
  // early, as the event loop takes it; the bound is for a loaded machine.
  uint32_t waitms = 0;
  while (!link.StepLineFree(waitms)) link.WaitReadable(waitms);
  ASSERT_EQ(link.SendCommand(values.ExpandLabelRefs(window.pollcommand)), LineSend::Sent);
  // The awaiting flags are set by hand here, so the dispatch has two objects to deliver the reply
  // to.
  values.State().Polled(ScreenObjectKind::DataWindow, 0).awaiting = 1;
  values.State().Polled(ScreenObjectKind::DialGauge, 0).awaiting = 1;
  EXPECT_TRUE(values.IsReplyPending('C'));
  // The wait is for a line from module C, bounded at 3000 ms.
  ComLink::ReplyWait reply = link.BeginReplyWait(3000, "C");
  while (!link.StepReplyWait(reply, waitms)) link.WaitReadable(waitms);
  values.DispatchReceivedLines();

  EXPECT_EQ(doc.m_datawindows[0].valuetext, "23.5");
  EXPECT_EQ(doc.m_dialgauges[0].valuetext, "47.0");
  EXPECT_FALSE(values.IsReplyPending('C'));
  // The dispatch took every received line, so nothing is left for the link to hand out.
  EXPECT_EQ(link.TakeReceivedLines(), "");
  EXPECT_TRUE(sink.shown.empty());

  link.CloseComPort();
  simulator.Stop();
  wire.join();
}

}  // namespace
}  // namespace korvix::testing
