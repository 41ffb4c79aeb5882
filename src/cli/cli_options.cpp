/*
 * Parses the command line in one pass over argv: each argument is either a formula text or an
 * option, and an option with a value takes the next argument. The -x and -p values are checked as
 * text before they are converted, and every fault throws UsageError. A later option overwrites an
 * earlier one of the same kind, so a second -x replaces the whole list. After the loop, the number
 * of formulas and the mix of formulas with -c are checked.
 */
#include "cli/cli_options.h"

#include <cstring>

#include "engine/degree_text.h"

namespace zv {

// Printed by main for -h; exit codes 0, 2 and 1 are the ones Run returns.
const char* const kCliUsage =
    "Použití: zirivorividerad-cli [volby] [VZOREC ...]\n"
    "Spočte dovazavmetrickou rovnici sloučenin zadaných vzorci (nejvýše 20).\n"
    "\n"
    "  VZOREC ...             texty polí sloučenin 1, 2, … v tomto pořadí; \"\" je prázdné pole\n"
    "  -c, --compounds SOUBOR vyplní pole ze souboru se seznamem vzorců místo argumentů\n"
    "  -E, --extended         rozšířený zápis vzorců: závorky, hydráty a náboje (Ca(OH)2,\n"
    "                         CuSO4·5H2O, HCO3-, Fe^3+, e-); náboj se zachovává jako prvek\n"
    "  -p, --degree P         stupeň polynomu (výchozí 2)\n"
    "      --smallest         reakce v nejmenších celých číslech: každý sloupec automatické\n"
    "                         matice se vydělí největším společným dělitelem svých čísel\n"
    "                         (voda: -2 -1 2 místo -4 -2 4)\n"
    "      --fractions        exponenty konstant K v souborech rovnice jako zlomky (−1/4);\n"
    "                         mezivýsledky je píší dál desetinně\n"
    "  -m, --matrix SOUBOR    vlastní dovazavmetrická matice: text souboru se zadá do dialogu\n"
    "                         a potvrdí tlačítkem „Pokračovat“\n"
    "  -x, --exclude SEZNAM   odpovědi dialogům vyloučení vektoru: čísla položek od 0 oddělená\n"
    "                         čárkami, nebo „auto“ (výchozí: auto)\n"
    "  -r, --results SOUBOR   uloží mezivýsledky (Windows-1250, CR LF)\n"
    "  -e, --equation SOUBOR  uloží rovnici s legendou jako RTF\n"
    "      --latex SOUBOR     uloží rovnici jako dokument LaTeXu\n"
    "      --html SOUBOR      uloží rovnici jako stránku HTML\n"
    "      --pdf SOUBOR       uloží rovnici jako PDF (vysází ji Qt bez okna)\n"
    "  -q, --quiet            nevypíše mezivýsledky na standardní výstup (soubory -r, -e,\n"
    "                         --latex, --html a --pdf se zapíší)\n"
    "  -h, --help             vypíše tuto nápovědu\n"
    "\n"
    "Standardní výstup: text mezivýsledků (bez -q). Návratový kód: 0 výpočet proběhl, 2 výpočet skončil\n"
    "hlášením (text na standardním chybovém výstupu), 1 fatální numerická chyba.\n";

namespace {

// Splits on every comma, so "", "1,,2" and "1," each give an empty item and are refused. Example:
// "2,auto,0" gives {2, -1, 0}.
std::vector<int> ParseExclusions(const std::string& list)
{
    std::vector<int> answers;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (item == "auto") {
            answers.push_back(-1);
        } else {
            // At most 9 digits keeps the value below INT_MAX, so std::stoi cannot go out of range.
            // Signs are refused, so -1 comes only from "auto".
            if (item.empty() || item.size() > 9 || item.find_first_not_of("0123456789") != std::string::npos)
                throw UsageError("neplatná položka volby -x: \"" + item + "\" (číslo položky nebo auto)");
            answers.push_back(std::stoi(item));
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return answers;
}

// Blanks are the space and the controls tab through carriage return (\t \n \v \f \r).
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// An optional sign and digits, blanks around them allowed; the value is
// clamped to the 32-bit range like a degree typed in the settings dialog.
int ParseDegree(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    std::size_t digits = begin;
    if (digits < end && (text[digits] == '+' || text[digits] == '-')) ++digits;
    // At least one digit must follow the optional sign: " -7 " passes, while "+", "" and "  " fail
    // because digits reaches end.
    bool valid = digits < end;
    for (std::size_t i = digits; i < end; ++i) valid = valid && text[i] >= '0' && text[i] <= '9';
    if (!valid) throw UsageError("neplatná hodnota volby -p: \"" + text + "\" (celé číslo)");
    // ConvertDegreeText gets the untrimmed text; the check above only decides whether it is
    // accepted.
    return ConvertDegreeText(text);
}

}  // namespace

CliOptions ParseCliOptions(int argc, char** argv)
{
    CliOptions options;
    bool onlyFormulas = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument whatever it starts with, so "-p -3" reads -3 as the degree. The
        // message names the short form even when the long option was given.
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= argc) throw UsageError(std::string("volba ") + name + " vyžaduje hodnotu");
            return argv[++i];
        };
        // After "--", and for "", a lone "-" or anything not starting with '-', the argument is a
        // field text; "" keeps its place as an empty field.
        if (onlyFormulas || arg.empty() || arg[0] != '-' || arg == "-") {
            options.formulas.push_back(arg);
        } else if (arg == "--") {
            onlyFormulas = true;
        } else if (arg == "-c" || arg == "--compounds") {
            options.compoundFile = value("-c");
        } else if (arg == "-E" || arg == "--extended") {
            options.extended = true;
        } else if (arg == "--smallest") {
            options.smallest = true;
        } else if (arg == "--fractions") {
            options.fractions = true;
        } else if (arg == "-p" || arg == "--degree") {
            options.degree = ParseDegree(value("-p"));
        } else if (arg == "-m" || arg == "--matrix") {
            options.matrixFile = value("-m");
        } else if (arg == "-x" || arg == "--exclude") {
            options.exclusions = ParseExclusions(value("-x"));
        } else if (arg == "-r" || arg == "--results") {
            options.resultsFile = value("-r");
        } else if (arg == "-e" || arg == "--equation") {
            options.equationFile = value("-e");
        } else if (arg == "--latex") {
            options.latexFile = value("--latex");
        } else if (arg == "--html") {
            options.htmlFile = value("--html");
        } else if (arg == "--pdf") {
            options.pdfFile = value("--pdf");
        } else if (arg == "-q" || arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else {
            // Combined short flags such as "-qE" also end here.
            throw UsageError("neznámá volba: " + arg);
        }
    }
    // Checked after the loop, so --help with more than 20 formulas still throws.
    if (options.formulas.size() > 20) throw UsageError("nejvýše 20 vzorců");
    // Any formula argument with -c is refused, even an empty one.
    if (options.compoundFile && !options.formulas.empty())
        throw UsageError("zadejte vzorce buď argumenty, nebo volbou -c, ne obojí");
    return options;
}

}  // namespace zv
