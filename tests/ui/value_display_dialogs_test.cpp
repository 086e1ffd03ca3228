/*
 * Tests the property dialogs of value-display objects. Each test places a selected object,
 * registers steps to run once its dialog shows, opens the editor, then checks the messages shown,
 * in order, and the fields stored in the document. PressOk clicks OK and lets the posted events
 * run, closing any other modal window, so a refused OK leaves the dialog open for the next step.
 * The image box tests write real bitmap files into a folder of their own per test.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include <filesystem>

#include "property_dialogs_fixture.h"
#include "qtdraw/bitmap_file.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/data_window_dlg.h"
#include "ui/properties/dual_hand_gauge_dlg.h"
#include "ui/properties/gauge_dlg.h"
#include "ui/properties/image_box_dlg.h"
#include "ui/properties/wind_vane_dlg.h"

namespace korvix {
namespace {

namespace fs = std::filesystem;

// Presses OK and lets the events it posted run; any other dialog that opens
// meanwhile (a selector) is counted and closed.
int PressOk(PropertyDialog& dialog) {
  int opened = 0;
  QTimer closer;
  // The closer fires on every loop turn, including turns inside a nested modal loop, and counts
  // and closes any modal window other than the dialog under test.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != &dialog) {
      ++opened;
      modal->close();
    }
  });
  closer.start(0);
  dialog.OkButton()->click();
  // Five passes let events that were posted by OK, and by the handlers those events run, be
  // delivered before the count is returned.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  return opened;
}

using ValueDisplayDialogsTest = PropertyDialogsTest;

TEST_F(ValueDisplayDialogsTest, DataWindowDialogChecksTheLabelBeforeTheMultiplierAndStoresTheWidths) {
  const ScreenObject dw = PlaceSelected(ScreenObjectKind::DataWindow);
  bool labelfocused = false;
  bool multiplierfocused = false;
  WhenShown<CDataWindowDlg>([&](CDataWindowDlg& dialog) {
    // "12" is all digits, so it is refused first, even though the multiplier "0.000" is also
    // invalid.
    dialog.m_idlabel->setText("12");
    dialog.m_conversion.multiplier->setText("0.000");
    PressOk(dialog);
    labelfocused = dialog.focusWidget() == dialog.m_idlabel;
    // The label is stored trimmed: " Flow 1 " becomes "Flow 1".
    dialog.m_idlabel->setText(" Flow 1 ");
    PressOk(dialog);
    multiplierfocused = dialog.focusWidget() == dialog.m_conversion.multiplier;
    ASSERT_TRUE(dialog.isVisible());
    dialog.m_conversion.multiplier->setText("-1");
    dialog.m_hightrip->setText("90");
    // The combo indexes are zero-based widths less one: index 14 stores 15 and index 8 stores 9.
    dialog.m_prefixwidth->setCurrentIndex(14);
    dialog.m_suffixwidth->setCurrentIndex(8);
    PressOk(dialog);
  });

  editors.OpenPropertyEditor(ScreenObjectKind::DataWindow, dw.index);

  // Only two messages appear; the third OK passes and closes the dialog.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"ID label must contain at least one non-numerical character.",
                                               "The Multiplier can not equal zero."}));
  EXPECT_TRUE(labelfocused);
  EXPECT_TRUE(multiplierfocused);
  const DataWindowRecord& record = doc.m_datawindows[dw.index];
  EXPECT_EQ(record.idlabel, "Flow 1");
  EXPECT_EQ(record.multiplier, "-1");
  EXPECT_EQ(record.hightrip, "90");
  EXPECT_EQ(record.prefixwidth, 15);
  EXPECT_EQ(record.suffixwidth, 9);
}

TEST_F(ValueDisplayDialogsTest, DialGaugeDialogRefusesAWarningAtTheScaleEndAndATargetWithoutOpeningItsSelector) {
  const ScreenObject dial = PlaceSelected(ScreenObjectKind::DialGauge);
  const DialGaugeRecord before = doc.m_dialgauges[dial.index];
  int selectors = 0;
  bool targetfocused = false;
  bool subdisabled = false;
  WhenShown<CDialGaugeDlg>([&](CDialGaugeDlg& dialog) {
    // Focus events, and so the selectors, need the window active.
    dialog.activateWindow();
    // Lets the activation arrive before focus is moved.
    QApplication::processEvents();
    // Braces mark a variable; the output label refuses it with a message, keeps the focus and
    // opens no selector.
    dialog.m_texts.outputlabel->setText("{Tank}");
    selectors += PressOk(dialog);
    targetfocused = dialog.focusWidget() == dialog.m_texts.outputlabel;
    dialog.m_texts.outputlabel->setText("");
    // 200 lies outside the scale ends, so the dialog stays open and the record keeps its old
    // warning level.
    dialog.m_warnlevel->setText("200");
    selectors += PressOk(dialog);
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(doc.m_dialgauges[dial.index].warnlevel, before.warnlevel);
    dialog.m_warnlevel->setText("100");
    // Blanks are removed, so "1 00" is stored as "100".
    dialog.m_scalestart->setText("1 00");
    dialog.m_tickmarks->setCurrentIndex(0);
    // Tick marks at index 0 disable the sub-marks and reset them to index 0.
    subdisabled = !dialog.m_submarks->isEnabled() && dialog.m_submarks->currentIndex() == 0;
    selectors += PressOk(dialog);
  });

  editors.OpenPropertyEditor(ScreenObjectKind::DialGauge, dial.index);

  EXPECT_EQ(Shown(), (std::vector<std::string>{"This field does not support variables.",
                                               "The Warning Level must be between Left Value and Right Value."}));
  EXPECT_EQ(selectors, 0);
  EXPECT_TRUE(targetfocused);
  EXPECT_TRUE(subdisabled);
  const DialGaugeRecord& record = doc.m_dialgauges[dial.index];
  EXPECT_EQ(record.warnlevel, "100");
  EXPECT_EQ(record.scalestart, "100");
  EXPECT_EQ(record.valuetext, "100");
  // Index 0 of the tick marks is stored as 1.
  EXPECT_EQ(record.tickmarks, 1);
  EXPECT_EQ(record.submarks, 0);
}

TEST_F(ValueDisplayDialogsTest, LevelAndVerticalGaugeDialogsNameTheirEndsTopAndBottom) {
  const ScreenObject level = PlaceSelected(ScreenObjectKind::LevelGauge);
  doc.m_levelgauges[level.index].maxseen = 80;
  WhenShown<CLevelGaugeDlg>([&](CLevelGaugeDlg& dialog) {
    // The level gauge dialog has no sub-mark or warning-level field.
    EXPECT_EQ(dialog.m_submarks, nullptr);
    EXPECT_EQ(dialog.m_warnlevel, nullptr);
    // A top of 0 equals the bottom value, so it is refused.
    dialog.m_scaleend->setText("0");
    PressOk(dialog);
    dialog.m_scaleend->setText("50");
    // Unchecking min/max also resets maxseen from 80 to 0.
    dialog.m_showminmax->setChecked(false);
    PressOk(dialog);
  });
  editors.OpenPropertyEditor(ScreenObjectKind::LevelGauge, level.index);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Top Value cannot equal Bottom Value."});
  EXPECT_EQ(doc.m_levelgauges[level.index].scaleend, "50");
  EXPECT_EQ(doc.m_levelgauges[level.index].showminmax, 0);
  EXPECT_EQ(doc.m_levelgauges[level.index].maxseen, 0);

  const ScreenObject vertical = PlaceSelected(ScreenObjectKind::VerticalGauge);
  WhenShown<CVertGaugeDlg>([&](CVertGaugeDlg& dialog) {
    // 100 lies outside the vertical gauge's range, so it is refused and not stored.
    dialog.m_warnlevel->setText("100");
    PressOk(dialog);
  });
  editors.OpenPropertyEditor(ScreenObjectKind::VerticalGauge, vertical.index);
  EXPECT_EQ(Shown().back(), "The Warning Level must be between Top Value and Bottom Value.");
  EXPECT_EQ(doc.m_vertgauges[vertical.index].warnlevel, "80");
}

TEST_F(ValueDisplayDialogsTest, DualHandGaugeDialogShowsItsOutputFixedOnDecAndStoresTheDialFactor) {
  const ScreenObject gauge = PlaceSelected(ScreenObjectKind::DualHandGauge);
  bool fixed = false;
  WhenShown<CDualHandGaugeDlg>([&](CDualHandGaugeDlg& dialog) {
    // The output base is disabled and fixed on "Dec".
    fixed = !dialog.m_conversion.outputbase->isEnabled() && dialog.m_conversion.outputbase->currentText() == "Dec";
    // Index 3 stores a dial factor of 1000.
    dialog.m_dialfactor->setCurrentIndex(3);
    dialog.m_showfactor->setChecked(false);
    PressOk(dialog);
  });

  editors.OpenPropertyEditor(ScreenObjectKind::DualHandGauge, gauge.index);

  EXPECT_TRUE(fixed);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(doc.m_dualhandgauges[gauge.index].dialfactor, 1000);
  EXPECT_EQ(doc.m_dualhandgauges[gauge.index].showfactor, 0);
}

TEST_F(ValueDisplayDialogsTest, WindVaneDialogTakesTheBlanksOutOfItsDegDataAndRefusesEqualOnes) {
  const ScreenObject vane = PlaceSelected(ScreenObjectKind::WindVane);
  bool subdisabled = false;
  WhenShown<CWindVaneDlg>([&](CWindVaneDlg& dialog) {
    // Index 0 disables the sub-marks and resets them to 0; index 3 enables them again.
    dialog.m_tickmarks->setCurrentIndex(0);
    subdisabled = !dialog.m_submarks->isEnabled() && dialog.m_submarks->currentIndex() == 0;
    dialog.m_tickmarks->setCurrentIndex(3);
    EXPECT_TRUE(dialog.m_submarks->isEnabled());
    // "0.0" equals the 0-degree data, so it is refused and the focus stays on the field.
    dialog.m_fulldata->setText("0.0");
    PressOk(dialog);
    EXPECT_EQ(dialog.focusWidget(), dialog.m_fulldata);
    // Blanks are removed, so "3 60" is stored as "360".
    dialog.m_fulldata->setText("3 60");
    PressOk(dialog);
  });

  editors.OpenPropertyEditor(ScreenObjectKind::WindVane, vane.index);

  EXPECT_EQ(Shown(), std::vector<std::string>{"360-Deg Data cannot equal 0-Deg Data."});
  EXPECT_TRUE(subdisabled);
  EXPECT_EQ(doc.m_windvanes[vane.index].fulldata, "360");
  // Tick-mark index 3 is stored as 16.
  EXPECT_EQ(doc.m_windvanes[vane.index].tickmarks, 16);
}

// Real bitmap files in a scratch folder, read as the program reads them.
class ImageBoxDialogTest : public ValueDisplayDialogsTest {
protected:
  // The folder is named after the running test, so each test writes its own files.
  fs::path m_dir = fs::temp_directory_path() /
                   ("korvix_imagebox_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));

  void SetUp() override {
    fs::create_directories(m_dir);
    // Writes wide.bmp (100 by 50) and tiny.bmp (10 by 10); bad.bmp holds plain text behind a .bmp
    // name.
    SaveBitmap("wide.bmp", 100, 50);
    SaveBitmap("tiny.bmp", 10, 10);
    QFile bad(QString::fromStdString((m_dir / "bad.bmp").string()));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("this is text, not a picture");
  }
  void TearDown() override {
    fs::remove_all(m_dir);
    // The folder is removed first, then the base fixture's own teardown runs.
    ValueDisplayDialogsTest::TearDown();
  }

  void SaveBitmap(const char* name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(QString::fromStdString((m_dir / name).string()), "BMP"));
  }
};

TEST_F(ImageBoxDialogTest, TheDialogRefusesOtherPicturesAndTheBoxTakesItsBitmapsSize) {
  const ScreenObject box = PlaceSelected(ScreenObjectKind::ImageBox);
  WhenShown<CImageBoxDlg>([&](CImageBoxDlg& dialog) {
    // A name without the .bmp extension is refused, and the focus stays on the file field.
    dialog.m_bitmapfile->setText("plant.jpg");
    PressOk(dialog);
    EXPECT_EQ(dialog.focusWidget(), dialog.m_bitmapfile);
    // A name written on the other system, with its folder separator.
    dialog.m_bitmapfile->setText(QString::fromStdString(m_dir.string() + "\\WIDE.bmp").replace("WIDE", "wide"));
    dialog.m_borderwidth->setText("3");
    PressOk(dialog);
  });

  editors.EditImageBoxProperties(box.index);

  EXPECT_EQ(Shown(), std::vector<std::string>{"The file name must be a bitmap \rimage with a \".bmp\" extension."});
  const ImageBoxRecord& record = doc.m_imageboxes[box.index];
  EXPECT_EQ(record.bitmapfile, m_dir.string() + "\\wide.bmp");
  // The box takes the bitmap's size plus the border on each side: 100 + 2*3 = 106 and 50 + 2*3 =
  // 56.
  EXPECT_EQ(record.width, 106);
  EXPECT_EQ(record.height, 56);
}

TEST_F(ImageBoxDialogTest, FilesThatDoNotLoadAreReportedAndTheBoxKeepsItsSize) {
  struct Case {
    std::string file;
    int border;
    int width;
    int height;
    std::string message;  // empty: none
  };
  const std::string dir = m_dir.string() + "/";
  // In every case the box stays 20 by 20; only the unreadable file and the missing file produce a
  // message.
  const Case cases[] = {
      {dir + "tiny.bmp", 0, 20, 20, ""},
      {dir + "bad.bmp", 4, 20, 20, "The bitmap file \"" + dir + "bad.bmp\" is not \ra standard encoded bitmap format."},
      {dir + "gone.bmp", 5, 20, 20, "The bitmap file \"" + dir + "gone.bmp\"\rcould not be found at this location."},
  };
  const ScreenObject box = PlaceSelected(ScreenObjectKind::ImageBox);
  for (const Case& c : cases) {
    // Clearing the messages makes each case check only its own.
    messages.shown.clear();
    // Calls EditImageBox directly, with a lambda that fills the fields and returns an outcome, and
    // with ReadBitmapFile as the reader.
    EditImageBox(
        frame, box.index,
        [&](ImageBoxFields& fields) {
          fields.bitmapfile = c.file;
          fields.borderwidth = std::to_string(c.border);
          return DialogOutcome{true, false};
        },
        &ReadBitmapFile, messages);
    const ImageBoxRecord& record = doc.m_imageboxes[box.index];
    // The file name and border are stored even when the file does not load.
    EXPECT_EQ(record.bitmapfile, c.file);
    EXPECT_EQ(record.borderwidth, c.border);
    EXPECT_EQ(record.width, c.width) << c.file;
    EXPECT_EQ(record.height, c.height) << c.file;
    EXPECT_EQ(Shown(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
  }
}

}  // namespace
}  // namespace korvix
