// Reads one chemical formula (symbols and counts) into a composition row:
// a scanner over the bytes of the text whose state is the class of the
// previous byte. Symbols and counts have no length limit; every total is
// kept within the 32-bit range of the table cells.
#include "chem/formula_parser.h"

#include <climits>
#include <stdexcept>
#include <string>

namespace zv {

namespace {

enum class ByteClass { Lowercase, Uppercase, Digit, Invalid };
enum class State { Start, Digit, Uppercase, Lowercase };

// ASCII letters and digits only: every other byte, including every byte of
// a multi-byte UTF-8 letter, is invalid.
ByteClass Classify(unsigned char byte)
{
    if (byte >= 'a' && byte <= 'z') return ByteClass::Lowercase;
    if (byte >= 'A' && byte <= 'Z') return ByteClass::Uppercase;
    if (byte >= '0' && byte <= '9') return ByteClass::Digit;
    return ByteClass::Invalid;
}

void CheckRow(int row)
{
    if (row < 0 || row >= kMaxCompounds) throw std::out_of_range("composition row out of range");
}

// cell + amount if it stays a 32-bit signed integer.
bool FitsCell(int cell, long long amount)
{
    return amount <= static_cast<long long>(INT_MAX) - cell && amount >= static_cast<long long>(INT_MIN) - cell;
}

constexpr const char* kInvalidCharacter = "Neplatný znak)";
constexpr const char* kDigitAtStart = "Číslo na začátku sloučeniny)";
constexpr const char* kLowercaseAtStart = "Malé písmeno na začátku ve sloučenině)";
constexpr const char* kMisplacedNumber = "Špatně umístěné číslo ve sloučenině)";
constexpr const char* kEmptyFormula = "Plus na špatném místě)";
constexpr const char* kTooManyElements = "Příliš mnoho různých prvků)";
constexpr const char* kNumberTooLarge = "Příliš velké číslo)";

const char* ReasonOf(AddResult result)
{
    switch (result) {
    case AddResult::NoElement: return kMisplacedNumber;
    case AddResult::TooManyElements: return kTooManyElements;
    case AddResult::TooLarge: return kNumberTooLarge;
    case AddResult::Ok: break;
    }
    return nullptr;
}

// A charge, a bracket or a hydrate dot starts rest: characters that the
// extended notation reads.
bool ExtendedNotationReads(std::string_view rest)
{
    constexpr std::string_view kMiddleDot = "\u00B7";
    return rest.starts_with(kMiddleDot) || std::string_view("+-([^*.").find(rest.front()) != std::string_view::npos;
}

// The count being read: its value saturates just above the 32-bit range,
// so any number of digits can be read without overflow.
constexpr long long kCountLimit = static_cast<long long>(INT_MAX) + 1;

}  // namespace

AddResult AddElement(CompoundTable& table, std::string_view symbol, long long count, int row)
{
    CheckRow(row);
    auto& cells = table.composition[static_cast<std::size_t>(row)];
    for (int i = 0; i < table.elementCount; ++i) {
        if (table.elementNames[static_cast<std::size_t>(i)] == symbol) {
            int& cell = cells[static_cast<std::size_t>(i)];
            if (!FitsCell(cell, count)) return AddResult::TooLarge;
            cell = static_cast<int>(cell + count);
            table.lastElement = i;
            return AddResult::Ok;
        }
    }
    if (table.elementCount >= kMaxElements) return AddResult::TooManyElements;
    if (!FitsCell(0, count)) return AddResult::TooLarge;
    const int index = table.elementCount;
    table.elementNames[static_cast<std::size_t>(index)] = std::string(symbol);
    cells[static_cast<std::size_t>(index)] = static_cast<int>(count);
    table.lastElement = index;
    table.elementCount = index + 1;
    return AddResult::Ok;
}

AddResult AddToLastElement(CompoundTable& table, long long amount, int row)
{
    CheckRow(row);
    if (table.lastElement < 0) return AddResult::NoElement;
    int& cell = table.composition[static_cast<std::size_t>(row)][static_cast<std::size_t>(table.lastElement)];
    if (!FitsCell(cell, amount)) return AddResult::TooLarge;
    cell = static_cast<int>(cell + amount);
    return AddResult::Ok;
}

std::string FormulaFaultMessage(int fieldIndex, std::string_view reason)
{
    return "Sloučenina č. " + std::to_string(fieldIndex + 1) + " je chybná (" + std::string(reason);
}

bool ParseCompound(CompoundTable& table, std::string_view text, int fieldIndex, int row, MessageSink& sink)
{
    CheckRow(row);
    auto fail = [&](const char* reason) {
        sink.ShowError(FormulaFaultMessage(fieldIndex, reason));
        return false;
    };

    std::string symbol;
    long long count = 0;
    State state = State::Start;

    // A symbol's occurrence adds 1 atom; its count n adds n - 1 more.
    auto closeSymbol = [&]() { return AddElement(table, symbol, 1, row); };
    auto closeCount = [&]() {
        if (count > INT_MAX) return AddResult::TooLarge;
        return AddToLastElement(table, count - 1, row);
    };

    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const unsigned char byte = static_cast<unsigned char>(c);
        const ByteClass cls = Classify(byte);
        switch (cls) {
        case ByteClass::Invalid:
            if (ExtendedNotationReads(text.substr(at))) {
                sink.ShowError(FormulaFaultMessage(fieldIndex, kInvalidCharacter) + "\n" + sink.ExtendedNotationHint());
                return false;
            }
            return fail(kInvalidCharacter);
        case ByteClass::Digit:
            if (state == State::Start) return fail(kDigitAtStart);
            if (state != State::Digit) {
                if (const AddResult r = closeSymbol(); r != AddResult::Ok) return fail(ReasonOf(r));
                count = 0;
            }
            if (count < kCountLimit) {
                count = count * 10 + (byte - '0');
                if (count > kCountLimit) count = kCountLimit;
            }
            state = State::Digit;
            break;
        case ByteClass::Uppercase:
            if (state == State::Digit) {
                if (const AddResult r = closeCount(); r != AddResult::Ok) return fail(ReasonOf(r));
            } else if (state != State::Start) {
                if (const AddResult r = closeSymbol(); r != AddResult::Ok) return fail(ReasonOf(r));
            }
            symbol.assign(1, c);
            state = State::Uppercase;
            break;
        case ByteClass::Lowercase:
            if (state == State::Start || state == State::Digit) return fail(kLowercaseAtStart);
            symbol.push_back(c);
            state = State::Lowercase;
            break;
        }
    }

    switch (state) {
    case State::Start:
        return fail(kEmptyFormula);
    case State::Digit:
        if (const AddResult r = closeCount(); r != AddResult::Ok) return fail(ReasonOf(r));
        break;
    case State::Uppercase:
    case State::Lowercase:
        if (const AddResult r = closeSymbol(); r != AddResult::Ok) return fail(ReasonOf(r));
        break;
    }
    return true;
}

}  // namespace zv
