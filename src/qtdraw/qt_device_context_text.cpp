// The device context's fonts and text.
#include "qtdraw/qt_device_context.h"

#include <QPaintDevice>
#include <QString>

#include <mutex>
#include <string>
#include <unordered_map>

#include "qtdraw/kept_text.h"
#include "qtdraw/qt_fonts.h"
#include "qtdraw/qt_pens.h"

namespace korvix {

namespace {

// Each byte becomes the character with the same Latin-1 code, so character offsets match byte
// offsets one for one.
QString FromBytes(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Stored texts break lines with "\r\n" (or a lone "\r"); Qt breaks at "\n".
QString FromLines(std::string_view text) {
  QString string = FromBytes(text);
  // "\r\n" is replaced before a lone "\r", so a CR LF pair becomes one "\n" and not two.
  string.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  string.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return string;
}

// Once GetTextExtent holds this many widths, it forgets them all and starts over.
constexpr std::size_t kKeptWidths = 4096;

}  // namespace

// A page selects the same few fonts again for every object, and every paint
// makes contexts afresh: each font is made and measured once for a
// resolution and kind of device, and looked up once per context.
std::size_t QtDeviceContext::FontIndex(const Font& font) {
  // The context's own list is searched first, and the position found there is what
  // m_state.fontindex holds.
  for (std::size_t i = 0; i < m_fonts.size(); ++i)
    if (m_fonts[i].font == font) return i;
  const QPaintDevice& device = *m_painter.device();
  std::string key = font.face;
  // The key is the face followed by the raw bytes of four ints. Two fonts share an entry only when
  // face, size, resolution, logical vertical resolution and device type all match.
  for (const int number : {font.pointtenths, m_dpi, device.logicalDpiY(), device.devType()})
    key.append(reinterpret_cast<const char*>(&number), sizeof number);
  static std::mutex guard;
  // A few dozen at most, never destroyed: fonts must not outlive the
  // application's font database at exit.
  static auto* made = new std::unordered_map<std::string, QtFont>();
  // The lock covers both the lookup and the making of a missing entry, so two contexts on
  // different threads never make the same font twice.
  const std::lock_guard lock(guard);
  auto found = made->find(key);
  if (found == made->end()) {
    QFont qfont = MakeQtFont(font, m_dpi);
    QFontMetrics metrics(qfont, &device);
    const int keptnumber = KeptText::FontOf(qfont, device);
    found = made->emplace(std::move(key), QtFont{font, std::move(qfont), std::move(metrics), keptnumber}).first;
  }
  // The context keeps its own copy of the entry, so a later call with an equal font stops at the
  // loop above.
  m_fonts.push_back(found->second);
  return m_fonts.size() - 1;
}

const QFontMetrics& QtDeviceContext::Metrics() const { return m_fonts[m_state.fontindex].metrics; }

Font QtDeviceContext::SelectFont(const Font& font) {
  // The index is looked up only when the font really changes. The previous font is returned so
  // that a caller can select it back.
  if (font != m_state.font) m_state.fontindex = FontIndex(font);
  return std::exchange(m_state.font, font);
}

Colour QtDeviceContext::SetTextColour(Colour colour) { return std::exchange(m_state.textcolour, colour); }

BackgroundMode QtDeviceContext::SetBackgroundMode(BackgroundMode mode) { return std::exchange(m_state.bkmode, mode); }

Colour QtDeviceContext::SetBackgroundColour(Colour colour) { return std::exchange(m_state.bkcolour, colour); }

void QtDeviceContext::PrepareText() {
  // The painter's font is set only when another font has been selected since the last drawing. The
  // pen is set every time, because the text colour may have changed.
  if (m_painterfont != m_state.fontindex) {
    m_painter.setFont(m_fonts[m_state.fontindex].qfont);
    m_painterfont = m_state.fontindex;
  }
  m_painter.setPen(ToQColor(m_state.textcolour));
}

int QtDeviceContext::DrawText(std::string_view text, const Rect& rect, TextFormat format) {
  if (IsEmpty(rect)) return 0;
  // Centre wins over Right, and with neither flag the text is left aligned.
  int flags = Qt::AlignLeft;
  if (HasFlag(format, TextFormat::Centre))
    flags = Qt::AlignHCenter;
  else if (HasFlag(format, TextFormat::Right))
    flags = Qt::AlignRight;
  // Single-line text may be centred vertically. Other text starts at the top and wraps only with
  // WordBreak.
  if (HasFlag(format, TextFormat::SingleLine))
    flags |= Qt::TextSingleLine | (HasFlag(format, TextFormat::VCentre) ? Qt::AlignVCenter : Qt::AlignTop);
  else
    flags |= Qt::AlignTop | (HasFlag(format, TextFormat::WordBreak) ? Qt::TextWordWrap : 0);
  // Unless NoPrefix is given, Qt takes "&" as a mnemonic marker instead of drawing it.
  if (!HasFlag(format, TextFormat::NoPrefix)) flags |= Qt::TextShowMnemonic;

  const QRect area = ToQRect(rect);
  const QString string = FromLines(text);
  const QtFont& font = m_fonts[m_state.fontindex];
  const KeptText kept(string, flags, area.width(), font.keptnumber, font.qfont, *m_painter.device(),
                      m_painter.layoutDirection());
  // When KeptText cannot serve this text, the lines are laid out and drawn one at a time instead.
  if (!kept) return DrawTextAfresh(string, area, flags);
  const QRect drawn = kept.Bounds(area);
  // Text that is wholly clipped out still reports its height, so callers that stack texts keep
  // their places.
  if (!ApplyClipExactly(area)) return drawn.height();
  PrepareText();
  if (m_state.bkmode == BackgroundMode::Opaque) m_painter.fillRect(drawn, ToQColor(m_state.bkcolour));
  kept.Draw(m_painter, area);
  return drawn.height();
}

// Each line as Qt draws it alone, and the lines one line height apart as
// the kept layouts set them.
int QtDeviceContext::DrawTextAfresh(const QString& string, const QRect& area, int flags) {
  const QtFont& font = m_fonts[m_state.fontindex];
  const std::vector<QString> lines =
      (flags & Qt::TextSingleLine) != 0
          ? std::vector<QString>{string}
          : KeptText::Lines(string, flags, area.width(), font.qfont, *m_painter.device(), m_painter.layoutDirection());
  // The split into lines has already done the wrapping, so each line is drawn without it.
  const int lineflags = flags & ~Qt::TextWordWrap;
  const int lineheight = LineHeight(font.metrics);
  const bool visible = ApplyClipExactly(area);
  if (visible) PrepareText();
  QRect drawn;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A single line gets the whole area. With a line height of 14, the third line (i = 2) gets the
    // strip that starts 28 pixels below the top.
    const QRect linearea =
        lines.size() == 1 ? area
                          : QRect(area.left(), area.top() + static_cast<int>(i) * lineheight, area.width(), lineheight);
    // Outside the clip nothing is drawn, but the metrics still measure each line, so the returned
    // height is unchanged.
    if (!visible) {
      drawn |= font.metrics.boundingRect(linearea, lineflags, lines[i]);
      continue;
    }
    if (m_state.bkmode == BackgroundMode::Opaque)
      m_painter.fillRect(m_painter.boundingRect(linearea, lineflags, lines[i]), ToQColor(m_state.bkcolour));
    QRect line;
    m_painter.drawText(linearea, lineflags, lines[i], &line);
    drawn |= line;
  }
  return drawn.height();
}

void QtDeviceContext::JustifiedTextOut(Point origin, std::string_view text, int extra) {
  const QString string = FromBytes(text);
  const QFontMetrics& metrics = Metrics();
  const int height = LineHeight(metrics);
  // The reach is padded by one line height on every side, so glyphs that extend past their advance
  // or above the origin still count as visible.
  if (!ApplyClip(QRect(origin.x - height, origin.y - height, metrics.horizontalAdvance(string) + extra + 2 * height,
                       3 * height)))
    return;
  PrepareText();
  if (m_state.bkmode == BackgroundMode::Opaque)
    m_painter.fillRect(QRect(origin.x, origin.y, metrics.horizontalAdvance(string) + extra, height),
                       ToQColor(m_state.bkcolour));
  const int baseline = origin.y + metrics.ascent();
  const auto spaces = static_cast<int>(string.count(QLatin1Char(' ')));
  // With no extra pixels or no spaces, the string is drawn in one piece.
  if (extra == 0 || spaces == 0) {
    m_painter.drawText(QPoint(origin.x, baseline), string);
    return;
  }
  // Each word keeps its natural place plus its share of the extra pixels.
  qsizetype wordstart = 0;
  int spacesbefore = 0;
  for (qsizetype i = 0; i <= string.size(); ++i) {
    if (i < string.size() && string[i] != QLatin1Char(' ')) continue;
    // Integer division spreads the extra pixels: with extra 10 and 3 spaces, the words after the
    // first, second and third space move 3, 6 and 10 pixels, so the last word moves by exactly
    // extra.
    const int x = origin.x + metrics.horizontalAdvance(string.left(wordstart)) + extra * spacesbefore / spaces;
    // Each piece carries its trailing space. The pass where i equals the size draws the final
    // word.
    m_painter.drawText(QPoint(x, baseline), string.mid(wordstart, i + 1 - wordstart));
    wordstart = i + 1;
    ++spacesbefore;
  }
}

// Gauges measure the same labels at every drawing, and shaping a text costs
// more than drawing it; widths are kept across contexts, a bounded number.
Size QtDeviceContext::GetTextExtent(std::string_view text) {
  const QFontMetrics& metrics = Metrics();
  std::string key = m_state.font.face;
  // The key is like FontIndex's but without the logical resolution, and the text itself is
  // appended.
  for (const int number : {m_state.font.pointtenths, m_dpi, m_painter.device()->devType()})
    key.append(reinterpret_cast<const char*>(&number), sizeof number);
  key.append(text);
  static std::mutex guard;
  static std::unordered_map<std::string, int> widths;
  const std::lock_guard lock(guard);
  // Only the width is kept. The height is always the line height of the selected font.
  if (const auto found = widths.find(key); found != widths.end()) return {found->second, LineHeight(metrics)};
  if (widths.size() >= kKeptWidths) widths.clear();
  const int width = metrics.horizontalAdvance(FromBytes(text));
  widths.emplace(std::move(key), width);
  return {width, LineHeight(metrics)};
}

}  // namespace korvix
