/*
 * Drives DdeServer with frames decoded by DecodeLinkFrame and a fake transport that records each
 * frame posted to a client. Checks acceptance of INITIATE, replies to REQUEST, the ADVISE sweep
 * and the clearing of links on takeover or TERMINATE. Requests are answered through the lookup
 * lambda over `values`. Sweeps push the document records' own text: Count and Pulses, which are
 * missing from the map, are still pushed. Link state lives in `states`, so a test can check which
 * records gained state.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "livelink/dde_server.h"
#include "livelink/link_frames.h"

namespace korvix {
namespace {

struct FakeTransport final : DdeTransport {
  std::vector<std::pair<int, std::string>> posted;
  std::vector<int> closed;
  void Post(int client, const std::string& frame) override { posted.emplace_back(client, frame); }
  void Close(int client) override { closed.push_back(client); }
  // Returns the posted frames as "client:frame" and clears them, so each check sees only what was
  // posted since the last Take.
  std::vector<std::string> Take() {
    std::vector<std::string> frames;
    for (const auto& [client, frame] : posted) frames.push_back(std::to_string(client) + ":" + frame);
    posted.clear();
    return frames;
  }
};

class DdeServerTest : public ::testing::Test {
protected:
  DdeServerTest()
      : server(
            doc, states,
            [this](std::string& out, std::string_view name) {
              // A name missing from the map makes the lookup fail. "Empty" is present with empty
              // text, so it succeeds with nothing.
              const auto found = values.find(std::string(name));
              if (found == values.end()) return false;
              out = found->second;
              return true;
            },
            transport) {
    // Only the file name counts in INITIATE: the topic is matched against "Plant.kvx", not the
    // folder.
    doc.SetPathName("/data/Plant.kvx");
    doc.m_datawindows.Add(DataWindowRecord{});
    doc.m_datawindows[0].idlabel = "Temp";
    doc.m_datawindows[0].valuetext = "23.5";
    doc.m_variables.Add(VariableRecord{});
    doc.m_variables[0].idlabel = "Count";
    doc.m_variables[0].valuetext = "7";
    doc.m_eventcounters.Add(EventCounterRecord{});
    doc.m_eventcounters[0].idlabel = "Pulses";
    doc.m_eventcounters[0].valuetext = "3";
  }

  // Drops the INITIATE acknowledgement so the following checks start with an empty transport.
  void Open(int client = 1) {
    ASSERT_TRUE(server.OnDdeInitiate(client, "Korvix", "Plant.kvx"));
    transport.Take();
  }
  // Assumes the line decodes; a line DecodeLinkFrame rejects would be dereferenced anyway.
  bool Frame(const std::string& line, int client = 1) { return server.OnDdeFrame(client, *DecodeLinkFrame(line)); }

  CKorvixDoc doc;
  ObjectRunStates states;
  std::map<std::string, std::string> values{{"Temp", "23.5"}, {"Empty", ""}, {"systemtime", "17:00:00"}};
  FakeTransport transport;
  DdeServer server;
};

TEST_F(DdeServerTest, InitiateMatchesServiceAndProjectFileName) {
  struct Case {
    const char* service;
    const char* topic;
    bool accepted;
  };
  // Case and a space inside the service are tolerated, and case in the topic too, but an empty
  // name, another service or a topic without its extension is refused.
  const std::vector<Case> cases = {{"korvix", "plant.KVX", true}, {"K orvix", "Plant.kvx", true},
                                   {"Korvix", "", false},         {"", "Plant.kvx", false},
                                   {"Other", "Plant.kvx", false}, {"Korvix", "Plant", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.service) + "/" + c.topic);
    // Clears the current client so every case is a first connection; with a client set, an
    // accepted INITIATE would also post TERMINATE to the old client and add a frame to the check.
    server.m_ddeclient = 0;
    EXPECT_EQ(server.OnDdeInitiate(5, c.service, c.topic), c.accepted);
    EXPECT_EQ(transport.Take(), c.accepted ? std::vector<std::string>{"5:ACK\tINITIATE\t" + std::string(c.service) +
                                                                      "\t" + c.topic + "\n"}
                                           : std::vector<std::string>{});
  }
  server.m_ddeclient = 0;
  // With no path there is no file name to match, so even an empty topic is refused.
  doc.SetPathName("");
  EXPECT_FALSE(server.OnDdeInitiate(5, "Korvix", ""));
}

TEST_F(DdeServerTest, RequestAnswersKnownNamesAndRefusesTheRest) {
  Open();
  // Only CF_TEXT is answered. Text ends in %0D%0A, empty text goes out as a single space, and
  // anything refused, including POKE and EXECUTE, is acknowledged with 0.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"REQUEST\tCF_TEXT\tTemp", "1:DATA\tTemp\t1\t0\tCF_TEXT\t23.5%0D%0A\n"},
      {"REQUEST\tCF_TEXT\tEmpty", "1:DATA\tEmpty\t1\t0\tCF_TEXT\t %0D%0A\n"},
      {"REQUEST\tCF_TEXT\tsystemtime", "1:DATA\tsystemtime\t1\t0\tCF_TEXT\t17:00:00%0D%0A\n"},
      {"REQUEST\tCF_TEXT\tNoSuch", "1:ACK\tNoSuch\t0\n"},
      {"REQUEST\tCF_UNICODETEXT\tTemp", "1:ACK\tTemp\t0\n"},
      {"POKE\tCF_TEXT\tTemp\t1", "1:ACK\tTemp\t0\n"},
      {"EXECUTE\t[run]", "1:ACK\t[run]\t0\n"},
  };
  for (const auto& [frame, reply] : cases) {
    SCOPED_TRACE(frame);
    EXPECT_TRUE(Frame(frame));
    EXPECT_EQ(transport.Take(), std::vector<std::string>{reply});
  }
  // These return false: a REQUEST without a name, this ADVISE form, and a request from client 9,
  // which never opened the conversation.
  EXPECT_FALSE(Frame("REQUEST\tCF_TEXT"));
  EXPECT_FALSE(Frame("ADVISE\tCF_TEXT\t2\t0\tTemp"));
  EXPECT_FALSE(Frame("REQUEST\tCF_TEXT\tTemp", 9));
}

TEST_F(DdeServerTest, SweepPushesEachChangeOncePerRoundInKindOrder) {
  Open();
  // An empty name links every record, and the acknowledgement comes back with 8000 and no name.
  EXPECT_TRUE(Frame("ADVISE\tCF_TEXT\t0\t1\t"));
  EXPECT_EQ(transport.Take(), std::vector<std::string>{"1:ACK\t\t8000\n"});
  server.SendDdeAdvise();
  // The first sweep pushes every linked record in kind order: data windows, then event counters,
  // then variables.
  EXPECT_EQ(transport.Take(), (std::vector<std::string>{"1:DATA\tTemp\t0\t1\tCF_TEXT\t23.5%0D%0A\n",
                                                        "1:DATA\tPulses\t0\t1\tCF_TEXT\t3%0D%0A\n",
                                                        "1:DATA\tCount\t0\t1\tCF_TEXT\t7%0D%0A\n"}));
  // Nothing changed since the last push, so the second sweep is silent.
  server.SendDdeAdvise();
  EXPECT_TRUE(transport.Take().empty());

  // Temp goes to 24.0 and back before the sweep, so it matches what was last sent and only Count
  // is pushed.
  doc.m_variables[0].valuetext = "8";
  doc.m_datawindows[0].valuetext = "24.0";
  doc.m_datawindows[0].valuetext = "23.5";
  server.SendDdeAdvise();
  EXPECT_EQ(transport.Take(), std::vector<std::string>{"1:DATA\tCount\t0\t1\tCF_TEXT\t8%0D%0A\n"});

  // The name matches whatever its case: "count" unlinks Count.
  EXPECT_TRUE(Frame("UNADVISE\tCF_TEXT\tcount"));
  EXPECT_EQ(transport.Take(), std::vector<std::string>{"1:ACK\tcount\t8000\n"});
  doc.m_variables[0].valuetext = "9";
  server.SendDdeAdvise();
  EXPECT_TRUE(transport.Take().empty());

  // A link made with these two flags is pushed as the short form with "-" and no value.
  EXPECT_TRUE(Frame("ADVISE\tCF_TEXT\t1\t0\tCount"));
  transport.Take();
  server.SendDdeAdvise();
  EXPECT_EQ(transport.Take(), std::vector<std::string>{"1:DATA\tCount\t0\t0\t-\n"});
}

TEST_F(DdeServerTest, UnknownOrReservedAdviseIsAcknowledgedAndNeverPushed) {
  Open();
  // Both get the 8000 acknowledgement, but the sweep below pushes neither: one has no record, and
  // "systemtime" has no record.
  for (const std::string name : {"NoSuch", "systemtime"}) {
    EXPECT_TRUE(Frame("ADVISE\tCF_TEXT\t0\t0\t" + name));
    EXPECT_EQ(transport.Take(), std::vector<std::string>{"1:ACK\t" + name + "\t8000\n"});
  }
  server.SendDdeAdvise();
  EXPECT_TRUE(transport.Take().empty());
  // An unknown format is refused with 0 and makes no link.
  EXPECT_TRUE(Frame("ADVISE\tCF_OTHER\t0\t0\tTemp"));
  EXPECT_EQ(transport.Take(), std::vector<std::string>{"1:ACK\tTemp\t0\n"});
}

TEST_F(DdeServerTest, TakeoverAndTerminateClearEveryLink) {
  Open(1);
  Frame("ADVISE\tCF_TEXT\t0\t0\t");
  server.SendDdeAdvise();
  transport.Take();
  // Taking over posts TERMINATE to client 1, closes it, then acknowledges client 2.
  ASSERT_TRUE(server.OnDdeInitiate(2, "Korvix", "Plant.kvx"));
  EXPECT_EQ(transport.Take(), (std::vector<std::string>{"1:TERMINATE\n", "2:ACK\tINITIATE\tKorvix\tPlant.kvx\n"}));
  EXPECT_EQ(transport.closed, std::vector<int>{1});
  // The old link and its last-sent text are cleared, so nothing from client 1 carries over.
  EXPECT_EQ(states.Of<ScreenObjectKind::DataWindow>()[0].ddelink, 0);
  EXPECT_EQ(states.Of<ScreenObjectKind::DataWindow>()[0].ddelast, "");

  // A new client gets the current value on the next sweep.
  Frame("ADVISE\tCF_TEXT\t0\t0\tTemp", 2);
  // Temp is pushed again although client 1 already had 23.5, because the takeover cleared the
  // last-sent text.
  transport.Take();
  server.SendDdeAdvise();
  EXPECT_EQ(transport.Take(), std::vector<std::string>{"2:DATA\tTemp\t0\t0\tCF_TEXT\t23.5%0D%0A\n"});

  // TERMINATE is echoed, the client is dropped and every link is cleared, so the next sweep posts
  // nothing.
  EXPECT_TRUE(Frame("TERMINATE", 2));
  EXPECT_EQ(transport.Take(), std::vector<std::string>{"2:TERMINATE\n"});
  EXPECT_EQ(server.m_ddeclient, 0);
  EXPECT_EQ(states.Of<ScreenObjectKind::DataWindow>()[0].ddelink, 0);
  server.SendDdeAdvise();
  EXPECT_TRUE(transport.Take().empty());
}

// A sweep and an unlink read every record's link; only a link made writes
// a state, so a project nobody advises keeps none.
TEST_F(DdeServerTest, SweepsAndUnlinksOfUnlinkedRecordsMakeNoState) {
  // Sweeping and unlinking Temp without any link leave every state list empty.
  Open();
  server.SendDdeAdvise();
  EXPECT_TRUE(Frame("UNADVISE\tCF_TEXT\tTemp"));
  server.SendDdeAdvise();
  EXPECT_EQ(states.Of<ScreenObjectKind::DataWindow>().Count(), 0);
  EXPECT_EQ(states.Of<ScreenObjectKind::EventCounter>().Count(), 0);
  EXPECT_EQ(states.Variables().Count(), 0);

  // Linking only Pulses creates a state for that event counter alone.
  EXPECT_TRUE(Frame("ADVISE\tCF_TEXT\t0\t0\tPulses"));
  server.SendDdeAdvise();
  EXPECT_EQ(states.Of<ScreenObjectKind::DataWindow>().Count(), 0);
  EXPECT_EQ(states.Of<ScreenObjectKind::EventCounter>().Count(), 1);
  EXPECT_EQ(states.Variables().Count(), 0);
}

}  // namespace
}  // namespace korvix
