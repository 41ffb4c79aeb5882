// The glyphs of styled runs in the equation font on one paint device: each
// character's glyph and advance is looked up once per style, so that half a
// million runs are measured and painted without shaping every one. Text the
// font lacks a character for is shaped whole, with Qt's fallback fonts.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "rtf/styled_run.h"

class QPaintDevice;
class QPainter;

namespace zv::gui {

// Bold, italic and the three positions.
inline constexpr int kRunStyles = 12;

// The glyphs of one line, gathered by font, ready to be drawn at once.
class LineGlyphs {
    friend class StyledGlyphs;
    std::array<QList<quint32>, kRunStyles> indexes_;
    std::array<QList<QPointF>, kRunStyles> positions_;
    QList<QGlyphRun> shaped_;  // text shaped whole, already in place
};

class StyledGlyphs {
public:
    // font: the equation font; its sub- and superscripts are smaller and
    // shifted. device: where the glyphs are measured and drawn (a widget, a
    // printer, a PDF writer); it must outlive this object.
    StyledGlyphs(const QFont& font, QPaintDevice* device);

    // Of every line: the room above and below the baseline, sub- and
    // superscripts included, and the gap before each paragraph but the first.
    qreal ascent() const { return ascent_; }
    qreal descent() const { return descent_; }
    qreal lineHeight() const { return ascent_ + descent_; }
    qreal paragraphGap() const { return paragraphGap_; }

    // The advance of text, a part of a run in the run's style.
    qreal advance(const StyledRun& run, std::string_view text);
    // Adds the glyphs of text at x on the baseline at y to line; returns the advance.
    qreal place(LineGlyphs& line, const StyledRun& run, std::string_view text, qreal x, qreal y);
    // Draws the glyphs of a line in the painter's pen.
    void draw(QPainter& painter, const LineGlyphs& line) const;

private:
    struct Glyph {
        quint32 index = 0;
        float advance = 0;
        bool known = false;      // looked up
        bool supported = false;  // the font has it
    };
    struct Shaped {
        QList<QGlyphRun> runs;  // positions from the start of the text's baseline
        qreal advance = 0;
    };
    struct Style {
        QFont font;
        QRawFont raw;
        qreal shift = 0;  // of the baseline, down positive
        std::array<Glyph, 128> ascii;
        std::unordered_map<char32_t, Glyph> others;
        std::unordered_map<std::string, Shaped> shaped;
    };

    static int styleIndex(const StyledRun& run);
    Style& style(int index);
    const Glyph& glyph(Style& style, char32_t c);
    const Shaped& shaped(Style& style, std::string_view text);
    qreal walk(LineGlyphs* line, const StyledRun& run, std::string_view text, qreal x, qreal y);

    QFont font_;
    QPaintDevice* device_;
    std::array<Style, kRunStyles> styles_;
    std::array<bool, kRunStyles> ready_{};
    qreal ascent_ = 0;
    qreal descent_ = 0;
    qreal paragraphGap_ = 0;
};

}  // namespace zv::gui
