/*
 * Answers every COM-link peer interface with a do-nothing reply. The only state it keeps is the
 * selected port: SelectComPort stores it, ForgetComPort sets it to -1 and SelectedComPort reads it
 * back. Reply checks report nothing pending, and label expansion returns the text unchanged. Both
 * control counts are zero, and their getters return default-built mirrors. A test double derives
 * from it and overrides only the answers its test plays.
 */
#pragma once

#include <string>

#include "comms/com_link_peers.h"
#include "comms/run_loop_state.h"

namespace korvix::testing {

// What a view with no objects and no controls answers the COM link; a test
// double overrides what it plays.
class IdleComLinkHost : public PortSelection,
                        public RunLoopHalt,
                        public ReplyTracking,
                        public LabelValueAccess,
                        public PopupDisplay,
                        public ControlMirrors {
public:
  RunLoopState run;
  int m_comport = 0;

  int SelectedComPort() override { return m_comport; }
  void SelectComPort(int port) override { m_comport = port; }
  // Leaves -1 rather than the 0 the port starts with, so a forgotten port reads differently from
  // the initial one.
  void ForgetComPort() override { m_comport = -1; }
  void HaltRunLoop() override {}
  bool IsReplyPending(char) override { return false; }
  void ServiceReplyTimeouts() override {}
  void DispatchReceivedLines() override {}
  std::string ExpandLabelRefs(const std::string& text) override { return text; }
  void DeliverLabelValue(const std::string&, const std::string&) override {}
  void ShowPopupBox(const std::string&, const std::string&) override {}
  int SliderControlCount() override { return 0; }
  SliderMirror GetSliderControl(int) override { return {}; }
  void SetSliderValueText(int, const std::string&) override {}
  void InvalidateSliderControl(int) override {}
  int RockerSwitchCount() override { return 0; }
  RockerMirror GetRockerSwitch(int) override { return {}; }
  void SetRockerStateText(int, const std::string&) override {}
  void InvalidateRockerSwitch(int) override {}
  void SetModifiedFlag() override {}
};

}  // namespace korvix::testing
