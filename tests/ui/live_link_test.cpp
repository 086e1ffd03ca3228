/*
 * Drives the live-link listener end to end over its Unix socket, talking to it through the
 * documented Python client in raw mode, through socat and through plain sockets. Each test fills
 * the fixture's document and value table and then calls Listen to start the server. Every wait
 * pumps the Qt event loop, because the listener runs in this same process and serves only while
 * events are processed, and every wait is bounded by kPatienceMs. The tests cover which service
 * and topic get answered, requests and advises, takeover by a second conversation, bad input,
 * clients that stall or vanish, the cap on connections waiting for INITIATE, and the socket file's
 * mode and cleanup.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "scratch_folder.h"
#include "ui/comms/live_link_listener.h"

namespace korvix {
namespace {

// Waits are bounded so that a broken server fails the test instead of
// hanging it; nothing is asserted about how long anything took.
constexpr qint64 kPatienceMs = 10000;

// The documented client in its raw mode: lines written go out as frames,
// frames received come back as lines.
class Client {
public:
  // Starts the client without waiting for it to come up; Lines and Ended do all the waiting, so a
  // client that never starts simply yields no lines.
  Client(const std::string& folder, const std::string& topic, const std::string& service = "Korvix") {
    m_process.start("/usr/bin/python3",
                    {KORVIX_LIVE_LINK_CLIENT, "--folder", QString::fromStdString(folder), "--service",
                     QString::fromStdString(service), "--raw", QString::fromStdString(topic)});
  }
  // Closing stdin lets the client end by itself; it is killed only if it has not ended after 2 s,
  // and the second wait keeps the QProcess from being destroyed while still running.
  ~Client() {
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(2000)) m_process.kill();
    m_process.waitForFinished(2000);
  }

  // The newline is needed because the client forwards only whole lines; the write is buffered and
  // goes out once Lines or Ended turn the event loop.
  void Send(const std::string& line) { m_process.write(QByteArray::fromStdString(line + "\n")); }

  // The next `count` lines it received (fewer if it ended or time ran out).
  std::vector<std::string> Lines(std::size_t count) {
    std::vector<std::string> lines;
    QElapsedTimer timer;
    timer.start();
    while (lines.size() < count && timer.elapsed() < kPatienceMs) {
      if (m_process.canReadLine()) {
        // trimmed removes the line ending and outer whitespace only, so the space inside a value
        // such as " %0D%0A" survives.
        lines.push_back(m_process.readLine().trimmed().toStdString());
        continue;
      }
      // Once the client has exited, a last zero-timeout read collects output still sitting in the
      // pipe; the loop stops early only if even that gives no whole line.
      if (m_process.state() == QProcess::NotRunning && !m_process.canReadLine()) {
        m_process.waitForReadyRead(0);
        if (!m_process.canReadLine()) break;
      }
      // Turning the event loop is what lets the in-process listener read the client's frames and
      // answer them.
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      m_process.waitForReadyRead(5);
    }
    return lines;
  }

  // Its exit code once it has ended.
  int Ended() {
    QElapsedTimer timer;
    timer.start();
    while (m_process.state() != QProcess::NotRunning && timer.elapsed() < kPatienceMs) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      m_process.waitForFinished(5);
    }
    // A client still running after the patience runs out gives -1, which no test expects, so a
    // hang fails the comparison instead of passing by chance.
    return m_process.state() == QProcess::NotRunning ? m_process.exitCode() : -1;
  }

private:
  QProcess m_process;
};

// A plain socket connected to the listener, for clients that do what the
// documented one never does; -1 when it cannot connect.
int ConnectTo(const QString& socketpath, int flags = 0) {
  // flags is OR-ed into the socket type, for example SOCK_NONBLOCK for the stalled-reader test.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | flags, 0);
  if (fd < 0) return -1;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = socketpath.toStdString();
  // The path and its terminating null must fit in sun_path.
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
  ::close(fd);
  return -1;
}

// The document's path makes "Plant.kvx" the topic clients must name; it holds a data window Temp
// with a value and a variable Level with an empty one, and values mirrors both for the finder.
class LiveLink : public ::testing::Test {
protected:
  LiveLink() {
    doc.SetPathName("/data/Plant.kvx");
    doc.m_datawindows.Add(DataWindowRecord{});
    doc.m_datawindows[0].idlabel = "Temp";
    doc.m_datawindows[0].valuetext = "23.5";
    doc.m_variables.Add(VariableRecord{});
    doc.m_variables[0].idlabel = "Level";
    doc.m_variables[0].valuetext = "";
  }

  // The listener is created on demand rather than in the constructor, so that tests can first
  // prepare or spoil the folder it will use.
  void Listen() { listener = std::make_unique<CLiveLinkListener>(doc, states, finder, nullptr, folder); }

  ScratchFolder scratch;
  // The folder is not created here; tests that need it to exist beforehand make it themselves with
  // mkdir.
  std::string folder = scratch / "korvix";
  CKorvixDoc doc;
  ObjectRunStates states;
  std::map<std::string, std::string> values{{"Temp", "23.5"}, {"Level", ""}};
  // Unknown names return false, which the server reports as an ACK with 0, as the NoSuch request
  // below shows.
  LiveValueFinder finder = [this](std::string& out, std::string_view name) {
    const auto found = values.find(std::string(name));
    if (found == values.end()) return false;
    out = found->second;
    return true;
  };
  std::unique_ptr<CLiveLinkListener> listener;
};

TEST_F(LiveLink, OnlyThisProjectsServiceAndTopicAreAnswered) {
  Listen();
  struct Case {
    const char* path;
    const char* service;
    const char* topic;
    bool answered;
  };
  // Service and topic match regardless of case, and "K orvix" is accepted as well; an empty topic,
  // an empty or foreign service, or a document with no path get no answer, and the client exits
  // with 1.
  const std::vector<Case> cases = {
      {"/data/Plant.kvx", "korvix", "plant.KVX", true}, {"/data/Plant.kvx", "K orvix", "Plant.kvx", true},
      {"/data/Plant.kvx", "Korvix", "", false},         {"/data/Plant.kvx", "", "Plant.kvx", false},
      {"/data/Plant.kvx", "Other", "Plant.kvx", false}, {"", "Korvix", "Plant.kvx", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.service) + "/" + c.topic + " for " + c.path);
    doc.SetPathName(c.path);
    Client client(folder, c.topic, c.service);
    if (c.answered) {
      // The ACK echoes service and topic exactly as the client spelled them, for example "korvix"
      // and "plant.KVX".
      EXPECT_EQ(client.Lines(1), std::vector<std::string>{"ACK\tINITIATE\t" + std::string(c.service) + "\t" + c.topic});
    } else {
      EXPECT_EQ(client.Ended(), 1);
    }
  }
}

TEST_F(LiveLink, ConversationRequestsLinksAndIsTakenOver) {
  Listen();
  Client first(folder, "Plant.kvx");
  ASSERT_EQ(first.Lines(1).size(), 1u);
  first.Send("REQUEST\tCF_TEXT\tTemp");
  first.Send("REQUEST\tCF_TEXT\tLevel");
  first.Send("REQUEST\tCF_TEXT\tNoSuch");
  // An ADVISE with an empty item name is acknowledged with an empty item and 8000.
  first.Send("ADVISE\tCF_TEXT\t0\t0\t");
  // Answers come back in request order; Level's empty value is sent as a single space before the
  // encoded line ending.
  EXPECT_EQ(first.Lines(4),
            (std::vector<std::string>{"DATA\tTemp\t1\t0\tCF_TEXT\t23.5%0D%0A", "DATA\tLevel\t1\t0\tCF_TEXT\t %0D%0A",
                                      "ACK\tNoSuch\t0", "ACK\t\t8000"}));
  // An advise pass reports Temp with 0 in the flag field, where a REQUEST answer carries 1.
  listener->Server().SendDdeAdvise();
  EXPECT_EQ(first.Lines(1), std::vector<std::string>{"DATA\tTemp\t0\t0\tCF_TEXT\t23.5%0D%0A"});
  doc.m_variables[0].valuetext = "4";
  // After Level changes to "4", the two advise passes together produce only Level's line, and the
  // answer to the REQUEST comes right after it.
  listener->Server().SendDdeAdvise();
  listener->Server().SendDdeAdvise();
  first.Send("REQUEST\tCF_TEXT\tTemp");
  EXPECT_EQ(first.Lines(2),
            (std::vector<std::string>{"DATA\tLevel\t0\t0\tCF_TEXT\t4%0D%0A", "DATA\tTemp\t1\t0\tCF_TEXT\t23.5%0D%0A"}));

  // A second client on the same topic takes over: the first one receives TERMINATE and then
  // CLOSED, and the link counts on both the variable and the data window drop back to 0.
  Client second(folder, "Plant.kvx");
  EXPECT_EQ(second.Lines(1), std::vector<std::string>{"ACK\tINITIATE\tKorvix\tPlant.kvx"});
  EXPECT_EQ(first.Lines(2), (std::vector<std::string>{"TERMINATE", "CLOSED"}));
  EXPECT_EQ(states.Variables()[0].ddelink, 0);
  EXPECT_EQ(states.Of<ScreenObjectKind::DataWindow>()[0].ddelink, 0);
  second.Send("TERMINATE");
  EXPECT_EQ(second.Lines(2), (std::vector<std::string>{"TERMINATE", "CLOSED"}));
}

// Each case first sets up an ADVISE on Temp, so the test can show that the bad frame also releases
// that link.
TEST_F(LiveLink, BadInputEndsOnlyThatConversation) {
  Listen();
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"unreadable flag", "ADVISE\tCF_TEXT\t2\t0\tTemp"},
      {"broken escape", "REQUEST\tCF_TEXT\tTe%zzmp"},
      {"unknown verb", "HELLO"},
      {"overlong frame", std::string(5000, 'x')},
  };
  for (const auto& [name, line] : cases) {
    SCOPED_TRACE(name);
    Client client(folder, "Plant.kvx");
    ASSERT_EQ(client.Lines(1).size(), 1u);
    client.Send("ADVISE\tCF_TEXT\t0\t0\tTemp");
    client.Send(line);
    // The ADVISE is acknowledged and then the bad frame closes the conversation with no further
    // answer; the 5000-byte frame is rejected for its length.
    EXPECT_EQ(client.Lines(2), (std::vector<std::string>{"ACK\tTemp\t8000", "CLOSED"}));

    EXPECT_EQ(states.Of<ScreenObjectKind::DataWindow>()[0].ddelink, 0);
  }
  // After four conversations have been ended by their own bad input, the listener is still
  // accepting connections.
  EXPECT_TRUE(listener->IsListening());
}

TEST_F(LiveLink, AtMostEightConnectionsWaitForTheirInitiate) {
  Listen();
  std::vector<std::unique_ptr<QLocalSocket>> silent;
  // Nine connections that never send INITIATE: the server closes the ninth while the first eight
  // stay connected.
  for (int i = 0; i < 9; ++i) {
    silent.push_back(std::make_unique<QLocalSocket>());
    silent.back()->connectToServer(listener->SocketPath());
    ASSERT_TRUE(silent.back()->waitForConnected(kPatienceMs));
  }
  QElapsedTimer timer;
  timer.start();
  while (silent[8]->state() == QLocalSocket::ConnectedState && timer.elapsed() < kPatienceMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_NE(silent[8]->state(), QLocalSocket::ConnectedState);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(silent[i]->state(), QLocalSocket::ConnectedState) << i;

  // One that initiates leaves the waiting room to the next.
  silent[0]->write("INITIATE\tKorvix\tPlant.kvx\n");
  timer.restart();
  while (silent[0]->bytesAvailable() == 0 && timer.elapsed() < kPatienceMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(silent[0]->readAll().toStdString(), "ACK\tINITIATE\tKorvix\tPlant.kvx\n");
  // Once silent[0] has initiated, only seven connections are still waiting, so the new client
  // finds a place and is answered.
  Client late(folder, "Plant.kvx");
  EXPECT_EQ(late.Lines(1), std::vector<std::string>{"ACK\tINITIATE\tKorvix\tPlant.kvx"});
}

// Over a megabyte of answers left unread ends the conversation; what was
// already on its way is still there to read, then the end.
TEST_F(LiveLink, AClientThatStopsReadingIsDropped) {
  Listen();
  const int fd = ConnectTo(listener->SocketPath(), SOCK_NONBLOCK);
  ASSERT_GE(fd, 0);
  const std::string request = "REQUEST\tCF_TEXT\tTemp\n";
  const std::string answer = "DATA\tTemp\t1\t0\tCF_TEXT\t23.5%0D%0A\n";
  std::string out = "INITIATE\tKorvix\tPlant.kvx\n";
  // Each answer is 33 bytes, so 2 MiB / 33 = 63550 requests ask for about 2 MiB of answers, twice
  // the megabyte the server will hold unread.
  constexpr std::size_t kRequests = 2 * 1024 * 1024 / 33;
  for (std::size_t i = 0; i < kRequests; ++i) out += request;
  std::size_t sent = 0;
  QElapsedTimer timer;
  timer.start();
  // The socket is non-blocking: EAGAIN means the socket buffer is full, so the loop lets the
  // listener run and tries again; any other error, such as the server having closed, stops the
  // sending.
  while (sent < out.size() && timer.elapsed() < kPatienceMs) {
    const ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
    if (n > 0) sent += static_cast<std::size_t>(n);
    if (n < 0 && errno != EAGAIN) break;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  std::string in;
  bool ended = false;
  timer.restart();
  // Reading starts only after all sending is done; recv returning 0 (end of stream) or a real
  // error means the server has ended the conversation.
  while (!ended && timer.elapsed() < kPatienceMs) {
    char bytes[65536];
    const ssize_t n = ::recv(fd, bytes, sizeof bytes, 0);
    if (n > 0) in.append(bytes, static_cast<std::size_t>(n));
    ended = n == 0 || (n < 0 && errno != EAGAIN);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  ::close(fd);
  EXPECT_TRUE(ended);
  // rfind with position 0 is a prefix check: the stream must start with the INITIATE ACK followed
  // by at least one full answer.
  EXPECT_EQ(in.rfind("ACK\tINITIATE\tKorvix\tPlant.kvx\n" + answer, 0), 0u);
  // Fewer bytes than all 63550 answers shows that the server dropped the client instead of
  // queueing everything.
  EXPECT_LT(in.size(), answer.size() * kRequests);
  EXPECT_TRUE(listener->IsListening());
}

// Clients that hang up before the answer to what they sent, or in the
// middle of a frame: each ends only its own conversation.
TEST_F(LiveLink, ClientsThatHangUpEarlyLeaveTheServerServing) {
  Listen();
  const std::string initiate = "INITIATE\tKorvix\tPlant.kvx\n";
  struct Case {
    const char* name;
    std::string answered;  // sent, and its answer read, first
    std::string sent;      // then sent just before hanging up
  };
  const std::vector<Case> cases = {
      {"fire and forget", "", initiate},
      {"in the INITIATE", "", "INITIATE\tKorvix\tPla"},
      {"in a later frame", initiate, "REQUEST\tCF_TEXT\tTe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each way of hanging up is repeated 40 times, so a server that leaked a waiting place per
    // connection would fill all eight.
    for (int i = 0; i < 40; ++i) {
      const int fd = ConnectTo(listener->SocketPath());
      ASSERT_GE(fd, 0);
      if (!c.answered.empty()) {
        ASSERT_EQ(::send(fd, c.answered.data(), c.answered.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(c.answered.size()));
        char byte = 0;
        QElapsedTimer timer;
        timer.start();
        // Waits for the first byte of the answer to the INITIATE, which is the 'A' of ACK.
        while (::recv(fd, &byte, 1, MSG_DONTWAIT) != 1 && timer.elapsed() < kPatienceMs)
          QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_EQ(byte, 'A');
      }
      ASSERT_EQ(::send(fd, c.sent.data(), c.sent.size(), MSG_NOSIGNAL), static_cast<ssize_t>(c.sent.size()));
      ::close(fd);
      // Served before the next one comes, so that the eight places for
      // connections waiting for their INITIATE never fill.
      for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    }
  }
  // After 120 abandoned connections a normal client is still served, initiate and request alike.
  ASSERT_TRUE(listener->IsListening());
  Client client(folder, "Plant.kvx");
  client.Send("REQUEST\tCF_TEXT\tTemp");
  EXPECT_EQ(client.Lines(2),
            (std::vector<std::string>{"ACK\tINITIATE\tKorvix\tPlant.kvx", "DATA\tTemp\t1\t0\tCF_TEXT\t23.5%0D%0A"}));
}

TEST_F(LiveLink, SocatSpeaksTheProtocolToo) {
  Listen();
  QProcess socat;
  // With -t 1, socat keeps reading for a second after its stdin ends, so the answers to all three
  // frames arrive before it exits.
  socat.start("socat", {"-t", "1", "-", "UNIX-CONNECT:" + listener->SocketPath()});
  ASSERT_TRUE(socat.waitForStarted(kPatienceMs));
  socat.write("INITIATE\tKorvix\tPlant.kvx\nREQUEST\tCF_TEXT\tTemp\nTERMINATE\n");
  socat.closeWriteChannel();
  QElapsedTimer timer;
  timer.start();
  while (socat.state() != QProcess::NotRunning && timer.elapsed() < kPatienceMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    socat.waitForFinished(5);
  }
  // The server echoes the client's TERMINATE as its last line.
  EXPECT_EQ(socat.readAllStandardOutput().toStdString(),
            "ACK\tINITIATE\tKorvix\tPlant.kvx\nDATA\tTemp\t1\t0\tCF_TEXT\t23.5%0D%0A\nTERMINATE\n");
}

TEST_F(LiveLink, SocketIsPrivateAndStaleOnesGo) {
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  // The child exits at once, so its pid belongs to a process known to be gone, which makes a
  // socket file named after it stale.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string stale = folder + "/dde-" + std::to_string(gone) + ".sock";
  WriteFile(stale, "");
  // Process 1 always exists, so a socket file named after it must be left alone.
  WriteFile(folder + "/dde-1.sock", "");
  Listen();
  ASSERT_TRUE(listener->IsListening());
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(folder + "/dde-1.sock"));
  struct stat info {};
  ASSERT_EQ(::stat(listener->SocketPath().toStdString().c_str(), &info), 0);
  // Only the owner may read or write the socket.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(listener->SocketPath().toStdString(), folder + "/dde-" + std::to_string(::getpid()) + ".sock");
  const std::string path = listener->SocketPath().toStdString();
  // Destroying the listener removes its socket file.
  listener.reset();
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(LiveLink, FolderOpenToOthersGetsNoServer) {
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  // chmod sets 0755 exactly, whatever the umask did to mkdir's mode; with a folder open to others
  // the listener does not start.
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  Listen();
  EXPECT_FALSE(listener->IsListening());
}

}  // namespace
}  // namespace korvix
