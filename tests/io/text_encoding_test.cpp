// Windows-1250 at the file boundary: Czech letters both ways, and what has no
// counterpart on the other side.
#include "io/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace zv {
namespace {

TEST(TextEncodingTest, CzechLettersBothWays)
{
    const std::string czech = "č ř ž á í é ů ě š ň ť ď ú ý ó Č Ř Ž Á Í É Ů Ě Š Ň Ť Ď Ú Ý Ó";
    const std::string cp1250 =
        "\xE8 \xF8 \x9E \xE1 \xED \xE9 \xF9 \xEC \x9A \xF2 \x9D \xEF \xFA \xFD \xF3 "
        "\xC8 \xD8 \x8E \xC1 \xCD \xC9 \xD9 \xCC \x8A \xD2 \x8D \xCF \xDA \xDD \xD3";
    EXPECT_EQ(Utf8ToCp1250(czech), cp1250);
    EXPECT_EQ(Cp1250ToUtf8(cp1250), czech);
    EXPECT_EQ(Utf8ToCp1250("Výstupní rovnice"), "V\xFDstupn\xED rovnice");
    EXPECT_EQ(Cp1250ToUtf8("Ulo\x9Eit"), "Uložit");
}

TEST(TextEncodingTest, AsciiAndEmptyPassUnchanged)
{
    EXPECT_EQ(Utf8ToCp1250(""), "");
    EXPECT_EQ(Cp1250ToUtf8(""), "");
    const std::string ascii = "H2O\r\nCH3COOH\t{}\\";
    EXPECT_EQ(Utf8ToCp1250(ascii), ascii);
    EXPECT_EQ(Cp1250ToUtf8(ascii), ascii);
    EXPECT_EQ(Utf8ToCp1250(std::string("a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(Cp1250ToUtf8(std::string("\xE1\0\xE1", 3)), std::string("á\0á", 5));
}

TEST(TextEncodingTest, EveryDefinedByteRoundTrips)
{
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, char(byte));
        const std::string utf8 = Cp1250ToUtf8(one);
        if (utf8 == "\xEF\xBF\xBD") continue;
        EXPECT_EQ(Utf8ToCp1250(utf8), one) << byte;
    }
}

TEST(TextEncodingTest, CharactersWithoutByteBecomeQuestionMarks)
{
    // ß and € exist in Windows-1250; Greek, Cyrillic, CJK and emoji do not.
    EXPECT_EQ(Utf8ToCp1250("ß€"), "\xDF\x80");
    EXPECT_EQ(Utf8ToCp1250("aαbЖc中d😀e"), "a?b?c?d?e");
    EXPECT_EQ(Utf8ToCp1250("ñ"), "?");  // Spanish ñ is not Central European
}

TEST(TextEncodingTest, UndefinedBytesBecomeReplacementCharacter)
{
    for (char byte : {'\x81', '\x83', '\x88', '\x90', '\x98'})
        EXPECT_EQ(Cp1250ToUtf8(std::string("x") + byte + "y"), "x\xEF\xBF\xBDy") << int((unsigned char)byte);
    EXPECT_EQ(Cp1250ToUtf8("\x80\x8A"), "€Š");
}

TEST(TextEncodingTest, InvalidUtf8IsReplacedNotFatal)
{
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"a\xFF" "b", "a?b"},               // never a UTF-8 byte
        {"a\xC3", "a?"},                    // truncated at the end
        {"\xC3" "a", "?a"},                 // lead byte without continuation
        {"\x80\x80" "č", "??\xE8"},         // stray continuation bytes
        {"\xC0\xAF", "??"},                 // overlong slash
        {"\xED\xA0\x80" "x", "???x"},       // encoded surrogate
        {"\xF4\x90\x80\x80", "????"},       // above U+10FFFF
        {"\xE2\x82", "??"},                 // truncated three-byte sequence
    };
    for (const Case& c : cases) {
        const std::string out = Utf8ToCp1250(c.input);
        // How many '?' an invalid sequence gives is not essential; that it never
        // crashes, keeps the valid text and marks the damage is.
        EXPECT_NE(out.find('?'), std::string::npos) << c.input;
        EXPECT_EQ(out, c.expected) << c.input;
    }
}

TEST(TextEncodingTest, ValidUtf8KeepsWellFormedTextAndMarksTheRest)
{
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"", ""},
        {"H2O", "H2O"},
        {"Čpavek ž €", "Čpavek ž €"},
        {"\xEF\xBF\xBD", fffd},                        // a real U+FFFD stays one
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // four bytes
        {"a\x9E" "b", "a" + fffd + "b"},                 // a Windows-1250 byte
        {"a\xC3", "a" + fffd},                           // truncated at the end
        {"\xC0\xAF", fffd + fffd},                      // overlong slash
        {"\xED\xA0\x80" "x", fffd + fffd + fffd + "x"}, // encoded surrogate
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(ValidUtf8(c.input), c.expected) << c.input;
}

TEST(TextEncodingTest, AsciiTestFindsAHighByteAtEveryPosition)
{
    // Lengths around the 64-byte blocks of the test, the high byte in every place.
    for (std::size_t length = 0; length <= 200; ++length) {
        std::string text(length, 'a');
        ASSERT_TRUE(IsAscii(text)) << length;
        for (std::size_t at = 0; at < length; ++at) {
            text[at] = char(0x80 | (at % 0x80));
            ASSERT_FALSE(IsAscii(text)) << length << " " << at;
            text[at] = char(0x7F);
            ASSERT_TRUE(IsAscii(text)) << length << " " << at;
            text[at] = 'a';
        }
    }
}

}  // namespace
}  // namespace zv
