// The extended formula notation: one left-to-right scan over the bytes of the
// text. Open brackets live on an explicit stack and every closed group is
// merged at once into one entry per element, so neither deep nesting nor a
// long text can exhaust the call stack or take more than linear time. Every
// count, group total and product is kept within the 32-bit range of the
// table cells at the step where it arises.
#include "chem/extended_formula_parser.h"

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "chem/element_symbols.h"
#include "chem/formula_parser.h"

namespace zv {

namespace {

constexpr const char* kInvalidCharacter = "Neplatný znak)";
constexpr const char* kLowercaseAtStart = "Malé písmeno na začátku ve sloučenině)";
constexpr const char* kMisplacedNumber = "Špatně umístěné číslo ve sloučenině)";
constexpr const char* kEmptyFormula = "Plus na špatném místě)";
constexpr const char* kTooManyElements = "Příliš mnoho různých prvků)";
constexpr const char* kNumberTooLarge = "Příliš velké číslo)";
constexpr const char* kNoAtoms = "Sloučenina bez atomů)";
constexpr const char* kUnclosedBracket = "Neuzavřená závorka)";
constexpr const char* kUnopenedBracket = "Uzavírací závorka bez otevírací)";
constexpr const char* kEmptyBracket = "Závorka bez obsahu)";
constexpr const char* kMisplacedDot = "Tečka na špatném místě)";
constexpr const char* kDotInBracket = "Tečka uvnitř závorky)";
constexpr const char* kNotWholeNumber = "Počet není celé číslo)";
constexpr const char* kCountWithoutFormula = "Počet bez vzorce)";
constexpr const char* kChargeAtStart = "Náboj na začátku sloučeniny)";
constexpr const char* kChargeInMiddle = "Náboj uprostřed vzorce)";
constexpr const char* kMalformedCharge = "Chybně zapsaný náboj, pište např. SO4^2- nebo SO4--)";
constexpr const char* kZeroCharge = "Nulový náboj)";
constexpr const char* kElectron = "Elektron se zapisuje e-)";

// Counts saturate just above the 32-bit range, so any number of digits (or
// repeated signs) is read without overflow and still refused as too large.
constexpr long long kCountLimit = static_cast<long long>(INT_MAX) + 1;

// A group whose entries grow past this many is merged early, which bounds
// the memory of a long flat formula such as HOHOHO…
constexpr std::size_t kMergeAfter = 2 * kMaxElements;

bool IsUpper(unsigned char byte) { return byte >= 'A' && byte <= 'Z'; }
bool IsLower(unsigned char byte) { return byte >= 'a' && byte <= 'z'; }
bool IsDigit(unsigned char byte) { return byte >= '0' && byte <= '9'; }
bool IsSign(unsigned char byte) { return byte == '+' || byte == '-'; }
bool IsChargeStart(unsigned char byte) { return IsSign(byte) || byte == '^'; }

// Atoms of one element contributed by a symbol or by a closed group.
struct Atoms {
    int element;
    long long count;
};

struct OpenBracket {
    std::size_t firstAtoms;  // index in the atom list where the group starts
    char closer;
};

class ExtendedReader {
public:
    ExtendedReader(CompoundTable& table, std::string_view text, int row) : table_(table), text_(text), row_(row) {}

