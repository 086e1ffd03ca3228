/*
 * Tests the CColorSelect dialog. It checks the dialog's title and initial focus, and that only the
 * opening colour's cell in the palette grid is drawn sunken. Both a palette click and a choice in
 * the embedded QColorDialog's spectrum become Color() after OK. Custom colours are loaded from the
 * "SavedColors" section of a profile when the dialog opens and written back only on OK. Picker
 * shows the dialog first and then looks up its palette grid and QColorDialog. QColorDialog's
 * custom colours are shared by the whole application, which is why the tests read and set them
 * through its static calls.
 */
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>

#include "platform/profile.h"
#include "properties/colour_palette.h"
#include "scratch_folder.h"
#include "ui/kit/colorref.h"
#include "ui/properties/color_select.h"
#include "ui/properties/colour_palette_grid.h"
#include "widget_input.h"

namespace korvix::testing {
namespace {

// Colours are held as the int values that ToColorRef returns and the profile stores, so they
// compare directly with both.
constexpr int kRed = 0x0000FF;
constexpr int kCyan = 0xFFFF00;

// Qt's picker widgets have no public class to search for, so they are matched by meta-object class
// name. The first visible match is returned, or null if none is found.
QWidget* ChildOfClass(QWidget& parent, const char* name) {
  for (QWidget* child : parent.findChildren<QWidget*>())
    if (qstrcmp(child->metaObject()->className(), name) == 0 && child->isVisible()) return child;
  return nullptr;
}

// The integer midpoint of a cell is the point the tests click on.
QPoint CentreOf(const Rect& cell) { return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2}; }

struct Picker {
  // The dialog is shown before the lookups, so its children exist, are visible and have been laid
  // out for clicks and grabs. palette and chooser stay null if no such child is found.
  Picker(int colour, Profile& profile) : dialog(nullptr, colour, profile) {
    dialog.show();
    palette = dialog.findChild<CColourPaletteGrid*>();
    chooser = dialog.findChild<QColorDialog*>();
  }
  void Press(QDialogButtonBox::StandardButton which) { dialog.findChild<QDialogButtonBox*>()->button(which)->click(); }
  CColorSelect dialog;
  CColourPaletteGrid* palette;
  QColorDialog* chooser;
};

TEST(ColorSelect, OpensAsColorSelectorWithTheFocusOnOk) {
  MemoryProfile profile;
  Picker picker(kRed, profile);
  EXPECT_EQ(picker.dialog.windowTitle(), QStringLiteral("Color Selector"));
  EXPECT_EQ(picker.dialog.focusWidget(), picker.dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
  ASSERT_NE(picker.palette, nullptr);
  EXPECT_TRUE(picker.palette->isVisible());
}

TEST(ColorSelect, OnlyTheCellOfTheOpeningColourIsSunken) {
  MemoryProfile profile;
  // The check runs for kRed and for a second, arbitrary value. In each case only the cell that
  // PaletteCellOf reports may differ from the reference.
  for (const int opening : {kRed, 0x123456}) {
    Picker picker(opening, profile);
    const QImage image = picker.palette->grab().toImage();
    const int current = PaletteCellOf(opening);
    for (int i = 0; i < kPaletteSize; ++i) {
      const Rect& cell = picker.palette->Cells()[static_cast<size_t>(i)];
      // The comparison cell is cell 1 when checking cell 0, and cell 0 for every other cell.
      const Rect& raised = picker.palette->Cells()[i == 0 ? 1 : 0];
      // A sunken edge is dark at the top left, a raised one light.
      const int lightness = image.pixelColor(cell.left, cell.top).lightness();
      const int reference = image.pixelColor(raised.left, raised.top).lightness();
      if (i == current)
        EXPECT_LT(lightness, reference) << i;
      else
        EXPECT_EQ(lightness, reference) << opening << " cell " << i;
    }
  }
}

TEST(ColorSelect, PaletteClickIsReturnedAndOkSavesTheCustomColours) {
  ScratchFolder folder;
  IniProfile profile(folder / "Korvix.ini");
  // The value is written before the dialog opens, so the constructor loads it into custom slot 3.
  // Slot 4 has no key and reads back as 0xFFFFFF.
  profile.WriteProfileInt("SavedColors", "Color3", kRed);
  Picker picker(0x000000, profile);
  EXPECT_EQ(ToColorRef(QColorDialog::customColor(3)), kRed);
  EXPECT_EQ(ToColorRef(QColorDialog::customColor(4)), 0xFFFFFF);

  ClickAt(picker.palette, CentreOf(picker.palette->Cells()[static_cast<size_t>(PaletteCellOf(kCyan))]));
  EXPECT_EQ(picker.palette->Current(), kCyan);
  // A custom slot that changes while the dialog is open should be stored as Color9 once OK is
  // pressed.
  QColorDialog::setCustomColor(9, ToQColor(0x00FF00));
  picker.Press(QDialogButtonBox::Ok);

  EXPECT_EQ(picker.dialog.result(), QDialog::Accepted);
  EXPECT_EQ(picker.dialog.Color(), kCyan);
  IniProfile reopened(folder / "Korvix.ini");
  EXPECT_EQ(reopened.GetProfileInt("SavedColors", "Color3"), kRed);
  EXPECT_EQ(reopened.GetProfileInt("SavedColors", "Color9"), 0x00FF00);
  // An untouched slot is written too, so Color15 has a key holding 0xFFFFFF after OK.
  EXPECT_EQ(reopened.GetProfileInt("SavedColors", "Color15"), 0xFFFFFF);
}

TEST(ColorSelect, SpectrumChoiceIsReturnedAndRaisesThePaletteCell) {
  MemoryProfile profile;
  Picker picker(kRed, profile);
  QWidget* spectrum = ChildOfClass(picker.dialog, "QColorPicker");
  ASSERT_NE(spectrum, nullptr);
  // Clicking a third of the way across and a quarter of the way down the spectrum moves the
  // chooser off every palette colour, so the grid's Current becomes kNoPaletteColour.
  ClickAt(spectrum, {spectrum->width() / 3, spectrum->height() / 4});
  EXPECT_EQ(picker.palette->Current(), kNoPaletteColour);
  const int chosen = ToColorRef(picker.chooser->currentColor());
  picker.Press(QDialogButtonBox::Ok);
  EXPECT_EQ(picker.dialog.Color(), chosen);
  // chosen differs from both the opening colour and the no-colour marker, which shows that Color()
  // returned the spectrum value.
  EXPECT_NE(chosen, kRed);
  EXPECT_NE(chosen, kNoPaletteColour);
}

TEST(ColorSelect, CancelAndEscapeCloseWritingNoKey) {
  ScratchFolder folder;
  for (const bool escape : {false, true}) {
    // The profile is reopened from the same file on each pass, so a key written by the first pass
    // would be seen in the second.
    IniProfile profile(folder / "Korvix.ini");
    Picker picker(kRed, profile);
    ClickAt(picker.palette, CentreOf(picker.palette->Cells()[static_cast<size_t>(PaletteCellOf(kCyan))]));
    QColorDialog::setCustomColor(0, ToQColor(kCyan));
    if (escape)
      PressKey(picker.chooser->findChild<QSpinBox*>(), Qt::Key_Escape);
    else
      picker.Press(QDialogButtonBox::Cancel);
    EXPECT_EQ(picker.dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(picker.dialog.isVisible());
    // A fresh IniProfile reads the file from disk, so only keys that were actually written are
    // counted.
    EXPECT_FALSE(IniProfile(folder / "Korvix.ini").HasKey("SavedColors", "Color0"));
  }
}

TEST(ColorSelect, AnEmptyCustomSlotKeepsTheColourAFilledOneSetsIt) {
  MemoryProfile profile;
  profile.WriteProfileInt("SavedColors", "Color0", 0x00FF00);
  Picker picker(kRed, profile);
  QWidget* customwell = nullptr;
  for (QWidget* well : picker.dialog.findChildren<QWidget*>())
    if (qstrcmp(well->metaObject()->className(), "QWellArray") == 0 && well->isVisible()) customwell = well;
  ASSERT_NE(customwell, nullptr);
  // Two rows of eight; the saved colours run down the columns.
  const int width = customwell->width() / 8, height = customwell->height() / 2;
  // The middle of column 3, row 0 is slot 3*2+0 = 6, which has no saved value, so the current
  // colour stays kRed.
  ClickAt(customwell, {width * 3 + width / 2, height / 2});
  // processEvents lets the well's selection reach the chooser before currentColor is read.
  QApplication::processEvents();
  EXPECT_EQ(ToColorRef(picker.chooser->currentColor()), kRed);
  // Column 0, row 0 is slot 0, which holds the saved 0x00FF00, so that becomes the current colour.
  ClickAt(customwell, {width / 2, height / 2});
  QApplication::processEvents();
  EXPECT_EQ(ToColorRef(picker.chooser->currentColor()), 0x00FF00);
}

}  // namespace
}  // namespace korvix::testing
