/*
 * Feeds short texts to the session parser and compares the result with an expected string. Most
 * tests go through one path: a table row's text is parsed, the session is rendered by dump, and
 * one string comparison covers kind, line number and details together. A failed parse is rendered
 * as its error message, so good and bad texts share the same table form. Where that rendering
 * would hide something, the tests look at the returned session itself: that an error leaves no
 * steps behind, and that the default session file begins with a start and ends with a stop.
 */
#include "session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using miru::session::parse;
using miru::session::Step;

// The brackets show where a word begins and ends: an empty argument appears as [] and a quoted
// "bay 1" as one word, not two. Nothing inside is escaped.
std::string quoted(const std::string& s) {
    return "[" + s + "]";
}

// One line per step: "LINE kind details"; answers as the host describes them.
std::string dump(const miru::session::Session& session) {
    // The error is looked at first and replaces the whole output, so a row that expects an error
    // can't tell whether steps were left in the session. ErrorKeepsNoSteps covers that.
    if (session.error) return "error " + miru::session::formatError(*session.error);
    std::string out;
    for (const Step& s : session.steps) {
        // This is the step's line in the source text, not its position in the list, so blank lines
        // and comments leave gaps in the numbers.
        out += std::to_string(s.line) + " ";
        // A kind without a case would give only its line number and a space, so a new kind needs a
        // case here.
        switch (s.kind) {
        case Step::Kind::Project:
            out += "project " + quoted(s.name);
            break;
        case Step::Kind::Message:
            out += "message " + std::to_string(s.message);
            // Each argument brings its own leading space, so a message without arguments ends
            // right after its number.
            for (const auto& a : s.arguments)
                out += " " + quoted(a);
            break;
        case Step::Kind::Start:
            out += "start";
            break;
        case Step::Kind::Stop:
            out += "stop";
            break;
        case Step::Kind::Command:
            out += "command " + quoted(s.name);
            break;
        case Step::Kind::Answer:
            out += "answer " + host::testing::describe(s.answer);
            break;
        }
        out += "\n";
    }
    return out;
}

// The text is a C string, so a row can't hold a NUL character: the parser would receive only what
// stands before it.
struct Case {
    const char* text;
    const char* expected;
};

// Numbers are expected in normal form, whatever the spelling: "+80" comes out as 80 and "+3e3" as
// 3000. Button names of `box` are read in any case, while the step words themselves are not, as
// "Start" among the bad steps shows. Quotes matter for `file`: the bare word cancel is the
// cancelled dialog, the quoted one a path.
TEST(SessionParse, EachStepForm) {
    const Case cases[] = {
        {"project bay1", "1 project [bay1]\n"},
        {"project \"bay 1\"", "1 project [bay 1]\n"},
        {"message 7", "1 message 7\n"},
        {"message 82 IDTOAM_ROOT IDModule_FALDO", "1 message 82 [IDTOAM_ROOT] [IDModule_FALDO]\n"},
        {"message -3 \"\"", "1 message -3 []\n"},
        {"message +80 IDModule_FALDO", "1 message 80 [IDModule_FALDO]\n"},
        {"start", "1 start\n"},
        {"stop", "1 stop\n"},
        {"command OrthoGrids1", "1 command [OrthoGrids1]\n"},
        {"set 10048 \"20000,25000*3\"", "1 answer set 10048 \"20000,25000*3\" (line 1)\n"},
        {"set 10048 \"\"", "1 answer set 10048 \"\" (line 1)\n"},
        {"set 10079 100,200", "1 answer set 10079 \"100,200\" (line 1)\n"},
        {"check 1001 0", "1 answer check 1001 0 (line 1)\n"},
        {"check 1001 1", "1 answer check 1001 1 (line 1)\n"},
        {"choose 1002 \"方案 1\"", "1 answer choose 1002 \"方案 1\" (line 1)\n"},
        {"click 1", "1 answer click 1 (line 1)\n"},
        {"click 65535", "1 answer click 65535 (line 1)\n"},
        {"ok", "1 answer ok (line 1)\n"},
        {"cancel", "1 answer cancel (line 1)\n"},
        {"box Yes", "1 answer box yes (line 1)\n"},
        {"box CANCEL", "1 answer box cancel (line 1)\n"},
        {"pick 1.5 -2 +3e3", "1 answer pick 1.5 -2 3000 (line 1)\n"},
        {"esc", "1 answer esc (line 1)\n"},
        {"file \"/tmp/a b.json\"", "1 answer file \"/tmp/a b.json\" (line 1)\n"},
        {"file cancel", "1 answer file cancel (line 1)\n"},
        {"file \"cancel\"", "1 answer file \"cancel\" (line 1)\n"},
        {"cell 10065 2 1 \"Φ219x6\"", "1 answer cell 10065 2 1 \"Φ219x6\" (line 1)\n"},
        {"cell 10065 0 0 \"\"", "1 answer cell 10065 0 0 \"\" (line 1)\n"},
        {"cell 7 3 99999 \"#2\"", "1 answer cell 7 3 99999 \"#2\" (line 1)\n"},
        {"cellclick 10065 1 2", "1 answer cellclick 10065 1 2 (line 1)\n"},
        {"celldblclick 10065 0 3", "1 answer celldblclick 10065 0 3 (line 1)\n"},
        {"select 12", "1 answer select 12 (line 1)\n"},
        {"select 12 15 12", "1 answer select 12 15 12 (line 1)\n"},
        {"select none", "1 answer select none (line 1)\n"},
    };
    // The rows share one assertion line, so the input is attached to tell which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(dump(parse(c.text)), c.expected) << c.text;
}

