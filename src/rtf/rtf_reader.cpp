// Reads an RTF document into styled runs. Only what the equation view shows
// is kept: the text with its paragraph breaks, sub- and superscript, bold and
// italic; fonts matter only for the code page of their 8-bit text, and every
// other control word is ignored.
#include "rtf/rtf_reader.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "io/text_encoding.h"

namespace zv {
namespace {

// Used when the document names an unsupported code page. It has no iconv name, so its table comes
// from Cp1250ToUtf8.
constexpr int kDefaultCodePage = 1250;
constexpr char32_t kReplacement = 0xFFFD;

// Standard UTF-8 encoding by range. Example: 0x2014 is below 0x10000, giving the bytes E2 80 94.
// The callers shown keep c within 0x10FFFF.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// ---------------------------------------------------------------------------
// 8-bit code pages: the UTF-8 text of the bytes 128 to 255.

using ByteTable = std::array<std::string, 128>;

// The single-byte code pages a document may name; any other falls back to
// Windows-1250.
const char* IconvName(int codePage)
{
    // Returns nullptr for code pages not listed, 1250 included; BuildTable then uses Cp1250ToUtf8.
    switch (codePage) {
    case 437: return "CP437";
    case 850: return "CP850";
    case 852: return "CP852";
    case 866: return "CP866";
    case 874: return "CP874";
    case 1251: return "CP1251";
    case 1252: return "CP1252";
    case 1253: return "CP1253";
    case 1254: return "CP1254";
    case 1255: return "CP1255";
    case 1256: return "CP1256";
    case 1257: return "CP1257";
    case 1258: return "CP1258";
    case 10000: return "MACINTOSH";
    default: return nullptr;
    }
}

int SupportedCodePage(long long codePage) { return IconvName(int(codePage)) ? int(codePage) : kDefaultCodePage; }

// Maps each byte from 128 to 255 to its UTF-8 text one at a time, so every entry holds exactly one
// byte's translation.
std::unique_ptr<ByteTable> BuildTable(int codePage)
{
    auto table = std::make_unique<ByteTable>();
    const char* name = IconvName(codePage);
    // -1 is iconv_open's failure value; no name and a failed open both take the Cp1250ToUtf8 path
    // below.
    iconv_t cd = name ? iconv_open("UTF-8", name) : reinterpret_cast<iconv_t>(-1);
    for (int byte = 128; byte < 256; ++byte) {
        std::string& text = (*table)[byte - 128];
        const char in[1] = {char(byte)};
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            text = Cp1250ToUtf8(std::string_view(in, 1));
            continue;
        }
        char out[8];
        char* inPtr = const_cast<char*>(in);
        std::size_t inLeft = 1;
        char* outPtr = out;
        std::size_t outLeft = sizeof out;
        // Resets the conversion state, so no byte's conversion depends on the one before it.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // A byte the code page cannot convert, or one that gives no output, becomes U+FFFD.
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == std::size_t(-1) || outPtr == out)
            AppendUtf8(text, kReplacement);
        else
            text.assign(out, std::size_t(outPtr - out));
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    return table;
}

// A process-wide cache: each code page's table is built once, under the mutex, and is never
// erased, so the reference returned stays valid.
const ByteTable& CodePageTable(int codePage)
{
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<ByteTable>> tables;
    std::lock_guard<std::mutex> lock(mutex);
    std::unique_ptr<ByteTable>& table = tables[codePage];
    if (!table) table = BuildTable(codePage);
    return *table;
}

// Code page of a font charset; 0 means the document's code page.
int CharsetCodePage(long long charset)
{
    // Maps an \fcharset value to a code page by this switch; unlisted values give 0, so the
    // document's code page applies.
    switch (charset) {
    case 77: return 10000;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;  // ANSI, default, symbol, and the multi-byte Asian sets
    }
}

// ---------------------------------------------------------------------------
// Control words.

enum class Word {
    Paragraph,
    Tab,
    Bold,
    Italic,
    Subscript,
    Superscript,
    NoSuperSub,
    Up,
    Down,
    Plain,
    UnicodeSkip,
    Unicode,
    Font,
    DefaultFont,
    AnsiCodePage,
    Mac,
    Pc,
    Pca,
    FontTable,
    SkippedDestination,
    Character,
};

// Control words are short: FNV-1a is quicker for them than the general string hash.
struct ControlWordHash {
    std::size_t operator()(std::string_view name) const noexcept
    {
        // FNV-1a: each byte, read as unsigned, is XORed in and then multiplied.
        std::uint64_t hash = 14695981039346656037ull;
        for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return std::size_t(hash);
    }
};

struct WordInfo {
    Word word;
    char32_t character = 0;  // for Word::Character
};

using WordTable = std::unordered_map<std::string_view, WordInfo, ControlWordHash>;

// Built once on first use. The keys are views of string literals, so they stay valid for the whole
// program.
const WordTable& Words()
{
    static const WordTable words = [] {
        WordTable w;
        // Line, section, page and row ends all become paragraph breaks.
        for (std::string_view name : {"par", "line", "sect", "page", "row"}) w[name] = {Word::Paragraph};
        // A table cell end becomes a tab.
        for (std::string_view name : {"tab", "cell"}) w[name] = {Word::Tab};
        w["b"] = {Word::Bold};
        w["i"] = {Word::Italic};
        w["sub"] = {Word::Subscript};
        w["super"] = {Word::Superscript};
        w["nosupersub"] = {Word::NoSuperSub};
        w["up"] = {Word::Up};
        w["dn"] = {Word::Down};
        w["plain"] = {Word::Plain};
        w["uc"] = {Word::UnicodeSkip};
        w["u"] = {Word::Unicode};
        w["f"] = {Word::Font};
        w["deff"] = {Word::DefaultFont};
        w["ansicpg"] = {Word::AnsiCodePage};
        w["mac"] = {Word::Mac};
        w["pc"] = {Word::Pc};
        w["pca"] = {Word::Pca};
        w["fonttbl"] = {Word::FontTable};
        // Destinations whose whole group is skipped.
        for (std::string_view name :
             {"colortbl", "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl",
              "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor", "fldinst", "object", "objdata",
              "filetbl", "listtable", "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl", "themedata",
              "colorschememapping", "latentstyles", "datastore", "generator", "bkmkstart", "bkmkend", "nonshppict",
              "shpinst", "pn", "pntxta", "pntxtb", "xe", "tc", "txe", "userprops", "docvar", "ftnsep", "ftnsepc",
              "ftncn", "aftnsep", "aftnsepc", "aftncn", "template", "pgdsctbl", "mmathPr", "do"})
            w[name] = {Word::SkippedDestination};
        // Named characters are emitted as their code points.
        w["emdash"] = {Word::Character, 0x2014};
        w["endash"] = {Word::Character, 0x2013};
        w["bullet"] = {Word::Character, 0x2022};
        w["lquote"] = {Word::Character, 0x2018};
        w["rquote"] = {Word::Character, 0x2019};
        w["ldblquote"] = {Word::Character, 0x201C};
        w["rdblquote"] = {Word::Character, 0x201D};
        w["emspace"] = {Word::Character, 0x2003};
        w["enspace"] = {Word::Character, 0x2002};
        w["qmspace"] = {Word::Character, 0x2005};
        w["zwj"] = {Word::Character, 0x200D};
        w["zwnj"] = {Word::Character, 0x200C};
        w["ltrmark"] = {Word::Character, 0x200E};
        w["rtlmark"] = {Word::Character, 0x200F};
        return w;
    }();
    return words;
}

// ASCII letters only; a control word's name ends at the first other character.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Printable ASCII that stands for itself in RTF text.
bool IsPlainText(char c) { return c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}'; }
int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // -1 marks a non-hex character, which makes \'hh be ignored.
    return -1;
}

