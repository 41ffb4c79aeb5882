/*
 * Measures and places styled text for the layout, with caches per style. A style index packs the
 * vertical position, bold and italic into one number, and each style's font, raw font and baseline
 * shift are built on first use. Text whose characters each map to one glyph of the raw font is
 * measured from cached per-character advances; other text is shaped whole by QTextLayout and
 * cached by its string. place collects glyph indexes and positions per style into a LineGlyphs,
 * and draw paints them along with the shaped runs.
 */
#include "rich_text/styled_glyphs.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "io/text_encoding.h"

namespace zv::gui {
namespace {

// Sub- and superscripts: their size and how far their baseline moves, in
// parts of the equation font's size.
constexpr qreal kScriptScale = 0.7;
constexpr qreal kSuperscriptRise = 0.36;
constexpr qreal kSubscriptDrop = 0.18;
constexpr qreal kParagraphGap = 0.25;

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

// Ascent and descent cover the tallest and deepest of regular, bold and the shifted scripts, so
// every line gets one height that fits them all.
StyledGlyphs::StyledGlyphs(const QFont& font, QPaintDevice* device) : font_(font), device_(device)
{
    const Style& regular = style(0);
    const Style& bold = style(styleIndex({"", VerticalPosition::Baseline, true}));
    const Style& superscript = style(styleIndex({"", VerticalPosition::Superscript}));
    const Style& subscript = style(styleIndex({"", VerticalPosition::Subscript}));
    ascent_ = std::max({regular.raw.ascent(), bold.raw.ascent(), superscript.raw.ascent() - superscript.shift});
    descent_ = std::max({regular.raw.descent(), bold.raw.descent(), subscript.raw.descent() + subscript.shift});
    paragraphGap_ = kParagraphGap * regular.raw.pixelSize();
}

// Four styles per vertical position: a run whose position converts to 1, bold and italic, gets 1·4
// + 2 + 1 = 7.
int StyledGlyphs::styleIndex(const StyledRun& run)
{
    return int(run.position) * 4 + (run.bold ? 2 : 0) + (run.italic ? 1 : 0);
}

// A style is built on its first request and read from the cache after that; index must lie within
// styles_ and ready_.
StyledGlyphs::Style& StyledGlyphs::style(int index)
{
    Style& s = styles_[std::size_t(index)];
    if (ready_[std::size_t(index)]) return s;
    ready_[std::size_t(index)] = true;
    const auto position = VerticalPosition(index / 4);
    QFont font(font_, device_);
    font.setBold(index & 2);
    font.setItalic(index & 1);
    if (position != VerticalPosition::Baseline) {
        // Scripts shrink to 70 %, in points when the font has a point size and otherwise in
        // pixels, with at least 1 pixel.
        if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * kScriptScale);
        else font.setPixelSize(std::max(1, qRound(font.pixelSize() * kScriptScale)));
    }
    s.font = font;
    s.raw = QRawFont::fromFont(font);
    // The size of the equation font on this device, whatever the style.
    const qreal em = index < 4 ? s.raw.pixelSize() : style(0).raw.pixelSize();
    if (position == VerticalPosition::Superscript) s.shift = -kSuperscriptRise * em;
    if (position == VerticalPosition::Subscript) s.shift = kSubscriptDrop * em;
    return s;
}

// ASCII characters use a fixed table and others a map. A character without exactly one glyph is
// marked unsupported, which makes walk shape the text instead.
const StyledGlyphs::Glyph& StyledGlyphs::glyph(Style& s, char32_t c)
{
    Glyph& g = c < 128 ? s.ascii[c] : s.others[c];
    if (g.known) return g;
    g.known = true;
    g.supported = s.raw.isValid() && s.raw.supportsCharacter(c);
    if (!g.supported) return g;
    const QString text = QString::fromUcs4(&c, 1);
    int count = 1;
    if (!s.raw.glyphIndexesForChars(text.constData(), int(text.size()), &g.index, &count) || count != 1) {
        g.supported = false;
        return g;
    }
    QPointF advance;
    s.raw.advancesForGlyphIndexes(&g.index, &advance, 1);
    g.advance = float(advance.x());
    return g;
}

const StyledGlyphs::Shaped& StyledGlyphs::shaped(Style& s, std::string_view text)
{
    // The text is laid out on one unbounded line. Glyph positions are moved up by its ascent so
    // they are relative to the baseline that walk later adds.
    const auto found = s.shaped.find(std::string(text));
    if (found != s.shaped.end()) return found->second;
    Shaped result;
    QTextLayout layout(ToQString(text), s.font, device_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid()) {
        result.advance = line.horizontalAdvance();
        for (QGlyphRun run : layout.glyphRuns()) {
            QList<QPointF> positions = run.positions();
            for (QPointF& position : positions) position.ry() -= line.ascent();
            run.setPositions(positions);
            result.runs.push_back(run);
        }
    }
    return s.shaped.emplace(std::string(text), std::move(result)).first->second;
}

qreal StyledGlyphs::advance(const StyledRun& run, std::string_view text) { return walk(nullptr, run, text, 0, 0); }

qreal StyledGlyphs::place(LineGlyphs& line, const StyledRun& run, std::string_view text, qreal x, qreal y)
{
    return walk(&line, run, text, x, y);
}

// advance and place share this walk; a null line only measures.
qreal StyledGlyphs::walk(LineGlyphs* line, const StyledRun& run, std::string_view text, qreal x, qreal y)
{
    const int index = styleIndex(run);
    Style& s = style(index);
    bool supported = true;
    // The first character without its own glyph sends the whole text to shaping.
    for (std::size_t i = 0; i < text.size() && supported;) supported = glyph(s, NextUtf8CodePoint(text, i)).supported;
    if (!supported) {
        const Shaped& whole = shaped(s, text);
        if (line) {
            for (QGlyphRun glyphs : whole.runs) {
                QList<QPointF> positions = glyphs.positions();
                for (QPointF& position : positions) position += QPointF(x, y + s.shift);
                glyphs.setPositions(positions);
                line->shaped_.push_back(glyphs);
            }
        }
        return whole.advance;
    }
    qreal advance = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Glyph& g = glyph(s, NextUtf8CodePoint(text, i));
        if (line) {
            line->indexes_[std::size_t(index)].push_back(g.index);
            line->positions_[std::size_t(index)].push_back(QPointF(x + advance, y + s.shift));
        }
        advance += g.advance;
    }
    return advance;
}

void StyledGlyphs::draw(QPainter& painter, const LineGlyphs& line) const
{
    // One glyph run per style limits a line to at most kRunStyles draws plus its shaped runs.
    // Positions are absolute, so each run is drawn at the origin.
    for (int index = 0; index < kRunStyles; ++index) {
        if (line.indexes_[std::size_t(index)].isEmpty()) continue;
        QGlyphRun glyphs;
        glyphs.setRawFont(styles_[std::size_t(index)].raw);
        glyphs.setGlyphIndexes(line.indexes_[std::size_t(index)]);
        glyphs.setPositions(line.positions_[std::size_t(index)]);
        painter.drawGlyphRun(QPointF(0, 0), glyphs);
    }
    for (const QGlyphRun& glyphs : line.shaped_) painter.drawGlyphRun(QPointF(0, 0), glyphs);
}

}  // namespace zv::gui