// Inside quotes a backslash escapes only a quote or another backslash; before any other character,
// as in \d, it stays in the text. A # opens a comment only where a word would begin, so C# keeps
// its sign. A leading byte order mark and the carriage returns of CRLF line ends are dropped, and
// comment lines still count: start on the third line is reported as 3.
TEST(SessionParse, WordsQuotesAndComments) {
    const Case cases[] = {
        {"set 1 \"a\\\"b\\\\c\\d\"", "1 answer set 1 \"a\"b\\c\\d\" (line 1)\n"},
        {"start # activate", "1 start\n"},
        {"choose 5 C#", "1 answer choose 5 \"C#\" (line 1)\n"},
        {"set 5 \"# not a comment\"", "1 answer set 5 \"# not a comment\" (line 1)\n"},
        {"\t set \t 5\t x ", "1 answer set 5 \"x\" (line 1)\n"},
        {"", ""},
        {"# only a comment\n\n   \n", ""},
        {"\xEF\xBB\xBFstart\r\nstop\r\n", "1 start\n2 stop\n"},
        {"# one\n\nstart\n  # two\nok\nstop", "3 start\n5 answer ok (line 5)\n6 stop\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dump(parse(c.text)), c.expected) << c.text;
}

// Reading stops at the first bad step, so two bad lines report the earlier one. A control id
// written in digits alone but outside 1 to 65535 is out of range, even with twenty digits, while
// "-5" or "x1" is not an id at all. The number 2147483648 is one past the largest 32-bit int. A
// quoted "none" is not the keyword and is refused as an element id. The UTF-8 rows cover a byte
// that never occurs, an overlong form and an encoded surrogate.
TEST(SessionParse, BadStepsGiveTheirLine) {
    const Case cases[] = {
        {"frobnicate", "error 1: unknown step \"frobnicate\""},
        {"Start", "error 1: unknown step \"Start\""},
        {"\"start\"", "error 1: unknown step \"start\""},
        {"\n\nstart now", "error 3: wrong number of arguments, expected: start"},
        {"set 10048", "error 1: wrong number of arguments, expected: set ID TEXT"},
        {"set 10048 a b", "error 1: wrong number of arguments, expected: set ID TEXT"},
        {"message", "error 1: wrong number of arguments, expected: message N [P [Q]]"},
        {"message 1 a b c", "error 1: wrong number of arguments, expected: message N [P [Q]]"},
        {"pick 1 2", "error 1: wrong number of arguments, expected: pick X Y Z"},
        {"file", "error 1: wrong number of arguments, expected: file PATH | file cancel"},
        {"ok\nset 10048 \"abc", "error 2: unterminated quote"},
        {"set 10048 \"a\"b", "error 1: a space must follow the closing quote"},
        {"set 10048 a\"b c\"", "error 1: a quote inside a word (quote the whole text)"},
        {"click 0", "error 1: control id out of range (1 to 65535): 0"},
        {"click 65536", "error 1: control id out of range (1 to 65535): 65536"},
        {"click 99999999999999999999", "error 1: control id out of range (1 to 65535): 99999999999999999999"},
        {"click -5", "error 1: bad control id \"-5\""},
        {"set x1 a", "error 1: bad control id \"x1\""},
        {"message 7x", "error 1: bad message number \"7x\""},
        {"message 2147483648", "error 1: bad message number \"2147483648\""},
        {"message +-1", "error 1: bad message number \"+-1\""},
        {"pick 1 2 nan", "error 1: bad coordinate \"nan\""},
        {"pick 1 2 1e999", "error 1: bad coordinate \"1e999\""},
        {"pick 0x10 2 3", "error 1: bad coordinate \"0x10\""},
        {"check 1001 2", "error 1: check takes 0 or 1, not \"2\""},
        {"box maybe",
         "error 1: unknown message-box button \"maybe\" (ok, cancel, yes, no, abort, retry, ignore)"},
        {"project \"\"", "error 1: empty project name"},
        {"project a/b", "error 1: project name must be a plain file name: \"a/b\""},
        {"project ..", "error 1: project name must be a plain file name: \"..\""},
        {"command \"\"", "error 1: empty command name"},
        {"file \"\"", "error 1: empty file path"},
        {"start\nset 1 \"\xFF\"", "error 2: invalid UTF-8"},
        {"set 1 \"\xC0\xAF\"", "error 1: invalid UTF-8"},
        {"set 1 \"\xED\xA0\x80\"", "error 1: invalid UTF-8"},
        {"start\nbogus\nalso bogus", "error 2: unknown step \"bogus\""},
        {"cell 10065 1 2", "error 1: wrong number of arguments, expected: cell ID ROW COL TEXT"},
        {"cell 10065 1 2 a b", "error 1: wrong number of arguments, expected: cell ID ROW COL TEXT"},
        {"cell 0 1 2 a", "error 1: control id out of range (1 to 65535): 0"},
        {"cell 10065 -1 2 a", "error 1: bad row \"-1\" (a whole number from 0 to 99999)"},
        {"cell 10065 1 x a", "error 1: bad column \"x\" (a whole number from 0 to 99999)"},
        {"cellclick 10065 100000 0", "error 1: bad row \"100000\" (a whole number from 0 to 99999)"},
        {"cellclick 10065 1", "error 1: wrong number of arguments, expected: cellclick ID ROW COL"},
        {"celldblclick 10065 1 2 3", "error 1: wrong number of arguments, expected: celldblclick ID ROW COL"},
        {"select", "error 1: wrong number of arguments, expected: select ID... | select none"},
        {"select 0", "error 1: bad element id \"0\" (a whole number from 1 to 2147483647, or none alone)"},
        {"select 12 none",
         "error 1: bad element id \"none\" (a whole number from 1 to 2147483647, or none alone)"},
        {"select \"none\"",
         "error 1: bad element id \"none\" (a whole number from 1 to 2147483647, or none alone)"},
        {"select 2147483648",
         "error 1: bad element id \"2147483648\" (a whole number from 1 to 2147483647, or none alone)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dump(parse(c.text)), c.expected) << c.text;
}

TEST(SessionParse, NulCharacterIsRefused) {
    // The length of 18 counts the NUL and the final newline. Without it the string would end at
    // the NUL, and the parser would see an unterminated quote instead.
    const std::string text("start\nset 1 \"a\0b\"\n", 18);
    EXPECT_EQ(dump(parse(text)), "error 2: NUL character");
}

// The two good steps before the bad line must be dropped as well, so that a caller never holds the
// first half of a broken session.
TEST(SessionParse, ErrorKeepsNoSteps) {
    const auto session = parse("start\nok\nbogus\n");
    ASSERT_TRUE(session.error);
    EXPECT_TRUE(session.steps.empty());
}

TEST(SessionParse, ShippedDefaultSessionReads) {
    std::ifstream in(std::string(MIRU_TEST_DATA) + "/../app/sessions/default.session");
    // An empty text parses without error, so a file that can't be opened has to stop the test here
    // to be reported as such.
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    const auto session = parse(text.str());
    // The streamed message is evaluated only when the assertion fails, which is when the error is
    // set, so dereferencing it here is valid.
    ASSERT_FALSE(session.error) << miru::session::formatError(*session.error);
    // front() and back() are undefined on an empty list, hence an assertion that ends the test.
    ASSERT_FALSE(session.steps.empty());
    EXPECT_EQ(session.steps.front().kind, Step::Kind::Start);
    EXPECT_EQ(session.steps.back().kind, Step::Kind::Stop);
}

} // namespace