// ---------------------------------------------------------------------------

enum class Destination { Text, FontTable, Skipped };

// What a group saves at "{" and restores at "}".
struct GroupState {
    VerticalPosition position = VerticalPosition::Baseline;
    bool bold = false;
    bool italic = false;
    long long font = -1;  // -1: the document's default font
    int unicodeSkip = 1;  // fallback characters that follow \uN
    Destination destination = Destination::Text;
};

// Parse walks the input once and keeps its style in state_. At "{" it pushes that style, and at
// "}" it restores it. Text reaches runs_ through AppendText, which joins bytes of one style into
// one run.
class RtfParser {
public:
    // runs receives the runs; without it they are only counted.
    RtfParser(std::string_view rtf, StyledText* runs) : in_(rtf), runs_(runs) {}

    std::size_t RunCount() const { return runCount_; }

    void Parse()
    {
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            if (c == '{') {
                pendingSkip_ = 0;
                groups_.push_back(state_);
            } else if (c == '}') {
                pendingSkip_ = 0;
                // A "}" without a matching "{" is ignored.
                if (groups_.empty()) continue;
                state_ = groups_.back();
                groups_.pop_back();
                // Bytes after the outermost group closes are not read.
                if (groups_.empty()) break;  // the document group is closed
            } else if (c == '\\') {
                ReadControl();
            } else if (IsPlainText(c) && InText() && pendingSkip_ == 0 && highSurrogate_ == 0) {
                // A stretch of printable ASCII joins the text at once, as it
                // would character by character.
                const std::size_t start = pos_ - 1;
                while (pos_ < in_.size() && IsPlainText(in_[pos_])) ++pos_;
                // The fast path is taken only in text, with no fallback to skip and no high
                // surrogate held, because AppendText does neither of those jobs.
                AppendText(in_.substr(start, pos_ - start));
            } else if (c != '\r' && c != '\n') {
                // Raw line ends are not text in RTF; any other byte goes through Byte, which
                // decodes it by the current code page.
                Byte(static_cast<unsigned char>(c));
            }
        }
        // A high surrogate still held at the end becomes U+FFFD.
        FlushSurrogate();
    }

