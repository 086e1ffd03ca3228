/*
 * Runs a Script with two Send Email steps and a label step through the real mail and label layers,
 * then checks the results outside the program: the messages a local SMTP peer writes to files and
 * the barcode read back from the printed PDF. RealOutside builds those layers, with a printer
 * target that knows only the printer named Zebra and prints to a 4 by 2 inch PDF at 600 dpi in the
 * test's folder. Fixture inherits it first, so they exist before ExecutorsFixture receives their
 * actions. The test turns the Qt loop and the executors until the Script stops, flushes the label
 * queue, then reads the outputs.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPageSize>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "drawn_label_printer.h"
#include "executors_fixture.h"
#include "platform/testing/fake_clocks.h"
#include "qtdraw/printer_label_target.h"
#include "smtp_peer.h"
#include "ui/recording/email_reports.h"
#include "ui/recording/queued_label_printer.h"

namespace korvix::testing {
namespace {

// Create and Destroy do nothing, so no window appears during the run.
class SilentPopupWindow final : public PopupWindow {
public:
  void Create(const std::string&, const std::string&, const std::string&) override {}
  void Destroy() override {}
};

// Reads the file as bytes; a file that cannot be opened leaves the result empty, so the find
// checks fail instead of throwing.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The real mail and label layers, made before the executors that use them.
struct RealOutside {
  explicit RealOutside(const std::string& folder)
      : target([folder](const std::string& name) -> std::unique_ptr<QPrinter> {
          // Any other printer name gets no printer.
          if (name != "Zebra") return nullptr;
          auto pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
          pdf->setOutputFormat(QPrinter::PdfFormat);
          pdf->setOutputFileName(QString::fromStdString(folder + "/label.pdf"));
          pdf->setResolution(600);
          pdf->setPageSize(QPageSize(QSizeF(4, 2), QPageSize::Inch));
          return pdf;
        }) {}

  EmailServerSettings mail;
  FakeWallClock wall;
  SilentPopupWindow popupwindow;
  PopupBox popup{popupwindow};
  QWidget window;
  CEmailReports email{mail, popup, window, wall};
  QtPrinterLabelTarget target;
  QueuedLabelPrinter printer{std::make_unique<DrawnLabelPrinter>(target)};
  FakeRunServices others;
  // others fills the first three roles; the mail sender and the queued printer are the real ones.
  OutsideActions actions{others, others, others, email, printer};
};

class ScriptOutsideTest : public ::testing::Test {
protected:
  // mkdtemp replaces the XXXXXX with a unique suffix and creates the folder; on failure the name
  // is empty.
  static std::string Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvix-outside-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return "";
    return pattern;
  }
  ~ScriptOutsideTest() override { std::filesystem::remove_all(m_folder); }

  std::string m_folder = Folder();
};

// Bases are built in declaration order, so RealOutside's actions exist when their address reaches
// ExecutorsFixture.
class Fixture : private RealOutside, public ExecutorsFixture {
public:
  explicit Fixture(const std::string& folder) : RealOutside(folder), ExecutorsFixture(&actions) {}
  using ExecutorsFixture::AddScript;
  using ExecutorsFixture::AddVariable;
  using ExecutorsFixture::doc;
  using ExecutorsFixture::executors;
  using ExecutorsFixture::Pass;
  using RealOutside::mail;
  using RealOutside::popup;
  using RealOutside::printer;
};

TEST_F(ScriptOutsideTest, SendEmailAndPrintLabelStepsReachTheServerAndThePrinter) {
  SmtpPeer peer("none", m_folder, m_folder);
  ASSERT_NE(peer.Port(), 0);
  Fixture run(m_folder);
  run.mail.smtpserver = "127.0.0.1";
  run.mail.smtpport = peer.Port();
  run.mail.senderemail = "plant@test.invalid";
  run.AddVariable("n", "3");
  // With n set to 3 just above, the barcode B{n} must read back as B3.
  ScriptStep print = Step(31, "Zebra", "Lot {n}");
  print.barcode = "B{n}";
  run.AddScript("report", {Step(27, "op@test.invalid", "Level {n}"), Step(27, "op@test.invalid", "second"), print});
  run.executors.RunScriptByName("report");
  // The second mail waits for the first one's result, which arrives as a
  // queued call.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Stops when the Script ends or after 30 seconds; each turn serves queued calls for up to 20 ms,
  // then lets the executors take their pass.
  while (run.doc.m_scripts[0].isrunning && std::chrono::steady_clock::now() < deadline) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    run.Pass();
  }
  EXPECT_FALSE(run.doc.m_scripts[0].isrunning);
  // Flushing writes the queued label out before the PDF is read.
  run.printer.Queue().Flush();

  // The body follows the blank line after the headers; {n} in the first mail became 3.
  EXPECT_NE(ReadAll(m_folder + "/1.msg").find("\r\n\r\nLevel 3\r\n"), std::string::npos);
  EXPECT_NE(ReadAll(m_folder + "/2.msg").find("\r\n\r\nsecond\r\n"), std::string::npos);
  // No popup is left open after the run.
  EXPECT_EQ(run.popup.m_open, 0);

  const std::string picture = m_folder + "/label";
  // Rasterises the PDF without anti-aliasing to label.png; zbarimg then prints the decoded barcode
  // followed by a newline.
  std::system(("pdftoppm -r 600 -aa no -aaVector no -png -singlefile '" + picture + ".pdf' '" + picture + "'").c_str());
  FILE* pipe = popen(("zbarimg -q --raw '" + picture + ".png'").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char decoded[64] = "";
  // At most 63 bytes are read, leaving room in the buffer.
  const size_t length = fread(decoded, 1, sizeof decoded - 1, pipe);
  pclose(pipe);
  EXPECT_EQ(std::string(decoded, length), "B3\n");
}

}  // namespace
}  // namespace korvix::testing