    // nullptr when the whole text was accepted, else the reason of the fault.
    const char* Read()
    {
        if (text_.empty()) return kEmptyFormula;
        if (text_[0] == 'e' && (text_.size() == 1 || IsChargeStart(ByteAt(1)))) return ReadElectron();
        while (true) {
            if (const char* fault = ReadPart()) return fault;
            if (AtEnd()) break;
            if (const std::size_t dot = DotLength(); dot > 0) {
                pos_ += dot;
                if (AtEnd() || DotLength() > 0 || IsChargeStart(Peek())) return kMisplacedDot;
                continue;
            }
            if (const char* fault = ReadCharge()) return fault;
            break;
        }
        return Store();
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    unsigned char ByteAt(std::size_t at) const { return at < text_.size() ? static_cast<unsigned char>(text_[at]) : 0; }
    // The byte at the cursor (plus ahead); 0 past the end, which no rule takes.
    unsigned char Peek(std::size_t ahead = 0) const { return ByteAt(pos_ + ahead); }

    // Length of the hydrate dot at the cursor: "*", "." or "·" (UTF-8), else 0.
    std::size_t DotLength() const
    {
        if (AtEnd()) return 0;
        if (Peek() == '*' || Peek() == '.') return 1;
        if (Peek() == 0xC2 && Peek(1) == 0xB7) return 2;
        return 0;
    }

    long long ReadCount()
    {
        long long value = 0;
        while (IsDigit(Peek())) {
            if (value < kCountLimit) value = std::min(value * 10 + (Peek() - '0'), kCountLimit);
            ++pos_;
        }
        return value;
    }

    // A count after a symbol or a closing bracket, 1 when there is none.
    const char* ReadItemCount(long long& count)
    {
        count = 1;
        if (!IsDigit(Peek())) return nullptr;
        count = ReadCount();
        return count > INT_MAX ? kNumberTooLarge : nullptr;
    }

    std::size_t GroupStart() const { return open_.empty() ? partStart_ : open_.back().firstAtoms; }

    // [count] item {item}, up to a dot, a charge or the end of the text.
    const char* ReadPart()
    {
        partStart_ = atoms_.size();
        long long multiplier = 1;
        const bool leadingCount = IsDigit(Peek());
        if (leadingCount) {
            multiplier = ReadCount();
            if ((Peek() == '.' || Peek() == ',') && IsDigit(Peek(1))) return kNotWholeNumber;
            if (multiplier > INT_MAX) return kNumberTooLarge;
        }
        while (!AtEnd()) {
            const unsigned char byte = Peek();
            if (IsUpper(byte)) {
                if (const char* fault = ReadSymbol()) return fault;
            } else if (byte == '(' || byte == '[') {
                open_.push_back({atoms_.size(), byte == '(' ? ')' : ']'});
                ++pos_;
            } else if (byte == ')' || byte == ']') {
                if (const char* fault = CloseBracket(static_cast<char>(byte))) return fault;
            } else if (DotLength() > 0 || IsChargeStart(byte)) {
                if (!open_.empty()) return DotLength() > 0 ? kDotInBracket : kChargeInMiddle;
                break;
            } else if (IsLower(byte)) {
                return kLowercaseAtStart;
            } else if (IsDigit(byte)) {
                return kMisplacedNumber;  // right after an opening bracket
            } else if (byte == ',' && pos_ > 0 && IsDigit(ByteAt(pos_ - 1)) && IsDigit(Peek(1))) {
                return kNotWholeNumber;
            } else {
                return kInvalidCharacter;
            }
        }
        if (!open_.empty()) return kUnclosedBracket;
        if (atoms_.size() == partStart_) {
            if (leadingCount) return kCountWithoutFormula;
            return IsChargeStart(Peek()) ? kChargeAtStart : kMisplacedDot;
        }
        return MergeGroup(partStart_, multiplier);
    }

    // An element symbol with its count; the symbol enters the element list
    // even when its count is 0.
    const char* ReadSymbol()
    {
        const std::size_t start = pos_++;
        while (IsLower(Peek())) ++pos_;
        const std::string_view symbol = text_.substr(start, pos_ - start);
        if (!IsElementSymbol(symbol)) return UnknownElement(symbol);
        bool known = false;
        for (int i = 0; i < table_.elementCount && !known; ++i) known = table_.elementNames[std::size_t(i)] == symbol;
        if (!known && !table_.HasRoomForElement()) return kTooManyElements;
        if (AddElement(table_, symbol, 0, row_) != AddResult::Ok) return kTooManyElements;
        const int element = table_.lastElement;

        long long count = 1;
        if (const char* fault = ReadItemCount(count)) return fault;
        atoms_.push_back({element, count});
        if (atoms_.size() - GroupStart() > kMergeAfter) return MergeGroup(GroupStart(), 1);
        return nullptr;
    }

    // "Neznámý prvek Xx)"; a symbol too long to read in a message is cut short.
    const char* UnknownElement(std::string_view symbol)
    {
        constexpr std::size_t kShownLetters = 12;
        unknownElement_ = "Neznámý prvek ";
        unknownElement_ += symbol.substr(0, kShownLetters);
        if (symbol.size() > kShownLetters) unknownElement_ += "…";
        unknownElement_ += ')';
        return unknownElement_.c_str();
    }

    const char* CloseBracket(char closer)
    {
        if (open_.empty() || open_.back().closer != closer) return kUnopenedBracket;
        const std::size_t first = open_.back().firstAtoms;
        open_.pop_back();
        ++pos_;
        if (atoms_.size() == first) return kEmptyBracket;
        long long multiplier = 1;
        if (const char* fault = ReadItemCount(multiplier)) return fault;
        return MergeGroup(first, multiplier);
    }

    // Replaces the entries from first on by one entry per element, each
    // multiplied by multiplier.
    const char* MergeGroup(std::size_t first, long long multiplier)
    {
        std::array<long long, kMaxElements> sums{};
        std::array<int, kMaxElements> order{};
        std::array<bool, kMaxElements> seen{};
        int distinct = 0;
        for (std::size_t i = first; i < atoms_.size(); ++i) {
            const auto e = std::size_t(atoms_[i].element);
            if (!seen[e]) {
                seen[e] = true;
                order[std::size_t(distinct++)] = atoms_[i].element;
            }
            sums[e] += atoms_[i].count;
            if (sums[e] > INT_MAX) return kNumberTooLarge;
        }
        atoms_.resize(first);
        for (int i = 0; i < distinct; ++i) {
            const int e = order[std::size_t(i)];
            const long long total = sums[std::size_t(e)] * multiplier;
            if (total > INT_MAX) return kNumberTooLarge;
            atoms_.push_back({e, total});
        }
        return nullptr;
    }

    // At "+", "-" or "^"; the charge must end the text.
    const char* ReadCharge()
    {
        const bool caret = Peek() == '^';
        if (caret) ++pos_;
        long long size = 0;
        unsigned char sign = 0;
        if (caret && IsDigit(Peek())) {
            size = ReadCount();
            if (!IsSign(Peek())) return kMalformedCharge;
            sign = Peek();
            ++pos_;
        } else {
            if (!IsSign(Peek())) return kMalformedCharge;
            sign = Peek();
            while (Peek() == sign) {
                ++pos_;
                if (size < kCountLimit) ++size;
            }
            if (IsDigit(Peek())) {
                if (size > 1) return kMalformedCharge;
                size = ReadCount();
            }
        }
        if (!AtEnd()) return IsChargeStart(Peek()) || IsDigit(Peek()) ? kMalformedCharge : kChargeInMiddle;
        if (size == 0) return kZeroCharge;
        if (size > INT_MAX) return kNumberTooLarge;
        charge_ = sign == '+' ? size : -size;
        return nullptr;
    }

    // "e" followed by a charge of −1, in any of its spellings.
    const char* ReadElectron()
    {
        pos_ = 1;
        if (AtEnd()) return kElectron;
        if (const char* fault = ReadCharge()) return fault;
        if (charge_ != -1) return kElectron;
        return StoreCharge();
    }

    const char* StoreCharge()
    {
        if (charge_ == 0) return nullptr;
        if (!table_.charged && table_.elementCount >= kMaxElements) return kTooManyElements;
        table_.charged = true;
        table_.charges[std::size_t(row_)] = static_cast<int>(charge_);
        return nullptr;
    }

    // Adds the merged atoms of the whole formula to the row.
    const char* Store()
    {
        if (const char* fault = MergeGroup(0, 1)) return fault;
        bool anyAtoms = false;
        for (const Atoms& a : atoms_) anyAtoms = anyAtoms || a.count > 0;
        if (!anyAtoms) return kNoAtoms;
        if (const char* fault = StoreCharge()) return fault;
        auto& cells = table_.composition[std::size_t(row_)];
        for (const Atoms& a : atoms_) {
            int& cell = cells[std::size_t(a.element)];
            if (a.count > static_cast<long long>(INT_MAX) - cell) return kNumberTooLarge;
            cell = static_cast<int>(cell + a.count);
        }
        return nullptr;
    }

    CompoundTable& table_;
    std::string_view text_;
    int row_;
    std::size_t pos_ = 0;
    std::size_t partStart_ = 0;
    std::vector<Atoms> atoms_;  // entries of the open groups, innermost last
    std::vector<OpenBracket> open_;
    long long charge_ = 0;
    std::string unknownElement_;  // the reason for a symbol that names no element
};

}  // namespace

bool ParseExtendedCompound(CompoundTable& table, std::string_view text, int fieldIndex, int row, MessageSink& sink)
{
    if (row < 0 || row >= kMaxCompounds) throw std::out_of_range("composition row out of range");
    ExtendedReader reader(table, text, row);
    if (const char* fault = reader.Read()) {
        sink.ShowError(FormulaFaultMessage(fieldIndex, fault));
        return false;
    }
    return true;
}

}  // namespace zv