private:
    // ---- output

    void FlushSurrogate()
    {
        // An unpaired high surrogate is written as U+FFFD in the current style.
        if (highSurrogate_ == 0) return;
        highSurrogate_ = 0;
        std::string text;
        AppendUtf8(text, kReplacement);
        AppendText(text);
    }

    void EmitText(std::string_view utf8)
    {
        FlushSurrogate();
        AppendText(utf8);
    }

    void AppendText(std::string_view utf8)
    {
        // A new run starts when there is none yet, after a paragraph break, or when the style
        // changes. In counting mode only runCount_ moves, but the same decisions are made, so the
        // count matches the second pass exactly.
        if (runCount_ == 0 || lastIsBreak_ || !SameStyle(lastStyle_)) StartRun(std::string(), false);
        if (runs_) runs_->back().text.append(utf8);
    }

    void StartRun(std::string text, bool isBreak)
    {
        ++runCount_;
        lastIsBreak_ = isBreak;
        // lastStyle_ keeps only the style, so counting mode can compare against it without any
        // runs.
        lastStyle_ = {std::string(), state_.position, state_.bold, state_.italic};
        if (runs_) runs_->push_back({std::move(text), state_.position, state_.bold, state_.italic});
    }

    bool SameStyle(const StyledRun& run) const
    {
        // Font changes do not split runs; only the position, bold and italic do.
        return run.position == state_.position && run.bold == state_.bold && run.italic == state_.italic;
    }

    void EmitParagraph()
    {
        FlushSurrogate();
        // The "\n" is a run of its own, marked as a break so the next text starts a fresh run even
        // in the same style. Example: "ab\par cd" gives "ab", "\n", "cd".
        StartRun("\n", true);
    }

    // A character given by its code; controls other than the tab are dropped.
    void EmitCodePoint(char32_t c)
    {
        if (c >= 0xDC00 && c <= 0xDFFF && highSurrogate_ != 0) {
            // Example: D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            const char32_t combined = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00);
            highSurrogate_ = 0;
            std::string text;
            AppendUtf8(text, combined);
            AppendText(text);
            return;
        }
        // Any other code point ends the wait for a low surrogate.
        FlushSurrogate();
        if (c >= 0xD800 && c <= 0xDBFF) {
            highSurrogate_ = c;
            return;
        }
        // A low surrogate with no high one before it becomes U+FFFD.
        if (c >= 0xDC00 && c <= 0xDFFF) c = kReplacement;
        if (c == '\t') {
            AppendText("\t");
            return;
        }
        // Control characters are dropped; the tab was let through above.
        if (c < 0x20 || c == 0x7F) return;
        std::string text;
        AppendUtf8(text, c);
        AppendText(text);
    }

    // ---- input

    bool InText() const { return state_.destination == Destination::Text; }

    // Skips one fallback character of a \uN; true when this one was skipped.
    bool SkipFallback()
    {
        if (pendingSkip_ == 0) return false;
        --pendingSkip_;
        return true;
    }

    // A text byte of the current font's code page.
    void Byte(unsigned char byte)
    {
        if (!InText() || SkipFallback()) return;
        if (byte < 0x80) {
            EmitCodePoint(byte);
            return;
        }
        // Bytes of 0x80 and above are looked up in the table of the current font's code page.
        const std::string& text = CurrentTable()[byte - 128];
        EmitText(text);
    }

    const ByteTable& CurrentTable()
    {
        // Font -1 means the \deff font. A font-table entry with a nonzero code page overrides the
        // document's code page.
        const long long font = state_.font < 0 ? defaultFont_ : state_.font;
        int codePage = documentCodePage_;
        const auto found = fontCodePages_.find(font);
        if (found != fontCodePages_.end() && found->second != 0) codePage = found->second;
        // The last table is kept, so the cache's mutex is locked only when the code page changes.
        if (table_ == nullptr || codePage != tableCodePage_) {
            table_ = &CodePageTable(codePage);
            tableCodePage_ = codePage;
        }
        return *table_;
    }

    void ReadControl()
    {
        // A backslash at the very end of the input is ignored.
        if (pos_ >= in_.size()) return;
        if (!IsLetter(in_[pos_])) {
            ControlSymbol(in_[pos_++]);
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
        const std::string_view name = in_.substr(start, pos_ - start);
        bool hasParameter = false;
        long long parameter = 0;
        bool negative = false;
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && IsDigit(in_[pos_])) {
            hasParameter = true;
            // Each step is capped at 2^40, so parameter * 10 cannot overflow a long long, however
            // many digits follow.
            parameter = std::min<long long>(parameter * 10 + (in_[pos_] - '0'), 1LL << 40);
            ++pos_;
        }
        if (negative) parameter = -parameter;
        // One space after the word is its delimiter and is not text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
        ControlWord(name, hasParameter, parameter);
    }

    void ControlSymbol(char symbol)
    {
        if (symbol == '\'') {
            // \'hh: one byte of the current code page
            if (pos_ + 1 < in_.size() && HexValue(in_[pos_]) >= 0 && HexValue(in_[pos_ + 1]) >= 0) {
                // Example: \'e9 gives 14 * 16 + 9 = 233. Without two hex digits only the quote is
                // consumed, and what follows is read as text.
                const int byte = HexValue(in_[pos_]) * 16 + HexValue(in_[pos_ + 1]);
                pos_ += 2;
                Byte(static_cast<unsigned char>(byte));
            }
            return;
        }
        if (symbol == '*') {
            // An ignorable destination: its whole group is skipped.
            state_.destination = Destination::Skipped;
            return;
        }
        // Like a text byte, each control symbol counts as one fallback character.
        if (!InText() || SkipFallback()) return;
        switch (symbol) {
        case '\\':
        case '{':
        case '}': EmitCodePoint(char32_t(symbol)); break;
        case '~': EmitCodePoint(0x00A0); break;   // non-breaking space
        case '_': EmitCodePoint(0x2011); break;   // non-breaking hyphen
        case '\r':
        case '\n': EmitParagraph(); break;         // a backslash before a line end is \par
        case '\t': EmitCodePoint('\t'); break;
        default: break;                            // \- optional hyphen, \| \: formula marks
        }
    }

    void ControlWord(std::string_view name, bool hasParameter, long long parameter)
    {
        // Handled before the destination checks, so the data is skipped even in skipped groups;
        // braces inside it could otherwise unbalance the groups.
        if (name == "bin") {
            // Binary data follows: skip it whole, whatever bytes it holds.
            if (hasParameter && parameter > 0)
                pos_ += std::size_t(std::min<long long>(parameter, (long long)(in_.size() - pos_)));
            return;
        }
        if (state_.destination == Destination::Skipped) return;
        if (state_.destination == Destination::FontTable) {
            FontTableWord(name, hasParameter, parameter);
            return;
        }
        const auto& words = Words();
        const auto found = words.find(name);
        // Unknown control words are ignored.
        if (found == words.end()) return;
        const WordInfo info = found->second;
        if (info.word == Word::FontTable || info.word == Word::SkippedDestination) {
            // A destination word takes effect even while a fallback is pending, and it cancels
            // that fallback.
            pendingSkip_ = 0;
            state_.destination = info.word == Word::FontTable ? Destination::FontTable : Destination::Skipped;
            return;
        }
        // Any other known word uses up one fallback character instead of acting.
        if (SkipFallback()) return;
        // No parameter or a nonzero one turns a toggle on, so \b is on and \b0 is off.
        const bool on = !hasParameter || parameter != 0;
        switch (info.word) {
        case Word::Paragraph: EmitParagraph(); break;
        case Word::Tab: EmitCodePoint('\t'); break;
        case Word::Bold: state_.bold = on; break;
        case Word::Italic: state_.italic = on; break;
        case Word::Subscript: state_.position = VerticalPosition::Subscript; break;
        case Word::Superscript: state_.position = VerticalPosition::Superscript; break;
        case Word::NoSuperSub: state_.position = VerticalPosition::Baseline; break;
        // The size of the shift is ignored; only zero or nonzero matters.
        case Word::Up: state_.position = on ? VerticalPosition::Superscript : VerticalPosition::Baseline; break;
        case Word::Down: state_.position = on ? VerticalPosition::Subscript : VerticalPosition::Baseline; break;
        case Word::Plain:
            state_.position = VerticalPosition::Baseline;
            state_.bold = false;
            state_.italic = false;
            state_.font = -1;
            break;
        case Word::UnicodeSkip:
            // The count is clamped to 0..16.
            if (hasParameter) state_.unicodeSkip = int(std::clamp<long long>(parameter, 0, 16));
            break;
        case Word::Unicode:
            if (hasParameter) {
                long long code = parameter;
                if (code < 0) code += 65536;  // written as a signed 16-bit number
                EmitCodePoint(code >= 0 && code <= 0x10FFFF ? char32_t(code) : kReplacement);
                // Set after the code point is emitted, so that the next unitSkip characters are
                // taken as its fallback.
                pendingSkip_ = state_.unicodeSkip;
            }
            break;
        case Word::Font:
            if (hasParameter) state_.font = parameter;
            break;
        case Word::DefaultFont:
            if (hasParameter) defaultFont_ = parameter;
            break;
        case Word::AnsiCodePage:
            // An unsupported page falls back to 1250.
            if (hasParameter) documentCodePage_ = SupportedCodePage(parameter);
            break;
        case Word::Mac: documentCodePage_ = 10000; break;
        case Word::Pc: documentCodePage_ = 437; break;
        case Word::Pca: documentCodePage_ = 850; break;
        case Word::Character: EmitCodePoint(info.character); break;
        case Word::FontTable:
        case Word::SkippedDestination: break;
        }
    }

    // Inside the font table only the charsets and code pages of the fonts matter.
    void FontTableWord(std::string_view name, bool hasParameter, long long parameter)
    {
        // \f selects the entry, and a following \fcharset or \cpg sets its code page; the last of
        // these to appear wins.
        if (!hasParameter) return;
        if (name == "f")
            fontTableEntry_ = parameter;
        else if (name == "fcharset")
            fontCodePages_[fontTableEntry_] = CharsetCodePage(parameter);
        else if (name == "cpg")
            fontCodePages_[fontTableEntry_] = SupportedCodePage(parameter);
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<GroupState> groups_;
    GroupState state_;
    int pendingSkip_ = 0;
    // 0 means no high surrogate is waiting.
    char32_t highSurrogate_ = 0;
    int documentCodePage_ = kDefaultCodePage;
    long long defaultFont_ = 0;
    std::map<long long, int> fontCodePages_;  // 0: the document's code page
    long long fontTableEntry_ = 0;
    // The table last returned by CurrentTable, for tableCodePage_.
    const ByteTable* table_ = nullptr;
    int tableCodePage_ = 0;
    StyledText* runs_;
    std::size_t runCount_ = 0;
    StyledRun lastStyle_;  // the style of the last run
    bool lastIsBreak_ = false;  // the last run is a paragraph break
};

}  // namespace

StyledText ReadRtf(std::string_view rtf, std::size_t spareRuns)
{
    // Counted first, so that the runs of a long equation (close to a million)
    // are allocated once instead of grown by doubling, which held them twice.
    RtfParser counter(rtf, nullptr);
    counter.Parse();
    StyledText runs;
    // spareRuns adds room beyond the counted runs; the second pass makes the same run decisions as
    // the first, so it fills exactly the counted number.
    runs.reserve(counter.RunCount() + spareRuns);
    RtfParser(rtf, &runs).Parse();
    return runs;
}

}  // namespace zv
